#pragma once
// The process-wide class registry: modules register their classes (created by id or by name, names
// matched without regard to case) and their singletons (created in byte-wise name order into the
// modules' global pointers). Published through the global pointer classManager.
//
// How code reaches a service (one way only):
// - The owner declares its interface and the global slot (`extern IFoo* foo;`) in its area's api/
//   folder and defines the slot in that folder's Globals.cpp. Callers include the api header and test
//   the slot for null; nothing else (static instance members, maker pointers, facades) hands out a
//   service.
// - The owner's module names the slot in its singleton list (SingletonRegInfo); at start-up the class
//   registry creates the instance into it. Services that are no registry singletons are put in their
//   slot by the module or program that makes them.
// - Objects a service makes per use (sound objects, armours) come from that service
//   (materialManager->createArmor) or by class id from this registry (createInstance). Components
//   whose classes keep pools of their own (the physics nodes and responses) are constructed from
//   those pools by the code that attaches them, in the same library.
// - The modules start in the order of the module table, game/app/ModuleTable.cpp: the one list of the
//   engine's modules.
// - Tests put fakes (tests/fakes/Fake<Subsystem>.h) in the slots with tarvos::test::ScopedSlot
//   (tests/support/ScopedSlot.h), which restores the slot when it goes out of scope.
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2 {

inline constexpr unsigned int IID_IClassManager = 40004;

class IClassManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IClassManager;

    virtual void registerServer(IClassServer* server) = 0;
    virtual void unregisterServer(IClassServer* server) = 0;
    virtual void setDefaultClass(unsigned int iid, unsigned int classId) = 0;
    virtual bool getDefaultClass(unsigned int iid, unsigned int& classId) = 0;
    virtual bool getClassName(unsigned int classId, std::string& name) = 0;
    virtual bool getClassID(const std::string& name, unsigned int& classId) = 0;
    // The default class of iid.
    virtual IBase* createInstance(unsigned int iid, IBase* outer) = 0;
    virtual IBase* createInstance(unsigned int classId, unsigned int iid, IBase* outer) = 0;
    virtual IBase* createInstance(const std::string& className, unsigned int iid, IBase* outer) = 0;
    virtual bool setSingletonClass(const std::string& name, unsigned int classId) = 0;
    virtual bool getSingletonClass(const std::string& name, unsigned int& classId) = 0;
    virtual void initSingletons() = 0;

protected:
    virtual ~IClassManager() = default;
};

class ClassManager : public RefCounted<IClassManager> {
public:
    ClassManager();

    void registerServer(IClassServer* server) override;
    void unregisterServer(IClassServer* server) override;
    void setDefaultClass(unsigned int iid, unsigned int classId) override;
    bool getDefaultClass(unsigned int iid, unsigned int& classId) override;
    bool getClassName(unsigned int classId, std::string& name) override;
    bool getClassID(const std::string& name, unsigned int& classId) override;
    IBase* createInstance(unsigned int iid, IBase* outer) override;
    IBase* createInstance(unsigned int classId, unsigned int iid, IBase* outer) override;
    IBase* createInstance(const std::string& className, unsigned int iid, IBase* outer) override;
    bool setSingletonClass(const std::string& name, unsigned int classId) override;
    // Always false: the class of a singleton is not reported.
    bool getSingletonClass(const std::string& name, unsigned int& classId) override;
    void initSingletons() override;

protected:
    // Releases the servers (last registered first), then the singletons in descending name order.
    ~ClassManager() override;

private:
    struct ClassInfo {
        ClassFactory factory;
        unsigned int classId;
        std::string name;
        IClassServer* server;
    };
    struct SingletonInfo {
        SingletonSlot slot;
        unsigned int iid;
        unsigned int classId;
    };

    const ClassInfo* findClass(unsigned int classId) const;
    const ClassInfo* findClass(const std::string& name) const;
    void createSingleton(const SingletonInfo& singleton);

    std::vector<SmartPtr<IClassServer>> mServers;
    std::vector<ClassInfo> mClasses;
    std::map<unsigned int, unsigned int> mDefaultClasses;
    std::map<std::string, SingletonInfo> mSingletons;  // byte-wise name order
    bool mSingletonsCreated = false;
};

// The registry; created before any module registers and never released.
extern IClassManager* classManager;

}  // namespace quor::tal2
