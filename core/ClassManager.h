#pragma once
// The process-wide class registry: modules register their classes (created by id or by name, names
// matched without regard to case) and their singletons (created in byte-wise name order into the
// modules' global pointers). Published through the global pointer classManager.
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
