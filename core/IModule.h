#pragma once
// Class servers and modules: what a module offers the class registry (its creatable classes and the
// singletons it wants created into its globals), and the module's start-up and shut-down.
#include "core/IBase.h"

#include <string>
#include <type_traits>
#include <vector>

namespace quor::tal2 {

inline constexpr unsigned int IID_IModule = 40000;
inline constexpr unsigned int IID_IClassServer = 40003;

// Creates an instance and returns it as interface iid; null for a non-null outer or a missing interface.
using ClassFactory = IBase* (*)(unsigned int iid, IBase* outer);

struct ClassRegInfo {
    ClassRegInfo(unsigned int classId, std::string name, ClassFactory factory)
        : classId(classId), name(std::move(name)), factory(factory) {}

    unsigned int classId;
    std::string name;  // dotted class name, e.g. "quor.tal2.MemoryPool.Standard"
    ClassFactory factory;
};

// Where a singleton is stored: the owning module's global pointer of the singleton's interface type.
// The pointer is kept with its type, so storing converts the created interface to it exactly.
class SingletonSlot {
public:
    template <class T>
    explicit SingletonSlot(T** global) : mAddress(global), mGet(&get<T>), mSet(&set<T>) {
        static_assert(std::is_base_of_v<IBase, T>, "a singleton global points to an interface");
    }

    IBase* get() const { return mGet(mAddress); }
    // value is the result of createInstance for the singleton's interface (or null).
    void set(IBase* value) const { mSet(mAddress, value); }
    const void* address() const { return mAddress; }

private:
    template <class T>
    static IBase* get(void* address) {
        return *static_cast<T**>(address);
    }
    template <class T>
    static void set(void* address, IBase* value) {
        *static_cast<T**>(address) = static_cast<T*>(value);
    }

    void* mAddress;
    IBase* (*mGet)(void*);
    void (*mSet)(void*, IBase*);
};

struct SingletonRegInfo {
    template <class T>
    SingletonRegInfo(std::string name, T** slot, unsigned int iid, unsigned int classId)
        : name(std::move(name)), slot(slot), iid(iid), classId(classId) {}

    std::string name;
    SingletonSlot slot;
    unsigned int iid;      // interface under which the instance is stored
    unsigned int classId;  // class created by default
};

class IClassServer : public IBase {
public:
    static constexpr unsigned int IID = IID_IClassServer;

    // Append one record per class / singleton.
    virtual void getClassList(std::vector<ClassRegInfo>& classes) = 0;
    virtual void getSingletonList(std::vector<SingletonRegInfo>& singletons) = 0;

protected:
    ~IClassServer() = default;
};

class IModule : public IClassServer {
public:
    static constexpr unsigned int IID = IID_IModule;
    using BaseInterface = IClassServer;

    // Registers the module's console objects and does its start-up work.
    virtual bool init() = 0;
    // Undoes init at shut-down.
    virtual bool close() = 0;

protected:
    ~IModule() = default;
};

// The factory every class follows: no aggregation (a non-null outer gives null), a new object with
// one reference, returned as interface iid; an object without that interface is destroyed again.
template <class T>
IBase* standardFactory(unsigned int iid, IBase* outer) {
    if (outer)
        return nullptr;
    T* object = new T();
    IBase* result = object->queryInterface(iid);
    if (!result)
        object->release();
    return result;
}

}  // namespace quor::tal2
