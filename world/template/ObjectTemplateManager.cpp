/*
 * Keeps template class names by id, and files each created template by given id, by name and in
 * creation order. Only the list holds references; the two tables and the active pointer are plain,
 * so a template has to leave them all before the list's reference is dropped. Creation finds a
 * class id, asks the class manager for an instance, files it and makes it the active template.
 * Deletion undoes this in the tables and in the object manager's pre-cache list. The searches by
 * input id use none of these tables and walk the object tree instead.
 */
#include "world/template/ObjectTemplateManager.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "game/api/IMaterialManager.h"
#include "io/api/Console.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// The lookups below return references, so their fallback strings must outlive the call.
const std::string kUnknownTemplateClass = "UnknownTemplateClass";
const std::string kNoFile;

IObject* asObject(IBase* object) { return object ? static_cast<IObject*>(object->queryInterface(IID_IObject)) : nullptr; }

// Depth first, the object before its children: the first object that matches and has the input id.
template <class Match>
IObject* findWithInputId(IBase* start, int inputId, Match matches) {
    // An object that gives no IObject ends this branch, and its children are not visited.
    IObject* object = asObject(start);
    if (!object)
        return nullptr;
    if (matches(object) && object->getInputId() == inputId)
        return object;
    // Siblings are tried in order and the first hit ends the search, so a match deep under the
    // first child wins over the second child itself.
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        if (IObject* found = findWithInputId(child, inputId, matches))
            return found;
    return nullptr;
}

// The object manager may still name templates that are to be pre-cached.
void forgetPreCache(const IObjectTemplate* objectTemplate) {
    // Without an object manager there is no list to correct. A null template means that the whole
    // list goes.
    if (!objectManager)
        return;
    auto& preCache = objectManager->getObjectToPreCacheList();
    if (objectTemplate)
        preCache.remove(objectTemplate);
    else
        preCache.clear();
}

}  // namespace

IBase* ObjectTemplateManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<ObjectTemplateManager>(iid, outer);
}

ObjectTemplateManager::~ObjectTemplateManager() { deleteAll(); }

// --- template classes ---

void ObjectTemplateManager::registerTemplateClass(unsigned int templateClassId, const std::string& className) {
    // A class name belongs to one id at a time.
    for (auto it = mTemplateClassNames.begin(); it != mTemplateClassNames.end(); ++it) {
        // At most one entry can match, as each registration removes the earlier holder of the
        // name, so the loop may stop here. Registering "Tank" under 7 after 5 removes entry 5, and
        // id 5 then has no name.
        if (equalsIgnoreCase(it->second, className)) {
            mTemplateClassNames.erase(it);
            break;
        }
    }
    mTemplateClassNames[templateClassId] = className;
}

// Appends in increasing id order; what the list already holds stays.
void ObjectTemplateManager::getTemplateClasses(TemplateClassList& classes) {
    for (const auto& [id, name] : mTemplateClassNames)
        classes.emplace_back(id, name);
}

const std::string& ObjectTemplateManager::getClassNameFromTemplateClassID(unsigned int templateClassId) {
    auto it = mTemplateClassNames.find(templateClassId);
    return it == mTemplateClassNames.end() ? kUnknownTemplateClass : it->second;
}

// Returns 0 when nothing matches; letter case does not count. Among names that merely begin with
// the given text the lowest id wins, because the map is walked in id order: with 3 = "SoundBig"
// and 8 = "SoundSmall", "sound" gives 3.
unsigned int ObjectTemplateManager::getClassIDFromTemplateClassName(const std::string& className) {
    if (className.empty()) {
        debugError() << "A template class needs a name";
        return 0;
    }
    // The class of exactly this name wins over the longer ones it begins.
    for (const auto& [id, name] : mTemplateClassNames)
        if (equalsIgnoreCase(name, className))
            return id;
    const int length = static_cast<int>(className.size());
    for (const auto& [id, name] : mTemplateClassNames)
        if (name.size() >= className.size() && equalsIgnoreCase(name, className, length))
            return id;
    return 0;
}

// --- templates ---

