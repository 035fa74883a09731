#pragma once
// The object administrator: the console-facing administration of the world's objects and templates.
// It creates objects from templates (Object.create), chooses the active object and template, deletes,
// re-creates, starts and stops objects, puts them on the ground and in front of the camera, lists
// objects, templates and content files, shows entry points as markers, and keeps a table of 128 named
// layers. It owns no objects and no templates: the object and template managers do.
#include "core/Vector.h"
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::world {
class IObject;
class IObjectTemplate;
}

namespace quor::tal2::tool {

class IObjectTemplateAdm {
public:
    // --- objects ---

    // Makes the template active and creates an object from it, placed three bounding radii in front of
    // the camera with no rotation; marks it as the administrator's (OFIsSaveable), initialises it and
    // makes it the active object. Null (and no active object) when the template made none.
    virtual world::IObject* createObject(const world::IObjectTemplate* objectTemplate) = 0;
    // The same, placed at the position with the rotation (yaw, pitch and roll in degrees).
    virtual world::IObject* createObject(const world::IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation) = 0;
    // Makes the object the active object and its template the active template; false and no change
    // for an object without a template. With toggle set, an object that is active already is made
    // inactive instead.
    virtual bool activateObject(world::IObject* object, bool toggle) = 0;
    void setActiveObject(world::IObject* object) { activateObject(object, false); }
    // Deferred destruction; the object editor lets go of it, and it is no longer active.
    virtual void deleteObject(world::IObject* object) = 0;
    // Every object of the grid, and the administrator's objects of the no-collision grid.
    virtual void deleteAllObjects() = 0;
    // Sends the object the template message start (0) or stop (1).
    virtual void start(world::IObject* object) = 0;
    virtual void stop(world::IObject* object) = 0;
    // Puts the object on the terrain; its position afterwards, (0, 0, 0) for null.
    virtual Vec3 setObjectToGround(world::IObject* object) = 0;
    // The point with the terrain's height; unchanged without a terrain.
    virtual Vec3 getGroundPos(const Vec3& position) = 0;
    virtual void moveActiveObjectToCamera() = 0;
    // Moves the camera back from the active object by three bounding radii; it keeps its orientation.
    virtual void moveCameraToActiveObject() = 0;

    // --- templates ---

    // The template manager's active template afterwards; the object editor places the same one.
    virtual const world::IObjectTemplate* setActiveObjectTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    // Destroys every object made from the template, then deletes it.
    virtual void deleteTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    virtual void deleteAllTemplates() = 0;
    // Replaces each object of the template by a new one made from its console lines (so with its name,
    // position and rotation); afterwards no object is active.
    virtual void updateTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    virtual void updateAllTemplates() = 0;
    // Reads the template again from its script and re-creates its objects where they were.
    virtual void quickReloadTemplate(const world::IObjectTemplate* objectTemplate) = 0;

    // --- texts ---

    // "\"name\" with ID 7 of template " and the template's information; "No object" for null.
    virtual std::string getObjectInfo(world::IObject* object) = 0;
    // "\"name\" of primitive " and the class name; "No object template" for null.
    virtual std::string getObjectTemplateInfo(const world::IObjectTemplate* objectTemplate) = 0;
    virtual std::string getTemplateType(const world::IObjectTemplate* objectTemplate) = 0;
    // Each listing has one line per entry, each ended by "\n".
    virtual std::string listObjects() = 0;
    virtual std::string listObjectsOfTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    // The templates whose names begin with the prefix (case ignored), in creation order.
    virtual std::string listTemplates(const std::string& prefix) = 0;
    virtual std::string listAllVehicles() = 0;
    virtual std::string listMeshes() = 0;
    virtual std::string listTextures() = 0;
    // The console lines the object or template writes of itself; empty for null.
    virtual std::string printObjectCreationScript(world::IObject* object) = 0;
    virtual std::string printTemplateCreationScript(const world::IObjectTemplate* objectTemplate) = 0;

    // --- scripts: templates and objects saved as the console lines that make them again ---
    //
    // A template is written with its parts (bundle members, an emitter's emitted template, the levels of
    // a level-of-detail object, and where files are split by kind a weapon's projectile and a level-of-
    // detail object's selector), each once per save; a part that is saved in a file of its own is left out.
    // Every path is confined to the game's folders; a file that does not open makes the save false. The
    // dedicated server writes no template or object file.

