/*
 * Keeps the classes and singletons that servers register and creates instances of them on request.
 * registerServer copies each server's lists into the registry; the createInstance forms all end in
 * a factory found by class id or by name, the interface form going through the default class
 * first. Singletons are only recorded until initSingletons creates them into their slots; after
 * that, setSingletonClass replaces an instance at once. Servers therefore have to be registered
 * before initSingletons for their singletons to be created by it.
 */
#include "core/ClassManager.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

#include <algorithm>

namespace quor::tal2 {

IClassManager* classManager = new ClassManager();

ClassManager::ClassManager() = default;

ClassManager::~ClassManager() {
    // The servers go last registered first.
    while (!mServers.empty())
        mServers.pop_back();
    for (auto it = mSingletons.rbegin(); it != mSingletons.rend(); ++it) {
        if (IBase* instance = it->second.slot.get()) {
            instance->release();
            // The slot is emptied too, so the module's global pointer reads null afterwards.
            it->second.slot.set(nullptr);
        }
    }
}

void ClassManager::registerServer(IClassServer* server) {
    if (!server)
        return;
    mServers.emplace_back().share(server);

    std::vector<ClassRegInfo> classes;
    server->getClassList(classes);
    for (const ClassRegInfo& info : classes) {
        // Looked up while mClasses grows, so a duplicate within one server's list is caught too.
        // The first class keeps its place: after "Foo" with id 7, a "foo" with id 8 is refused.
        bool idTaken = findClass(info.classId) != nullptr;
        bool nameTaken = findClass(info.name) != nullptr;
        if (idTaken)
            debugError() << "Duplicate registration of class id " << info.classId;
        if (nameTaken)
            debugError() << "Duplicate registration of class name \"" << info.name << "\"";
        if (!idTaken && !nameTaken)
            mClasses.push_back({info.factory, info.classId, info.name, server});
    }

    std::vector<SingletonRegInfo> singletons;
    server->getSingletonList(singletons);
    for (const SingletonRegInfo& info : singletons) {
        if (mSingletons.count(info.name))
            debugError() << "Singleton \"" << info.name << "\" allready exists in another module!";
        // Here the last one wins, unlike the classes above: the new slot, interface and class
        // replace the recorded ones.
        mSingletons.insert_or_assign(info.name, SingletonInfo{info.slot, info.iid, info.classId});
    }
}

// Gives up the registry's hold on the server only; its classes, defaults and singletons stay
// registered.
void ClassManager::unregisterServer(IClassServer* server) {
    auto it = std::find(mServers.begin(), mServers.end(), server);
    if (it != mServers.end())
        mServers.erase(it);
}

void ClassManager::setDefaultClass(unsigned int iid, unsigned int classId) { mDefaultClasses[iid] = classId; }

bool ClassManager::getDefaultClass(unsigned int iid, unsigned int& classId) {
    auto it = mDefaultClasses.find(iid);
    if (it == mDefaultClasses.end())
        return false;
    classId = it->second;
    return true;
}

bool ClassManager::getClassName(unsigned int classId, std::string& name) {
    const ClassInfo* info = findClass(classId);
    if (!info)
        return false;
    name = info->name;
    return true;
}

bool ClassManager::getClassID(const std::string& name, unsigned int& classId) {
    const ClassInfo* info = findClass(name);
    if (!info)
        return false;
    classId = info->classId;
    return true;
}

IBase* ClassManager::createInstance(unsigned int iid, IBase* outer) {
    unsigned int classId;
    if (!getDefaultClass(iid, classId))
        return nullptr;
    return createInstance(classId, iid, outer);
}

IBase* ClassManager::createInstance(unsigned int classId, unsigned int iid, IBase* outer) {
    const ClassInfo* info = findClass(classId);
    return info ? info->factory(iid, outer) : nullptr;
}

IBase* ClassManager::createInstance(const std::string& className, unsigned int iid, IBase* outer) {
    const ClassInfo* info = findClass(className);
    return info ? info->factory(iid, outer) : nullptr;
}

bool ClassManager::setSingletonClass(const std::string& name, unsigned int classId) {
    auto it = mSingletons.find(name);
    if (it == mSingletons.end())
        return false;
    it->second.classId = classId;
    if (mSingletonsCreated)
        createSingleton(it->second);
    return true;
}

bool ClassManager::getSingletonClass(const std::string&, unsigned int&) { return false; }

void ClassManager::initSingletons() {
    for (auto& [name, singleton] : mSingletons)
        createSingleton(singleton);
    // Set after the loop, so a setSingletonClass call from a constructor during it only changes
    // the record. That counts for names still to come, not for those already created.
    mSingletonsCreated = true;
}

const ClassManager::ClassInfo* ClassManager::findClass(unsigned int classId) const {
    for (const ClassInfo& info : mClasses)
        if (info.classId == classId)
            return &info;
    return nullptr;
}

const ClassManager::ClassInfo* ClassManager::findClass(const std::string& name) const {
    for (const ClassInfo& info : mClasses)
        if (equalsIgnoreCase(info.name, name))
            return &info;
    return nullptr;
}

void ClassManager::createSingleton(const SingletonInfo& singleton) {
    // The new instance is built and stored before the old one loses the registry's reference, so the
    // global never points at freed memory, not even while either of them runs its constructor or
    // destructor.
    IBase* old = singleton.slot.get();
    // A class id that is not registered gives null here, and the old instance is still replaced
    // and released.
    singleton.slot.set(createInstance(singleton.classId, singleton.iid, nullptr));
    if (old)
        old->release();
}

}  // namespace quor::tal2
