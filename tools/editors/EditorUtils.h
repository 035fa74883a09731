#pragma once
// Free functions the object editors, their modifiers and the object administration share: random placement of
// one object, the pointer's point in camera space, an object's extent along a direction, hierarchy queries, and
// the quick reload of a template from its script folder with its objects made again.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "world/api/IObjectManager.h"

#include <string>

namespace quor::tal2::geom {
class IScaleable;
}
namespace quor::tal2::world {
class ICompositeObject;
class IObject;
class IObjectTemplate;
}  // namespace quor::tal2::world
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::tool {

// The editor's object randomisation settings; the creation modifier reads randomize.
struct RandParameters {
    bool randomize = false;
    bool scaleEnabled = false;
    bool tiltEnabled = false;
    bool rotationEnabled = false;
    // Tree meshes only.
    bool colorEnabled = false;
    Vec3 minScale = Vec3(1, 1, 1);
    Vec3 maxScale = Vec3(1, 1, 1);
    Vec3 minColor = Vec3(1, 1, 1);
    Vec3 maxColor = Vec3(1, 1, 1);
    // The largest pitch either way, in degrees.
    float maxTilt = 0.0f;
};

class ObjectEdit;

// Scale, orientation (from zero angles, position kept) and tree colour drawn from the shared generator Rand; the
// scale and the orientation are set through the edit.
void randObject(ObjectEdit& edit, world::IObject* object, RandParameters& parameters);
// The camera-space point under the pointer ((x, y) in [-1, 1]), 10 units beyond the near plane.
Vec3 get3DPos(float x, float y, rend::IRenderView* view);
// The largest extent of the object's collision vertices along the world direction; 0 without a collision mesh.
float maxAlongAxis(world::IObject* object, const Vec3& direction);
// The object's geometry as a scaleable one; null when it has none.
geom::IScaleable* scaleableGeometry(world::IObject* object);
using world::liveObject;
// Places a new object made by the editors: the transformation, the flag of placed objects (0x40000), init.
void placeNew(world::IObject* object, const Mat4& transformation);
// The top of the parent chain; null for null.
world::ICompositeObject* getRoot(world::ICompositeObject* object);
// Adds to position one for every child of parent before the one of the id (all of them when none has it).
bool getChildPos(world::ICompositeObject* parent, unsigned int childId, unsigned int& position);
// Saves the template manager's active template for a later reload.
void saveActiveTemplateToTemporaryFile();
// False for the weapon, projectile, physics part, effect and level-of-detail template classes.
bool isTemplateDeletable(const world::IObjectTemplate* objectTemplate);
// Whether deleteAllTemplateChildren may delete a member: false for simple objects and emitters.
bool isTemplateDeletable2(const world::IObjectTemplate* objectTemplate);
// Deletes the member templates of a bundle or level-of-detail template, their members first; the template
// itself stays, and so does every template on the way down to a member (a bundle that lists itself).
void deleteAllTemplateChildren(const world::IObjectTemplate* objectTemplate);
// The template's script folder (ending in '/') below the content's object folders.
bool findObjectFile(std::string* folder, const world::IObjectTemplate* objectTemplate);
// Runs one of the editors' own lines on the main console with full access (a template command needs it);
// the console's access is given back after.
void runEditorLine(const std::string& line);
// Runs the six script files of a template folder in the main console.
void runConFilesFromPath(const std::string& folder, const std::string& name);
// Reads the template again from its scripts and makes its simple objects again, where they were or, without
// keepInPlace, mobile ones dropped onto the ground with their physics off.
void quickReload(const world::IObjectTemplate* objectTemplate, bool keepInPlace);

}  // namespace quor::tal2::tool
