/*
 * Stores selector templates by name and tracks the active one that script commands work on. A
 * lookup tries the stored names first and then takes the name as a kind, creating a template on
 * demand through the class registry. The map and the active pointer each hold their own reference.
 * The free functions at the end serve the console commands and check that a manager exists before
 * they use it.
 */
#include "world/services/LodSelectorTemplateManager.h"

#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/ScriptArg.h"
#include "io/file/File.h"
#include "io/file/MemStream.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

IBase* LodSelectorTemplateManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<LodSelectorTemplateManager>(iid, outer);
}

// Unlike createTemplate, this replaces a template already stored under the name; the new one
// becomes active.
void LodSelectorTemplateManager::addTemplate(ILodSelectorTemplate* selectorTemplate, const std::string& name) {
    if (!selectorTemplate)
        return;
    mTemplates[name].share(selectorTemplate);
    selectorTemplate->setName(name);
    setActive(selectorTemplate);
}

ILodSelectorTemplate* LodSelectorTemplateManager::createTemplate(unsigned int classId, const std::string& name) {
    SmartPtr<ILodSelectorTemplate> made;
    // A used name is not looked up in the registry at all, so the stored template stays as it is.
    if (!mTemplates.count(name) && classManager)
        made.reset(static_cast<ILodSelectorTemplate*>(
            classManager->createInstance(classId, IID_ILodSelectorTemplate, nullptr)));
    // Clearing the active template keeps the script lines that follow a failed create from
    // changing the template that was active before.
    if (!made) {
        setActive(nullptr);
        return nullptr;
    }
    made->setName(name);
    setActive(made);
    // The plain pointer is taken before the move, which leaves made empty.
    ILodSelectorTemplate* stored = made;
    mTemplates.emplace(name, std::move(made));
    return stored;
}

// The kind serves as the name too, so asking for "DistanceSelector" twice creates it once and
// finds it the second time.
ILodSelectorTemplate* LodSelectorTemplateManager::createTemplate(const std::string& kind) {
    unsigned int classId = 0;
    return lodSelectorTemplateClassOf(kind, classId) ? createTemplate(classId, kind) : nullptr;
}

ILodSelectorTemplate* LodSelectorTemplateManager::getTemplate(const std::string& name) {
    ILodSelectorTemplate* found = findTemplate(name);
    return found ? found : createTemplate(name);
}

ILodSelectorTemplate* LodSelectorTemplateManager::findTemplate(const std::string& name) {
    auto found = mTemplates.find(name);
    return found != mTemplates.end() ? found->second.get() : nullptr;
}

void LodSelectorTemplateManager::deleteAll() {
    // The active template holds a reference of its own, so clearing the map alone would keep it
    // alive and reachable by commands.
    mActive.reset();
    mTemplates.clear();
}

bool LodSelectorTemplateManager::makeScript(io::IStream* stream) {
    for (const auto& [name, selectorTemplate] : mTemplates) {
        std::string header = "rem\r\rem *** " + scriptArg(name) + " ***\r\nrem\r\n";
        auto* saveable = static_cast<IConsoleSaveable*>(selectorTemplate->queryInterface(IID_IConsoleSaveable));
        if (!saveable)
            header += "rem LodSelector template doesn't support saving to console!\r\n";
        // The header goes out before the template's own lines, and the first failed write ends the
        // save. A template that cannot be saved leaves only its header and does not count as a
        // failure.
        if (!writeScriptText(stream, header) || (saveable && !saveable->makeScript(stream)))
            return false;
    }
    return true;
}

bool lodSelectorTemplateClassOf(const std::string& kind, unsigned int& classId) {
    // For the kind "DistanceSelector" the registry is asked for
    // "quor.tal2.world.LodSelectorTemplate.DistanceSelector".
    return classManager && classManager->getClassID(kLodSelectorTemplateClassPrefix + kind, classId);
}

ILodSelectorTemplate* lodSelectorTemplate_create(const std::string& kind, const std::string& name) {
    unsigned int classId = 0;
    if (!lodSelectorTemplateManager || !lodSelectorTemplateClassOf(kind, classId))
        return nullptr;
    return lodSelectorTemplateManager->createTemplate(classId, name);
}

bool lodSelectorTemplate_saveAll(const io::GamePath& fileName) {
    auto* saveable = lodSelectorTemplateManager ? static_cast<IConsoleSaveable*>(
                                                      lodSelectorTemplateManager->queryInterface(IID_IConsoleSaveable))
                                                : nullptr;
    io::File file;
    // The manager is tested first, so that no file is created when there is nothing to save.
    if (!saveable || !file.open(fileName, io::FM_CREATE, io::FA_WRITE))
        return false;
    return saveable->makeScript(file.getStream());
}

std::string lodSelectorTemplate_printScript() {
    ILodSelectorTemplate* active = lodSelectorTemplateManager ? lodSelectorTemplateManager->getActive() : nullptr;
    auto* saveable = active ? static_cast<IConsoleSaveable*>(active->queryInterface(IID_IConsoleSaveable)) : nullptr;
    if (!saveable)
        return std::string();
    io::MemStream stream;
    if (!saveable->makeScript(static_cast<io::IMemStream*>(&stream)))
        return std::string();
    // The size is passed along, so the text need not end in a zero byte.
    return std::string(reinterpret_cast<const char*>(stream.getPtr()), stream.getSize());
}

}  // namespace quor::tal2::world