    // Into the script the template came from, or "Objects/<name>.con" ("Objects/Effects/<name>/Effects.con"
    // for an effect bundle); only a template saved in a file of its own.
    virtual bool saveTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    // The template and its parts by kind into "SavedObjects/<name>/": Objects.con, Physics.con and
    // Weapons.con; only a template saved in a file of its own.
    virtual bool saveTemplateToFile(const std::string& templateName) = 0;
    // The vehicle and the members the object editor may take apart into
    // "Objects/Assembly/<name>/Temporary.txt"; only a template saved in a file of its own.
    virtual bool saveTemporaryVehicleTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    // Every template: those saved in files of their own into "object/<name>.con", run from the index at
    // the top of the file; all others in creation order below it.
    virtual bool saveAllTemplates(const io::GamePath& file) = 0;
    // The spawn point, object spawner or control point templates (as chosen) into the file in the level's
    // folder.
    virtual bool saveAllSpawnTemplates(const io::GamePath& file, bool spawnPoints, bool objectSpawners,
        bool controlPoints) = 0;
    // The administrator's top-level objects into the file in the level's folder: with every kind false the
    // objects that are none of the three kinds, else those of exactly the kind chosen; no cameras, and
    // vehicles only while getSaveVehicles. Of two objects of one template closer than 0.3 the later is
    // destroyed first (and reported).
    virtual bool saveAllObjects(const io::GamePath& file, bool spawnPoints, bool objectSpawners,
        bool controlPoints) = 0;
    // The objects and templates of the three kinds into the six "temp/" files of the level's folder;
    // always true.
    virtual bool saveAllSpawners() = 0;
    // The level's objects script, StaticObjects.con in the level's folder, whole: every top-level object of every
    // kind (spawn points, object spawners and control points too) that the level's script made or the editors
    // made since (tools/api/LevelObjects.h), in the order they were made, so that the next load of the level
    // places what the editors left. False when it cannot be written.
    virtual bool saveLevel() = 0;
    // The objects and template files of the kinds chosen.
    virtual void saveSpawners(bool spawnPoints, bool objectSpawners, bool controlPoints) = 0;
    // The templates, and when they were written the objects of none of the three kinds.
    virtual bool saveAllTemplatesAndObjects(const io::GamePath& objectFile, const io::GamePath& templateFile) = 0;
    // Runs folder + file after deleting every object (templates: after destroying every object made from a
    // template, then deleting every template); afterwards nothing is active. False, and nothing deleted,
    // when the script is missing. Objects load from the folder in the level's folder, where saveAllObjects
    // writes them.
    virtual bool loadAllObjects(const io::GamePath& file, const std::string& folder) = 0;
    virtual bool loadAllTemplates(const io::GamePath& file, const std::string& folder) = 0;
    // Templates first, then objects; false when either is.
    virtual bool loadAllTemplatesAndObjects(const io::GamePath& objectFile, const std::string& objectFolder,
        const io::GamePath& templateFile, const std::string& templateFolder) = 0;
    // The scripts that the templates, geometry templates, networkable settings and bot templates in use came
    // from, flattened into one script (includes copied in their place, each part under its own working path).
    virtual bool saveAllUsedTemplates(const io::GamePath& file) = 0;
    // saveTemplate of each template named by a folder of "Objects/Effects/".
    virtual void saveAllEffects() = 0;
    // The template's tree of members and levels as indented lines "<class> : <name>"; 1 when written.
    virtual int saveTemplateTreeStructure(const std::string& templateName, const io::GamePath& file) = 0;

    // --- settings ---

    // Shows every entry point as a marker sphere of its entry radius, or hides them; returns on.
    virtual bool setShowEntryPoints(bool on) = 0;
    virtual bool getShowEntryPoints() = 0;
    // Whether saving the level's objects also writes the objects players control.
    virtual void setSaveVehicles(bool on) = 0;
    virtual bool getSaveVehicles() = 0;
    // The default files of saving objects ("level/Objects.con") and templates ("object/ObjectTemplates.con").
    virtual const io::GamePath& getDefaultSaveObjectFile() = 0;
    virtual void setDefaultSaveObjectFile(const io::GamePath& file) = 0;
    virtual const io::GamePath& getDefaultSaveObjectTemplateFile() = 0;
    virtual void setDefaultSaveObjectTemplateFile(const io::GamePath& file) = 0;

    // --- layers: 128 places, names compared exactly; layer 0 is "main" and is never removed or renamed ---

    // The lowest index of the name, or -1.
    virtual int getLayerId(const std::string& name) = 0;
    virtual void setActiveLayer(const std::string& name) = 0;
    // Only an index of a named layer.
    virtual void setActiveLayerId(int index) = 0;
    virtual const std::string& getActiveLayer() = 0;
    // -1 until a layer is made active.
    virtual int getActiveLayerId() = 0;
    // Takes the lowest free place and becomes active; nothing when the name exists or the table is full.
    virtual void createNewLayer(const std::string& name) = 0;
    virtual void removeLayer(const std::string& name) = 0;
    virtual void renameLayer(const std::string& newName, const std::string& oldName) = 0;
    virtual void hideLayer(const std::string& name) = 0;
    virtual void showLayer(const std::string& name) = 0;
    // Empties every name, layer 0's too; the active layer is left as it was.
    virtual void deleteAllLayers() = 0;
    // "0 main \n", with " is hidden " and "is active" where they apply.
    virtual std::string listLayers() = 0;

    // --- folder archives ---

    // Packs the folder's files (with its subfolders' when asked) into the packed archive folder + ".tpa",
    // each under its path, LZO-packed when asked; files of 0 bytes are left out. The number packed; 0, and
    // no archive, for a folder without files.
    virtual int saveFolderToArchive(const io::GamePath& folder, bool includeSubfolders, bool compressed) = 0;
    // Writes the archive's files back under their paths below the game's folder; entries that are absolute
    // or climb out are refused. The number of files written.
    virtual int restoreFolderFromArchive(const io::GamePath& archive) = 0;

protected:
    ~IObjectTemplateAdm() = default;
};

// The one administrator, put here by the tools' object module; null until object administration is set
// up.
extern IObjectTemplateAdm* objectTemplateAdm;

}  // namespace quor::tal2::tool
