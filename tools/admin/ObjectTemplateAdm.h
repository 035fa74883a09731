/*
 * Acts as the single entry point for editing the level's objects and templates. Saving, loading,
 * layer and archive calls are forwarded in the class body, while creating, deleting, recreating
 * and placing objects are defined outside it. The forwarded calls also add state: the vehicle
 * switch goes into the object and spawner saves, and a successful save of the level's own objects
 * clears the level's changed mark. Creation and update end by setting the manager's active object,
 * so a console line that follows acts on that selection.
 */
#pragma once
// The object administrator (tools/api/IObjectTemplateAdm.h): it calls the object and template managers,
// the terrain, the object editor and the console; its own state is the layer table, two switches, the
// default save files and the script text buffer. Saving and loading scripts is done by the template and
// object scripts it hands them to. The tools' object module owns the one instance and puts it in the slot.
// In the dedicated server deleteObject and deleteAllObjects do nothing.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "io/api/IStream.h"
#include "tools/admin/FolderArchive.h"
#include "tools/admin/LayerTable.h"
#include "tools/admin/ObjectKinds.h"
#include "tools/admin/ObjectScripts.h"
#include "tools/admin/ScriptFlattening.h"
#include "tools/admin/TemplateScripts.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "tools/api/LevelChanges.h"

#include <vector>

namespace quor::tal2::tool {

// Declares no field for the active object or template. Both are asked of the managers when needed,
// so a selection changed elsewhere is picked up by the next call.
class ObjectTemplateAdm final : public IObjectTemplateAdm {
public:
    // Fills the two default save files with level/Objects.con and object/ObjectTemplates.con, both
    // passed through GamePath::confine. The setters below can replace them later.
    ObjectTemplateAdm();
    ~ObjectTemplateAdm();

    // Makes the given template active first, then creates from whatever the template manager
    // reports as active. A null template creates nothing. The object starts at the origin and
    // moves in front of the camera if there is one. The result, even null, is passed to
    // setActiveObject.
    world::IObject* createObject(const world::IObjectTemplate* objectTemplate) override;
    // Same path through makeObject, but the camera is ignored and the position and rotation stay
    // as given.
    world::IObject* createObject(const world::IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation) override;
    // Fails without an object manager or for an object that has no template. With toggle, choosing
    // the object that is already active clears the selection and still returns true. Otherwise the
    // object's template becomes the manager's active template as well.
    bool activateObject(world::IObject* object, bool toggle) override;
    // The object editor lets go of its selection before the object is destroyed, since it could
    // otherwise hold a pointer to a dead object. An object that a player is in is kept.
    void deleteObject(world::IObject* object) override;
    // Collects the objects before destroying them, leaving out those that players are in. From the
    // no-collision grid it takes just the saveable ones.
    void deleteAllObjects() override;
    void start(world::IObject* object) override;
    void stop(world::IObject* object) override;
    Vec3 setObjectToGround(world::IObject* object) override;
    Vec3 getGroundPos(const Vec3& position) override;
    void moveActiveObjectToCamera() override;
    void moveCameraToActiveObject() override;

    // Returns the template the manager reports as active afterwards, not the argument, and null
    // without a manager. The object editor is told too, so that both show the same choice.
    const world::IObjectTemplate* setActiveObjectTemplate(const world::IObjectTemplate* objectTemplate) override;
    // Destroys the template's objects in both grids before the template itself, because they still
    // point to it.
    void deleteTemplate(const world::IObjectTemplate* objectTemplate) override;
    void deleteAllTemplates() override;
    // Recreates the template's grid objects from their own console lines, so that they pick up its
    // current settings.
    void updateTemplate(const world::IObjectTemplate* objectTemplate) override;
    void updateAllTemplates() override;
    void quickReloadTemplate(const world::IObjectTemplate* objectTemplate) override;

