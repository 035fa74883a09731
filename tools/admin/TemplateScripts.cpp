/*
 * Saves object templates as console scripts and loads them back. A save gets its templates from
 * the template manager, opens its output with openForWriting and hands the stream to one
 * TemplateScriptWriter, whose record of names already taken lasts for the whole save, so that a
 * part shared by several templates is written once. For that the root's name goes in before its
 * hierarchy is written. Loading runs the other way and is destructive: objects go first, then
 * templates, and only then does the script run.
 */
#include "tools/admin/TemplateScripts.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "io/api/IFileManager.h"
#include "io/file/File.h"
#include "tools/admin/ConsoleScript.h"
#include "tools/admin/ObjectKinds.h"
#include "tools/admin/ProgramForm.h"
#include "tools/admin/ScriptFiles.h"
#include "tools/admin/TemplateScriptWriter.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "world/api/ICameraObject.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <initializer_list>
#include <vector>

namespace quor::tal2::tool::scripts {

using world::IObjectTemplate;
using world::objectTemplateManager;

namespace {

bool savedInFileOfItsOwn(const IObjectTemplate* objectTemplate) {
    // Null counts as not saved separately. The save functions rely on this and read the template's
    // name right after the test without a null check of their own.
    return objectTemplate && (objectTemplate->getFlags() & world::TFSaveInSeparateFile);
}

// The manager's templates in creation order, copied, so that nothing a save reaches can disturb the walk.
std::vector<const IObjectTemplate*> templatesInCreationOrder() {
    // Only the pointers are copied. The manager still holds the templates, so the list must not be
    // used after templates are deleted. Without a manager it is empty.
    std::vector<const IObjectTemplate*> templates;
    if (objectTemplateManager)
        for (const auto& objectTemplate : objectTemplateManager->getTemplateList())
            templates.push_back(objectTemplate.get());
    return templates;
}

// The template of that name; the active template for the empty name.
const IObjectTemplate* templateFromName(const std::string& name) {
    if (!objectTemplateManager)
        return nullptr;
    return name.empty() ? objectTemplateManager->getActiveObjectTemplate() : objectTemplateManager->getTemplate(name);
}

// Every object made from a template goes for good before the templates do, so that none outlives the
// template it was made from (the object editor lets go of them through the administrator first). Cameras
// stay: the world's view hangs on them.
void destroyObjectsOfTemplates(IObjectTemplateAdm& administrator) {
    administrator.deleteAllObjects();
    if (!world::objectManager)
        return;
    // Collected first and destroyed afterwards, so that neither grid is being walked while
    // destroy() runs.
    std::vector<world::IObject*> made;
    for (world::ObjectMap* grid :
        {&world::objectManager->getAllObjectsFromGrid(), &world::objectManager->getAllNoCollisionObjectsFromGrid()})
        for (const auto& [id, object] : *grid)
            if (object->getTemplate() && !object->queryInterface(world::IID_ICameraObject))
                made.push_back(object);
    for (world::IObject* object : made)
        object->destroy();
    // Has to happen before returning, because loadAllTemplates deletes the templates next.
    world::objectManager->destroyObjects();
}

}  // namespace

bool saveTemplate(const IObjectTemplate* objectTemplate) {
    // The server opens nothing: the template's own script would be left empty.
    if (!programWritesScripts() || !savedInFileOfItsOwn(objectTemplate) || !objectTemplateManager)
        return false;
    const std::string& name = objectTemplate->getName();
    std::string path = objectTemplateManager->getWorkingFolderAndFile(name);
    // With no script path known, the name decides: an effect bundle "Smoke" goes to
    // "Objects/Effects/Smoke/Effects.con", any other template "Smoke" to "Objects/Smoke.con".
    if (path.empty())
        path = objectTemplate->getClassID() == world::CID_EffectBundleTemplate ? "Objects/Effects/" + name + "/Effects.con"
                                                                              : "Objects/" + name + ".con";
    TemplateScriptWriter writer;
    writer.insert(name);
    io::File file;
    if (!openForWriting(file, path))
        return false;
    writer.writeHierarchy(file.getStream(), objectTemplate);
    return true;
}

bool saveTemplateToFile(const std::string& templateName) {
    const IObjectTemplate* objectTemplate =
        objectTemplateManager ? objectTemplateManager->getTemplate(templateName) : nullptr;
    if (!savedInFileOfItsOwn(objectTemplate))
        return false;
    TemplateScriptWriter writer;
    writer.insert(templateName);
    const std::string folder = "SavedObjects/" + templateName + "/";
    // All three files must be open before anything is written; if one fails, the save ends without
    // writing a template.
    io::File files[3];
    const char* names[3] = {"Objects.con", "Physics.con", "Weapons.con"};
    for (int i = 0; i < 3; ++i)
        if (!openForWriting(files[i], joinPath(folder, names[i])))
            return false;
    // The position carries the kind: 0 is objects, 1 physics, 2 weapons. It has to stay in step
    // with the names above.
    io::IStream* const streams[3] = {files[0].getStream(), files[1].getStream(), files[2].getStream()};
    writer.writeHierarchyByKind(streams, objectTemplate);
    return true;
}

bool saveTemporaryVehicleTemplate(const IObjectTemplate* objectTemplate) {
    if (!savedInFileOfItsOwn(objectTemplate))
        return false;
    TemplateScriptWriter writer;
    writer.insert(objectTemplate->getName());
    io::File file;
    if (!openForWriting(file, "Objects/Assembly/" + objectTemplate->getName() + "/Temporary.txt"))
        return false;
    writer.writeVehicleHierarchy(file.getStream(), objectTemplate);
    return true;
}

// Works in two passes over one list with one writer. Say A and C are flagged for separate files, B
// is not, and C's file does not open: A lands in "object/A.con" and gets a run line, while B and C
// are written into the main file below the index.
bool saveAllTemplates(const io::GamePath& file) {
    if (!programWritesScripts())
        return false;
    TemplateScriptWriter writer;
    const std::vector<const IObjectTemplate*> templates = templatesInCreationOrder();
    // The templates saved in files of their own, each run from the index. One whose file cannot be made
    // stays to be written into the main file at its place.
    std::string index = "rem\nrem *** Templates in separate files ***\nrem\n";
    for (const IObjectTemplate* objectTemplate : templates) {
        const std::string& name = objectTemplate->getName();
        // done() only asks and does not take the name. Taking it here would make the second pass
        // skip a template whose own file then fails to open.
        if (!savedInFileOfItsOwn(objectTemplate) || writer.done(name))
            continue;
        const std::string own = "object/" + name + ".con";
        io::File ownFile;
        if (!openForWriting(ownFile, own)) {
            debugError() << "ObjectTemplate.saveAll: template " << name << " cannot be saved into its own file " << own
                         << "; it is saved into " << file.str();
            continue;
        }
        writer.insert(name);
        writer.writeHierarchy(ownFile.getStream(), objectTemplate);
        index += "run " + scriptArg(own) + "\n";
    }
    // Opened only now, since the index is complete only after the first pass. When this fails, the
    // separate files are already written although the result is false.
    io::File out;
    if (!openForWriting(out, file))
        return false;
    writeText(out.getStream(), index);
    // Every other template at its own place in creation order, parts not followed.
    for (const IObjectTemplate* objectTemplate : templates) {
        // insert() returns false for a name that the first pass or an earlier entry has taken,
        // which keeps a template out of the main file when it already stands elsewhere.
        if (!writer.insert(objectTemplate->getName()) || (objectTemplate->getFlags() & world::TFIsNotSaveable))
            continue;
        writeText(out.getStream(), blockHeader(objectTemplate->getName()));
        makeConsoleScript(const_cast<IObjectTemplate*>(objectTemplate), out.getStream());
    }
    return true;
}

bool saveAllSpawnTemplates(const io::GamePath& file, const SpawnKinds& kinds) {
    io::File out;
    if (!openForWriting(out, inLevelFolder(file)))
        return false;
    // Shared by the whole walk: a chosen template that was already written as a part of an earlier
    // one is not written again.
    TemplateScriptWriter writer;
    for (const IObjectTemplate* objectTemplate : templatesInCreationOrder()) {
        // The kind is asked first: the names of the other templates stay free for the parts.
        const bool chosen = (kinds.spawnPoints && isSpawnPointTemplate(objectTemplate)) ||
                            (kinds.objectSpawners && isObjectSpawnerTemplate(objectTemplate)) ||
                            (kinds.controlPoints && isControlPointTemplate(objectTemplate));
        if (chosen && writer.insert(objectTemplate->getName()))
            writer.writeHierarchy(out.getStream(), objectTemplate);
    }
    return true;
}

void saveAllEffects() {
    std::vector<io::FileInfo> entries;
    if (io::fileManager)
        io::fileManager->findFiles(*io::GamePath::confine("Objects/Effects/"), false, entries);
    // The folder's name serves as the template's name. Entries beginning with a dot, "." and ".."
    // among them, are passed over. Results are ignored, so one failed save does not stop the rest.
    for (const io::FileInfo& entry : entries)
        if (entry.mIsDirectory && !entry.mName.empty() && entry.mName[0] != '.')
            if (objectTemplateManager)
                saveTemplate(objectTemplateManager->getTemplate(entry.mName));
}

int saveTemplateTreeStructure(const std::string& templateName, const io::GamePath& file) {
    const IObjectTemplate* objectTemplate = templateFromName(templateName);
    io::File out;
    // The template is tested before the file is opened, so an unknown name leaves an existing file
    // untouched.
    if (!objectTemplate || !openForWriting(out, file))
        return 0;
    TemplateScriptWriter::writeTree(out.getStream(), objectTemplate);
    return 1;
}

bool loadAllTemplates(IObjectTemplateAdm& administrator, const io::GamePath& file, const std::string& folder) {
    // Looked up before anything is deleted, so a missing script costs nothing.
    const std::optional<io::GamePath> script = findScript(joinPath(folder, file.str()));
    if (!script)
        return false;
    destroyObjectsOfTemplates(administrator);
    administrator.deleteAllTemplates();
    const bool ran = runScript(*script);
    // Running the script may have left a template active; this clears it whether or not the run
    // succeeded.
    administrator.setActiveObjectTemplate(nullptr);
    return ran;
}

}  // namespace quor::tal2::tool::scripts
