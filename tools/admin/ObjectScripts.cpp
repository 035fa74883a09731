#include "tools/admin/ObjectScripts.h"

#include "core/Debug.h"
#include "io/file/File.h"
#include "tools/admin/ConsoleScript.h"
#include "tools/admin/ObjectKinds.h"
#include "tools/admin/ProgramForm.h"
#include "tools/admin/ScriptFiles.h"
#include "tools/admin/TemplateScripts.h"
#include "tools/api/IObjectEditor.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "tools/api/LevelObjects.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/WorldConsoleTypes.h"

#include <map>
#include <sstream>
#include <vector>

namespace quor::tal2::tool::scripts {

using world::IObject;
using world::objectManager;

namespace {

// Objects of one template nearer to each other than this are taken for one placed twice.
constexpr float kDuplicateDistance = 0.3f;

// A saveable object of its own (no part, not the camera) that no player can be or sit in: soldiers and
// vehicles belong to the game's players.
bool isLevelObject(IObject* object) {
    return (object->getFlags() & world::OFIsSaveable) && !object->getParent() &&
           !object->queryInterface(world::IID_ICameraObject) &&
           !object->queryInterface(world::IID_IPlayerControlObject);
}

std::string savedObjectText(const IObject* object) {
    std::ostringstream text;
    text << object;
    return text.str();
}

// Of two objects of one template closer than the duplicate distance the later (by id) is destroyed, and
// the log says which and why. A destroyed object counts no more: an object near a destroyed duplicate is
// not itself a duplicate of one that stays. Then the destructions are carried out. Only the level's own
// objects count: in a running game the players' soldiers stand that close at a spawn point, and destroying
// one behind the game's back leaves its player holding a freed object.
void destroyNearDuplicates() {
    std::map<unsigned int, std::vector<IObject*>> byTemplate;  // template id: objects in id order
    for (const auto& [id, object] : objectManager->getAllObjectsFromGrid())
        if (const world::IObjectTemplate* objectTemplate = object->getTemplate();
            objectTemplate && isLevelObject(object))
            byTemplate[objectTemplate->getId()].push_back(object);
    for (const auto& [templateId, objects] : byTemplate) {
        std::vector<bool> gone(objects.size(), false);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (gone[i])
                continue;
            for (std::size_t j = i + 1; j < objects.size(); ++j) {
                const Vec3 apart = objects[j]->getAbsolutePosition() - objects[i]->getAbsolutePosition();
                if (gone[j] || apart.dot(apart) >= kDuplicateDistance * kDuplicateDistance)
                    continue;
                Debug(DebugType::Warning) << "Saving objects: destroyed " << savedObjectText(objects[j])
                                          << " of template " << objects[j]->getTemplate()->getName() << ", "
                                          << apart.getMagnitude() << " from " << savedObjectText(objects[i])
                                          << " (nearer than " << kDuplicateDistance << ")";
                objects[j]->destroy();
                gone[j] = true;
            }
        }
    }
    objectManager->destroyObjects();
}

bool isSaved(IObject* object, const SpawnKinds& kinds, bool inGrid, bool saveVehicles) {
    return (object->getFlags() & world::OFIsSaveable) && isSpawnPoint(object) == kinds.spawnPoints &&
           isObjectSpawner(object) == kinds.objectSpawners && isControlPoint(object) == kinds.controlPoints &&
           !object->getParent() && !object->queryInterface(world::IID_ICameraObject) &&
           (!inGrid || saveVehicles || !object->queryInterface(world::IID_IPlayerControlObject));
}

void writeObjects(io::IStream* stream, const world::ObjectMap& grid, const SpawnKinds& kinds, bool inGrid,
    bool saveVehicles) {
    for (const auto& [id, object] : grid) {
        if (!isSaved(object, kinds, inGrid, saveVehicles))
            continue;
        writeText(stream, blockHeader(object->getName()));
        makeConsoleScript(object, stream);
    }
}

}  // namespace

