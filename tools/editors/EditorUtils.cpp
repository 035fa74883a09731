/*
 * Keeps no state between calls: it works on the object, template or view handed in and on the
 * engine's global managers, console and random generator. Random placement passes its scale and
 * transformation to the caller's edit. The template functions follow member lists by name, decide
 * by class id what may be deleted, and find a template's script folder, which is the string the
 * script runner expects. Both console functions raise the access for their lines and then put it
 * back.
 */
#include "tools/editors/EditorUtils.h"

#include "core/Matrix4.h"
#include "core/Random.h"
#include "geom/api/ICollision.h"
#include "geom/api/ITree.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/api/IRenderView.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "tools/editors/ObjectEdit.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IBundleTemplate.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WritableTemplate.h"
#include "world/object/ObjectTransform.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <set>
#include <optional>
#include <vector>

namespace quor::tal2::tool {

namespace {

// Template classes of the physics parts and the weapon bundle, which come with the physics and the game objects.
constexpr unsigned int kEngineTemplate = 38006;
constexpr unsigned int kSimpleObjectTemplate = 38014;
constexpr unsigned int kSpringTemplate = 38017;
constexpr unsigned int kWingTemplate = 38019;
constexpr unsigned int kFireArmsBundleTemplate = 38041;

constexpr const char* kObjectFolders[] = {"Objects/Vehicles/Assembly/", "Objects/Vehicles/Land/",
    "Objects/Vehicles/Air/", "Objects/Vehicles/Sea/", "Objects/Vehicles/Other/", "Objects/Stationary_Weapons/",
    "Objects/Buildings/EasternEurope/", "Objects/Buildings/WesternEurope/", "Objects/Buildings/Pacific/",
    "Objects/Buildings/Common/", "Objects/Buildings/Africa/", "Objects/MOVE_FILES/"};

constexpr const char* kScriptFiles[] = {"Geometries.con", "Network.con", "Effects.con", "Physics.con",
    "Weapons.con", "Objects.con"};

template <class Itf>
Itf* geometryAs(world::IObject* object) {
    IBase* geometry = object ? object->getGeometry() : nullptr;
    return geometry ? static_cast<Itf*>(geometry->queryInterface(Itf::IID)) : nullptr;
}

unsigned int classOf(const world::IObjectTemplate* objectTemplate) {
    return objectTemplate ? objectTemplate->getClassID() : 0;
}

// Each component between the two bounds' components, drawn in the order of the components given.
Vec3 drawBetween(const Vec3& low, const Vec3& high, std::initializer_list<int> order) {
    Vec3 drawn;
    // Each draw advances the shared generator, so the order decides which component gets which
    // number: with {2, 1, 0} the first number drawn goes to component 2.
    for (int i : order)
        drawn[i] = Rand.getUniform(low[i], high[i]);
    return drawn;
}

bool readable(const std::string& path) {
    const std::optional<io::GamePath> confined = io::GamePath::confineQuietly(path);
    if (!confined || !io::fileManager)
        return false;
    SmartPtr<io::IStream> stream(io::fileManager->open(*confined, io::FM_OPEN_EXISTING, io::FA_READ, 0));
    return stream.get() != nullptr;
}

// The member names of a bundle or level-of-detail template, in order up to the first empty one.
std::vector<std::string> memberNames(const world::IObjectTemplate* objectTemplate) {
    world::IObjectTemplate* itf = world::writableTemplate(objectTemplate);
    std::vector<std::string> names;
    if (!itf)
        return names;
    if (auto* bundle = static_cast<world::IBundleTemplate*>(itf->queryInterface(world::IID_IBundleTemplate))) {
        for (int i = 0; !bundle->getTemplate(i).empty(); ++i)
            names.push_back(bundle->getTemplate(i));
    } else if (objectTemplate->getClassID() == world::CID_LodObjectTemplate) {
        if (auto* lod = static_cast<world::ILodObjectTemplate*>(itf->queryInterface(world::IID_ILodObjectTemplate)))
            for (int i = 0; !lod->getTemplate(i).empty(); ++i)
                names.push_back(lod->getTemplate(i));
    }
    return names;
}

// Scripts can make bundles that list themselves or each other: each template is visited once per call. A
// template is marked before its members are read, so one whose members are still being read (on the path, the
// argument included) is never met again, let alone deleted.
void deleteChildren(const world::IObjectTemplate* objectTemplate, std::set<const world::IObjectTemplate*>& visited) {
    // The names are copied out before the loop starts, so deleting templates inside it can't
    // disturb the list being walked.
    for (const std::string& name : memberNames(objectTemplate)) {
        const world::IObjectTemplate* member = world::objectTemplateManager->getTemplate(name);
        // If A lists B and B lists A, a call for A starts with A marked: B is marked and entered,
        // its entry A fails the insert and is skipped, and then B may be deleted while A stays.
        if (!member || !visited.insert(member).second)
            continue;
        // The descent comes first because a deleted template can't be asked for its members. It
        // also comes before the tests below, so a member that is kept can still lose its own
        // members.
        deleteChildren(member, visited);
        if (!(member->getFlags() & world::TFSaveInSeparateFile) && isTemplateDeletable2(member))
            world::objectTemplateManager->deleteTemplate(member);
    }
}

}  // namespace

void randObject(ObjectEdit& edit, world::IObject* object, RandParameters& parameters) {
    if (!object)
        return;
    if (parameters.scaleEnabled && geometryAs<geom::IScaleable>(object))
        edit.setScale(object, drawBetween(parameters.minScale, parameters.maxScale, {0, 1, 2}));
    Mat4 transformation = world::getTransformation(object);
    // Done even with tilt and rotation both off, so the object loses its earlier orientation
    // either way.
    setRotation(transformation, Vec3(0, 0, 0));
    if (parameters.tiltEnabled)
        pitch(transformation, Rand.getUniform(-parameters.maxTilt, parameters.maxTilt));
    if (parameters.rotationEnabled)
        yaw(transformation, Rand.getUniform(-180.0f, 180.0f));
    edit.setOwnTransformation(object, transformation);
    // The colour is drawn third channel first.
    if (parameters.colorEnabled)
        if (auto* tree = geometryAs<geom::ITreeMesh>(object))
            tree->setColor(drawBetween(parameters.minColor, parameters.maxColor, {2, 1, 0}));
}

// The field of view is in radians and spans the height; x is divided by the aspect, which is
// therefore height over width. With near plane 1, field of view pi/2 and aspect 0.75, the depth is
// 11 and the tangent 1, so the pointer (0.75, 1) gives (11, 11, 11).
Vec3 get3DPos(float x, float y, rend::IRenderView* view) {
    if (!view)
        return Vec3(0, 0, 0);
    const float depth = view->getNearPlane() + 10.0f;
    const float half = std::clamp(view->getFieldOfView() / 2.0f, -1000.0f, 1000.0f);
    const float t = std::tan(half);
    return Vec3(depth * (x / view->getAspect()) * t, depth * y * t, depth);
}

// Turns the direction into the object's space once instead of turning each vertex into the world.
// The object's position plays no part, so the extent is measured from its origin.
float maxAlongAxis(world::IObject* object, const Vec3& direction) {
    auto* mesh = geometryAs<geom::ICollisionMesh>(object);
    const unsigned int count = mesh ? mesh->getVertexCount() : 0;
    if (count == 0)
        return 0.0f;
    Mat4 inverse;
    inverse.setFullInverse(object->getAbsoluteTransformation());
    Vec3 local;
    inverse.rotateVec(direction, local);
    const geom::CollisionVertex* vertices = mesh->getVertices();
    // Starting from the first vertex and not from 0 keeps a negative result: extents of -3 and -1
    // give -1, for a mesh wholly behind the origin.
    float best = vertices[0].mPosition.dot(local);
    for (unsigned int i = 1; i < count; ++i)
        best = std::max(best, vertices[i].mPosition.dot(local));
    return best;
}

geom::IScaleable* scaleableGeometry(world::IObject* object) {
    return static_cast<geom::IScaleable*>(object->queryComponent(geom::IID_IGeometry, geom::IID_IScaleable));
}

// The order matters: the transformation and the flag are already set when init runs.
void placeNew(world::IObject* object, const Mat4& transformation) {
    // Every object the editors place carries it, as the object administration's do.
    object->setAbsoluteTransformation(transformation);
    object->updateFlags(0x40000, 0);
    object->init();
}

world::ICompositeObject* getRoot(world::ICompositeObject* object) {
    while (object && object->getParent())
        object = object->getParent();
    return object;
}

// The count is added to what position already holds, so the caller sets the start. With child ids
// 7, 9, 4 and a start of 0, id 4 gives 2 and an id that isn't there gives 3. The result is true in
// both cases and doesn't tell them apart.
bool getChildPos(world::ICompositeObject* parent, unsigned int childId, unsigned int& position) {
    for (world::ICompositeObject* child = parent ? parent->getChild() : nullptr; child; child = child->getSibling()) {
        if (child->mId == childId)
            break;
        ++position;
    }
    return true;
}

void saveActiveTemplateToTemporaryFile() {
    if (objectTemplateAdm && world::objectTemplateManager)
        objectTemplateAdm->saveTemporaryVehicleTemplate(world::objectTemplateManager->getActiveObjectTemplate());
}

bool isTemplateDeletable(const world::IObjectTemplate* objectTemplate) {
    switch (classOf(objectTemplate)) {
    case world::CID_FireArmsTemplate:
    case kFireArmsBundleTemplate:
    case kSpringTemplate:
    case kEngineTemplate:
    case world::CID_ProjectileTemplate:
    case world::CID_EffectBundleTemplate:
    case world::CID_EmitterTemplate:
    case kWingTemplate:
    case world::CID_LodObjectTemplate:
        return false;
    default:
        return true;
    }
}

bool isTemplateDeletable2(const world::IObjectTemplate* objectTemplate) {
    const unsigned int classId = classOf(objectTemplate);
    return classId != kSimpleObjectTemplate && classId != world::CID_EmitterTemplate;
}

void deleteAllTemplateChildren(const world::IObjectTemplate* objectTemplate) {
    if (!objectTemplate || !world::objectTemplateManager)
        return;
    std::set<const world::IObjectTemplate*> visited{objectTemplate};
    deleteChildren(objectTemplate, visited);
}

// Each folder is tried with the full name and then the shortened one before the next folder. For
// tank_01 the first two tries are Objects/Vehicles/Assembly/tank_01/ and
// Objects/Vehicles/Assembly/tank/, so a shortened match in an early folder beats a full one in a
// later folder.
bool findObjectFile(std::string* folder, const world::IObjectTemplate* objectTemplate) {
    if (!folder || !objectTemplate)
        return false;
    const std::string& name = objectTemplate->getName();
    // A name of three characters or fewer has no shortened form.
    const std::string shortened = name.size() > 3 ? name.substr(0, name.size() - 3) : std::string();
    for (const char* base : kObjectFolders) {
        for (const std::string* candidate : {&name, &shortened}) {
            // An empty name would test for Objects.con in the base folder itself.
            if (candidate->empty())
                continue;
            *folder = base + *candidate + "/";
            if (readable(*folder + "Objects.con"))
                return true;
        }
        *folder = base;
    }
    // The string now holds the last base folder, so callers can use it only after a true result.
    return false;
}

void runEditorLine(const std::string& line) {
    if (!io::mainConsole)
        return;
    io::Console& console = *io::mainConsole;
    // Read before it is raised, so that the caller's own level can be restored.
    const int access = console.getAccess();
    console.setAccess(io::FullAccess);
    std::string ignored;
    console.executeLine(line + "\n", ignored, false, false, false, false, false);
    console.setAccess(access);
}

void runConFilesFromPath(const std::string& folder, const std::string&) {
    if (!io::mainConsole)
        return;
    // The content's own scripts, reloaded at the editor's request: they run with full access, as they did when
    // the level loaded them.
    io::Console& console = *io::mainConsole;
    const int access = console.getAccess();
    console.setAccess(io::FullAccess);
    for (const char* file : kScriptFiles) {
        std::string result;
        // The folder must end in '/', as findObjectFile leaves it: Objects/Buildings/Common/hut/
        // gives "run Objects/Buildings/Common/hut/Geometries.con". The outcome isn't tested, so
        // the remaining files are still run after one that fails.
        console.executeLine("run " + folder + file + "\n", result, false, false, false, false, false);
    }
    console.setAccess(access);
}

}  // namespace quor::tal2::tool
