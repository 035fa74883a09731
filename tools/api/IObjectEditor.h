#pragma once
// The object editor (the in-game tool that selects, places and moves objects), as far as the object
// administrator and the editor console commands call it.
#include "core/Vector.h"

#include <string>

namespace quor::tal2::world {
class IObjectTemplate;
}

namespace quor::tal2::tool {

// What dragging the mouse does to the selected objects.
enum class ObjectEditorState : int { SELECT = 0, MOVE = 1, ROTATE = 2, SCALE = 3 };

// The settings of random placement, which scatters the objects of one template; the defaults are a new
// editor's.
struct RandomPlacement {
    bool scaleOn = true;
    bool rotationOn = true;
    bool positionOn = false;
    bool tiltOn = true;
    bool offsetOn = false;
    bool colorOn = true;
    // (minimum, maximum) of the height factor, and of the width factor (which the height factor scales).
    Vec2 heightScale = Vec2(0.8f, 1.2f);
    Vec2 widthScale = Vec2(0.8f, 1.2f);
    // The standard deviation of the position's random shift.
    float positionVariance = 7.0f;
    // Pitch is drawn within plus or minus this many degrees.
    float tiltLimit = 5.0f;
    // The ground offset is drawn between 0 and the limit; the last one drawn is kept.
    float offsetLimit = -0.5f;
    float offsetDrawn = 0.0f;
    // Tree meshes take a colour between the two, component by component.
    Vec3 colorMin = Vec3(0.45f, 0.45f, 0.45f);
    Vec3 colorMax = Vec3(0.55f, 0.55f, 0.55f);
};

class IObjectEditor {
public:
    // --- what the object administrator asks ---

    // Deselects every object.
    virtual void deactivateAllObjects() = 0;
    // Drops the object selected with the tab key.
    virtual void deactivateTabObject() = 0;
    // The template the editor places.
    virtual void setActiveObjectTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    // Reads the template again from the script it came from and re-creates every object of it, at the
    // place it had when keepPositions is set; nothing for null or a template whose script is missing.
    virtual void quickReload(const world::IObjectTemplate* objectTemplate, bool keepPositions) = 0;
    // Whether a vehicle's assembly may take the member template apart: false for weapons, projectiles,
    // physics parts, effects and level-of-detail objects.
    virtual bool isTemplateDeletable(const world::IObjectTemplate* objectTemplate) = 0;

    // --- on and off (both deselect every object when they change the state) ---

    virtual void enable() = 0;
    virtual void disable() = 0;
    // Whether the editor is switched on (never in the server).
    virtual bool isActive() = 0;

    // --- placement ---

    virtual bool getFixToGround() = 0;
    // On puts the current object on the terrain at once.
    virtual void setFixToGround(bool on) = 0;
    // The random ground offset drawn last while random offset is on, else the height set.
    virtual float getFixToGroundHeight() = 0;
    virtual void setFixToGroundHeight(float height) = 0;
    virtual ObjectEditorState getState() = 0;
    // SELECT, whatever is given, while the object manager has no active object.
    virtual void setState(ObjectEditorState state) = 0;
    // Adds the offset to every object the administrator placed that has no parent.
    virtual void moveAllObjects(const Vec3& offset) = 0;
    // Scatters every object of the template by the random placement settings.
    virtual void randAllObjectsOfTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    virtual RandomPlacement& getRandomPlacement() = 0;
    // Makes a geometry template, an object template and an object of the mesh, in front of the camera.
    virtual void viewMesh(const std::string& geometryType, const std::string& meshName) = 0;

    // --- camera and axes ---

    virtual bool isStrafing() = 0;
    virtual void setStrafing(bool on) = 0;
    virtual void setForceCameraToGround(bool on) = 0;
    virtual void setCameraHeight(float height) = 0;
    // Asks the camera to move there.
    virtual void setCameraPosition(const Vec3& position) = 0;
    virtual void setRotatingAxisYPR(bool yaw, bool pitch, bool roll) = 0;
    virtual void getRotatingAxisYPR(bool& yaw, bool& pitch, bool& roll) = 0;
    virtual void setPositionAxisDUR(bool direction, bool up, bool right) = 0;
    virtual void getPositionAxisDUR(bool& direction, bool& up, bool& right) = 0;
    virtual void enableChildEditing() = 0;
    virtual void disableChildEditing() = 0;
    virtual void showObjectEditorObjects(bool on) = 0;

protected:
    ~IObjectEditor() = default;
};

// The object editor; null in programs without editors, and until the editors are set up.
extern IObjectEditor* objectEditor;

}  // namespace quor::tal2::tool