    std::string getObjectInfo(world::IObject* object) override;
    std::string getObjectTemplateInfo(const world::IObjectTemplate* objectTemplate) override;
    std::string getTemplateType(const world::IObjectTemplate* objectTemplate) override;
    std::string listObjects() override;
    std::string listObjectsOfTemplate(const world::IObjectTemplate* objectTemplate) override;
    std::string listTemplates(const std::string& prefix) override;
    std::string listAllVehicles() override;
    std::string listMeshes() override;
    std::string listTextures() override;
    std::string printObjectCreationScript(world::IObject* object) override;
    std::string printTemplateCreationScript(const world::IObjectTemplate* objectTemplate) override;

    bool saveTemplate(const world::IObjectTemplate* objectTemplate) override {
        return scripts::saveTemplate(objectTemplate);
    }
    bool saveTemplateToFile(const std::string& templateName) override {
        return scripts::saveTemplateToFile(templateName);
    }
    bool saveTemporaryVehicleTemplate(const world::IObjectTemplate* objectTemplate) override {
        return scripts::saveTemporaryVehicleTemplate(objectTemplate);
    }
    bool saveAllTemplates(const io::GamePath& file) override { return scripts::saveAllTemplates(file); }
    bool saveAllSpawnTemplates(const io::GamePath& file, bool spawnPoints, bool objectSpawners,
        bool controlPoints) override {
        // The three flags fill SpawnKinds by position, so this order must match the order of its
        // members.
        return scripts::saveAllSpawnTemplates(file, {spawnPoints, objectSpawners, controlPoints});
    }
    // The level's own objects saved (no kind flag) hold the editors' changes: the level's mark is cleared.
    bool saveAllObjects(const io::GamePath& file, bool spawnPoints, bool objectSpawners, bool controlPoints) override {
        // The vehicle switch is read at the moment of saving; callers set it beforehand with
        // setSaveVehicles.
        const bool saved = scripts::saveAllObjects(file, {spawnPoints, objectSpawners, controlPoints}, mSaveVehicles);
        if (saved && !spawnPoints && !objectSpawners && !controlPoints)
            clearLevelChanged();
        return saved;
    }
    bool saveAllSpawners() override { return scripts::saveAllSpawners(mSaveVehicles); }
    bool saveLevel() override {
        // A failed save leaves the level marked as changed, so the edits still count as unsaved.
        const bool saved = scripts::saveLevel();
        if (saved)
            clearLevelChanged();
        return saved;
    }
    void saveSpawners(bool spawnPoints, bool objectSpawners, bool controlPoints) override {
        scripts::saveSpawners({spawnPoints, objectSpawners, controlPoints}, mSaveVehicles);
    }
    bool saveAllTemplatesAndObjects(const io::GamePath& objectFile, const io::GamePath& templateFile) override {
        // Templates go first, and a failure there stops the call: no objects are written and the
        // changed mark stays.
        return saveAllTemplates(templateFile) && saveAllObjects(objectFile, false, false, false);
    }
    bool loadAllObjects(const io::GamePath& file, const std::string& folder) override {
        // Passes itself along because loading deletes the present objects through the
        // administrator; the save functions need no such reference.
        return scripts::loadAllObjects(*this, file, folder);
    }
    bool loadAllTemplates(const io::GamePath& file, const std::string& folder) override {
        return scripts::loadAllTemplates(*this, file, folder);
    }
    bool loadAllTemplatesAndObjects(const io::GamePath& objectFile, const std::string& objectFolder,
        const io::GamePath& templateFile, const std::string& templateFolder) override {
        // Templates are loaded first because the object lines create from them.
        const bool templates = loadAllTemplates(templateFile, templateFolder);
        // The object load stands on the left of the && so that it runs even when the templates
        // failed; the result is true only if both succeeded.
        return loadAllObjects(objectFile, objectFolder) && templates;
    }
    bool saveAllUsedTemplates(const io::GamePath& file) override { return scripts::saveAllUsedTemplates(file); }
    void saveAllEffects() override { scripts::saveAllEffects(); }
    int saveTemplateTreeStructure(const std::string& templateName, const io::GamePath& file) override {
        return scripts::saveTemplateTreeStructure(templateName, file);
    }