IObjectTemplate* ObjectTemplateManager::createTemplate(unsigned int templateClassId, const std::string& name) {
    // Refuses a name that is already taken. A failed creation clears the active template, so that
    // code working on the active one does not go on changing the template before.
    if (mTemplatesByName.find(name)) {
        mActiveObjectTemplate = nullptr;
        return nullptr;
    }
    auto* objectTemplate =
        static_cast<IObjectTemplate*>(classManager->createInstance(templateClassId, IID_IObjectTemplate, nullptr));
    if (!objectTemplate) {
        mActiveObjectTemplate = nullptr;
        return nullptr;
    }
    objectTemplate->setName(name);
    // Given ids start at 0 and go up by one. Deletion does not turn the counter back, so an old id
    // is not handed to a later template.
    const unsigned int id = mNextTemplateId++;
    objectTemplate->setId(id);
    // The script is filed under the given id, which stays the key even if the template's own id
    // changes later. Without a console or a working file there is no entry.
    if (io::mainConsole) {
        const std::string& file = io::mainConsole->getWorkingFile();
        if (!file.empty())
            mTemplateFiles[id] = file;
    }
    mTemplatesById[id] = objectTemplate;
    mTemplatesByName.add(name, objectTemplate);
    // This list entry takes the manager's reference; the two tables above only point.
    mTemplateList.emplace_back(objectTemplate);
    // Comes last, so the template is already in every table when activated() runs.
    setActiveObjectTemplate(objectTemplate);
    return objectTemplate;
}

void ObjectTemplateManager::setActiveObjectTemplate(IObjectTemplate* objectTemplate) {
    const bool changed = objectTemplate != mActiveObjectTemplate;
    // Set before the call, so the template is already the active one inside activated(). Setting
    // the same template again, or null, calls nothing.
    mActiveObjectTemplate = objectTemplate;
    if (changed && objectTemplate)
        objectTemplate->activated();
}

// An unknown class name goes on as id 0; the result is null if the class manager makes nothing for
// it.
IObjectTemplate* ObjectTemplateManager::createTemplate(const std::string& className, const std::string& name) {
    return createTemplate(getClassIDFromTemplateClassName(className), name);
}

IObjectTemplate* ObjectTemplateManager::getTemplate(const std::string& name) {
    return name.empty() ? nullptr : mTemplatesByName.find(name);
}

// A template of another class counts as not found.
IObjectTemplate* ObjectTemplateManager::getTemplate(const std::string& name, unsigned int templateClassId) {
    IObjectTemplate* objectTemplate = getTemplate(name);
    return objectTemplate && objectTemplate->getClassID() == templateClassId ? objectTemplate : nullptr;
}

// Null for no object, for an object without a template and for a template of another class.
const IObjectTemplate* ObjectTemplateManager::getTemplate(IObject* object, unsigned int templateClassId) {
    return getTemplate(object ? object->getTemplate() : nullptr, templateClassId);
}

const IObjectTemplate* ObjectTemplateManager::getTemplate(const IObjectTemplate* objectTemplate,
    unsigned int templateClassId) {
    return objectTemplate && objectTemplate->getClassID() == templateClassId ? objectTemplate : nullptr;
}

IObjectTemplate* ObjectTemplateManager::getTemplate(unsigned int id) {
    auto it = mTemplatesById.find(id);
    return it == mTemplatesById.end() ? nullptr : it->second;
}

const std::string& ObjectTemplateManager::getWorkingFolderAndFile(const std::string& name) {
    const IObjectTemplate* objectTemplate = getTemplate(name);
    // Goes by the filed entry and not by getId(), since mTemplateFiles is keyed by the given id.
    const auto filed = findFiled(objectTemplate);
    if (!objectTemplate || filed == mTemplatesById.end())
        return kNoFile;
    auto it = mTemplateFiles.find(filed->first);
    return it == mTemplateFiles.end() ? kNoFile : it->second;
}