bool saveAllObjects(const io::GamePath& file, const SpawnKinds& kinds, bool saveVehicles) {
    if (!programWritesScripts() || !objectManager)
        return false;
    destroyNearDuplicates();
    if (objectEditor)
        objectEditor->deactivateAllObjects();
    io::File out;
    if (!openForWriting(out, inLevelFolder(file)))
        return false;
    writeObjects(out.getStream(), objectManager->getAllNoCollisionObjectsFromGrid(), kinds, false, saveVehicles);
    writeObjects(out.getStream(), objectManager->getAllObjectsFromGrid(), kinds, true, saveVehicles);
    return true;
}

bool saveLevel() {
    if (!programWritesScripts() || !objectManager)
        return false;
    if (objectEditor)
        objectEditor->deactivateAllObjects();
    // Both grids, in id order: the order the level's script and the editors made them.
    world::ObjectMap objects = objectManager->getAllNoCollisionObjectsFromGrid();
    for (const auto& [id, object] : objectManager->getAllObjectsFromGrid())
        objects.emplace(id, object);
    io::File out;
    const std::optional<io::GamePath> file = joinPath("", kLevelObjectsScript);
    if (!file || !openForWriting(out, inLevelFolder(*file)))
        return false;
    bool written = writeText(out.getStream(), "rem The level's objects, as the editors left them (Editor.saveLevel).\n");
    for (const auto& [id, object] : objects) {
        if (!isLevelScriptObject(object->mId) || !(object->getFlags() & world::OFIsSaveable) || object->getParent() ||
            object->queryInterface(world::IID_ICameraObject))
            continue;
        written = writeText(out.getStream(), blockHeader(object->getName())) && written;
        written = makeConsoleScript(object, out.getStream()) && written;
        // An object's own lines leave out its ticks, which a level's script starts for objects that act by
        // themselves (a mark source): written whenever they run, which for an object that ticks anyway changes
        // nothing.
        if (object->getFlags() & world::OFHasUpdate)
            written = writeText(out.getStream(), "Object.hasUpdate 1\n") && written;
    }
    if (!written)
        debugError() << "Editor.saveLevel: " << inLevelFolder(*file)->str() << " was not written whole";
    return written;
}

namespace {

struct SpawnerFiles {
    bool SpawnKinds::*kind;
    const char* objects;
    const char* templates;
};
const SpawnerFiles kSpawnerFiles[] = {
    {&SpawnKinds::spawnPoints, "temp/SoldierSpawns.con", "temp/SoldierSpawnTemplates.con"},
    {&SpawnKinds::objectSpawners, "temp/ObjectSpawns.con", "temp/ObjectSpawnTemplates.con"},
    {&SpawnKinds::controlPoints, "temp/ControlPoints.con", "temp/ControlPointTemplates.con"},
};

SpawnKinds onlyKind(bool SpawnKinds::*kind) {
    SpawnKinds only;
    only.*kind = true;
    return only;
}

}  // namespace

bool saveAllSpawners(bool saveVehicles) {
    for (const SpawnerFiles& files : kSpawnerFiles)
        saveAllObjects(*io::GamePath::confine(files.objects), onlyKind(files.kind), saveVehicles);
    for (const SpawnerFiles& files : kSpawnerFiles)
        saveAllSpawnTemplates(*io::GamePath::confine(files.templates), onlyKind(files.kind));
    return true;
}

void saveSpawners(const SpawnKinds& kinds, bool saveVehicles) {
    for (const SpawnerFiles& files : kSpawnerFiles) {
        if (!(kinds.*files.kind))
            continue;
        saveAllObjects(*io::GamePath::confine(files.objects), onlyKind(files.kind), saveVehicles);
        saveAllSpawnTemplates(*io::GamePath::confine(files.templates), onlyKind(files.kind));
    }
}

bool loadAllObjects(IObjectTemplateAdm& administrator, const io::GamePath& file, const std::string& folder) {
    const std::optional<io::GamePath> inFolder = joinPath(folder, file.str());
    const std::optional<io::GamePath> script = findScript(inFolder ? inLevelFolder(*inFolder) : std::nullopt);
    if (!script)
        return false;
    administrator.deleteAllObjects();
    // Carried out at once, so that the names of the objects loaded find them and not those they replace.
    if (objectManager)
        objectManager->destroyObjects();
    const bool ran = runScript(*script);
    administrator.setActiveObject(nullptr);
    return ran;
}

}  // namespace quor::tal2::tool::scripts