    bool setShowEntryPoints(bool on) override;
    bool getShowEntryPoints() override { return mShowEntryPoints; }
    void setSaveVehicles(bool on) override { mSaveVehicles = on; }
    bool getSaveVehicles() override { return mSaveVehicles; }
    // Gives a reference to the field, so a reference held by a caller shows a later
    // setDefaultSaveObjectFile.
    const io::GamePath& getDefaultSaveObjectFile() override { return mDefaultSaveObjectFile; }
    void setDefaultSaveObjectFile(const io::GamePath& file) override { mDefaultSaveObjectFile = file; }
    const io::GamePath& getDefaultSaveObjectTemplateFile() override { return mDefaultSaveObjectTemplateFile; }
    void setDefaultSaveObjectTemplateFile(const io::GamePath& file) override { mDefaultSaveObjectTemplateFile = file; }

    int getLayerId(const std::string& name) override { return mLayers.getLayerId(name); }
    void setActiveLayer(const std::string& name) override { mLayers.setActiveLayer(name); }
    void setActiveLayerId(int index) override { mLayers.setActiveLayerId(index); }
    const std::string& getActiveLayer() override { return mLayers.getActiveLayer(); }
    int getActiveLayerId() override { return mLayers.getActiveLayerId(); }
    void createNewLayer(const std::string& name) override { mLayers.createNewLayer(name); }
    void removeLayer(const std::string& name) override { mLayers.removeLayer(name); }
    // The new name comes first. Both arguments are strings, so a swapped call would compile
    // without complaint.
    void renameLayer(const std::string& newName, const std::string& oldName) override {
        mLayers.renameLayer(newName, oldName);
    }
    void hideLayer(const std::string& name) override { mLayers.hideLayer(name); }
    void showLayer(const std::string& name) override { mLayers.showLayer(name); }
    void deleteAllLayers() override { mLayers.deleteAllLayers(); }
    std::string listLayers() override { return mLayers.listLayers(); }

    int saveFolderToArchive(const io::GamePath& folder, bool includeSubfolders, bool compressed) override {
        // The tool:: prefix is needed: an unqualified name would find this member and call it
        // again without end. The restore call below has it for the same reason.
        return tool::saveFolderToArchive(folder, includeSubfolders, compressed);
    }
    int restoreFolderFromArchive(const io::GamePath& archive) override { return tool::restoreFolderFromArchive(archive); }

private:
    // createObject: in front of the camera, or at the position and rotation given.
    world::IObject* makeObject(const world::IObjectTemplate* objectTemplate, const Pos3& position, const Vec3& rotation,
        bool inFrontOfCamera);
    // The transformation that puts the object three bounding radii in front of the camera, axis-aligned;
    // false without a camera.
    bool getMoveObjectToCameraMatrix(world::IObject* object, Mat4& placement);
    // Replaces each object with its console lines run again.
    void recreateObjects(const std::vector<world::IObject*>& objects);
    // Creates the script text buffer, or empties it; false when no memory stream can be made.
    bool initMemStream();

    LayerTable mLayers;
    // Holds the last value given to setShowEntryPoints, even when no object manager was there to
    // apply it.
    bool mShowEntryPoints = false;
    // Off at the start, so objects that players control are left out of object and spawner saves
    // until it is switched on.
    bool mSaveVehicles = false;
    io::GamePath mDefaultSaveObjectFile;
    io::GamePath mDefaultSaveObjectTemplateFile;
    // Made on first use by initMemStream and then reused. It must be emptied before each object's
    // lines are written, or the previous object's lines would run again.
    SmartPtr<io::IMemStream> mMemStream;
};

}  // namespace quor::tal2::tool