std::map<unsigned int, IObjectTemplate*>::iterator ObjectTemplateManager::findFiled(
    const IObjectTemplate* objectTemplate) {
    if (!objectTemplate)
        return mTemplatesById.end();
    // The template's present id is tried first, and the pointer check rules out an id that now
    // belongs to another. If a template filed under 3 now says 5, the lookup misses or meets a
    // different template, and the scan below finds it under 3.
    auto it = mTemplatesById.find(objectTemplate->getId());
    if (it != mTemplatesById.end() && it->second == objectTemplate)
        return it;
    return std::find_if(mTemplatesById.begin(), mTemplatesById.end(),
        [objectTemplate](const auto& entry) { return entry.second == objectTemplate; });
}

void ObjectTemplateManager::deleteAll() {
    TemplateList templates;
    // The references move to a local list, so the members are empty before the first template is
    // released, and a lookup made during a destructor finds nothing half deleted. Class names and
    // the id counter stay.
    templates.swap(mTemplateList);
    mTemplatesByName.clear();
    mTemplatesById.clear();
    mTemplateFiles.clear();
    mActiveObjectTemplate = nullptr;
    forgetPreCache(nullptr);
    // The material manager's cells hold plain template pointers and outlive the level.
    if (materialManager)
        materialManager->allTemplatesDeleted();
    // Objects made from a template hold references of their own; it goes when the last of them does.
    templates.clear();
}

void ObjectTemplateManager::deleteTemplate(const std::string& name) { deleteTemplate(getTemplate(name)); }

void ObjectTemplateManager::deleteTemplate(const IObjectTemplate* objectTemplate) {
    // Only the manager's own templates: it releases the reference it holds, and only once.
    auto it = std::find(mTemplateList.begin(), mTemplateList.end(), objectTemplate);
    // Until it is found here the pointer is only compared, not followed, so one that the manager
    // does not hold is ignored.
    if (!objectTemplate || it == mTemplateList.end())
        return;
    // The manager's reference goes once the template has left every table.
    SmartPtr<const IObjectTemplate> held = std::move(*it);
    // Needs the template alive for its name, as findFiled() does for its id; the held reference
    // sees to that.
    mTemplatesByName.remove(objectTemplate->getName(), objectTemplate);
    mTemplateList.erase(it);
    if (const auto filed = findFiled(objectTemplate); filed != mTemplatesById.end()) {
        // The file goes first, as erasing the entry ends the iterator that supplies the key.
        mTemplateFiles.erase(filed->first);
        mTemplatesById.erase(filed);
    }
    if (mActiveObjectTemplate == objectTemplate)
        mActiveObjectTemplate = nullptr;
    forgetPreCache(objectTemplate);
}

// A null object gives null; the given object itself can be the result.
IObject* ObjectTemplateManager::getObjectOfCIDAndInputId(IObject* object, unsigned int templateClassId, int inputId) {
    return findWithInputId(object, inputId, [templateClassId](IObject* candidate) {
        const IObjectTemplate* objectTemplate = candidate->getTemplate();
        return objectTemplate && objectTemplate->getClassID() == templateClassId;
    });
}

IObject* ObjectTemplateManager::getObjectOfIIDAndInputId(IObject* object, unsigned int iid, int inputId) {
    return findWithInputId(object, inputId, [iid](IObject* candidate) { return candidate->queryInterface(iid) != nullptr; });
}

// Appends, in creation order, plain pointers that hold no reference; they are good only while the
// templates live.
void ObjectTemplateManager::getAllUsedTemplates(std::vector<const IObjectTemplate*>& templates) {
    for (const IObjectTemplate* objectTemplate : mTemplateList)
        if (objectTemplate->getFlags() & TFTemplateHasBeenUsed)
            templates.push_back(objectTemplate);
}

// Picks the templates that ask for pre-caching and have not been used yet. The mask keeps both
// flags and the comparison demands the first alone: with both set, or neither, it fails and the
// template is skipped.
void ObjectTemplateManager::preCacheObjects() const {
    for (const IObjectTemplate* objectTemplate : mTemplateList)
        if ((objectTemplate->getFlags() & (TFPreCacheObject | TFTemplateHasBeenUsed)) == TFPreCacheObject)
            objectTemplate->preCache();
}

}  // namespace quor::tal2::world
