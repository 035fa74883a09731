#pragma once
// Reference holders. A holder owns one reference of the object it holds and releases it when it
// is destroyed or given another object, so no code calls release by hand on a happy path.
//
//   SmartItf<IMemoryPool, IID_IMemoryPool> pool;
//   if (pool.create(CID_MemoryPool)) pool->...;          // created through classManager
//   SmartPtr<Texture> texture(new Texture());             // adopts the creator's reference
#include "core/ClassManager.h"

#include <string>
#include <utility>

namespace quor::tal2 {

template <class T>
class SmartPtr {
public:
    SmartPtr() = default;
    // Adopts the reference the caller holds (for example the one a factory returned).
    explicit SmartPtr(T* adopted) : mPtr(adopted) {}
    SmartPtr(const SmartPtr& other) : mPtr(other.mPtr) {
        if (mPtr)
            mPtr->addRef();
    }
    SmartPtr(SmartPtr&& other) noexcept : mPtr(std::exchange(other.mPtr, nullptr)) {}
    SmartPtr& operator=(const SmartPtr& other) {
        // addRef first: the two may hold the same object.
        if (other.mPtr)
            other.mPtr->addRef();
        reset(other.mPtr);
        return *this;
    }
    SmartPtr& operator=(SmartPtr&& other) noexcept {
        if (this != &other)
            reset(std::exchange(other.mPtr, nullptr));
        return *this;
    }
    ~SmartPtr() {
        if (mPtr)
            mPtr->release();
    }

    // Releases the held object and adopts the caller's reference of another (or none).
    void reset(T* adopted = nullptr) {
        T* old = std::exchange(mPtr, adopted);
        if (old)
            old->release();
    }

    T* get() const { return mPtr; }
    T* operator->() const { return mPtr; }
    operator T*() const { return mPtr; }

protected:
    T* mPtr = nullptr;
};

// A holder of an interface with its id, which can create its object through the class registry.
template <class T, unsigned int IID>
class SmartItf : public SmartPtr<T> {
public:
    using SmartPtr<T>::SmartPtr;

    // The held object as interface iid2 (no reference added), or null when empty.
    IBase* query(unsigned int iid2) const { return this->mPtr ? this->mPtr->queryInterface(iid2) : nullptr; }

    // Releases the held object, then holds a new instance of the class (null when creation fails).
    bool create(unsigned int classId) {
        this->reset();
        this->mPtr = static_cast<T*>(classManager->createInstance(classId, IID, nullptr));
        return this->mPtr != nullptr;
    }
    bool create(const std::string& className) {
        this->reset();
        this->mPtr = static_cast<T*>(classManager->createInstance(className, IID, nullptr));
        return this->mPtr != nullptr;
    }
};

}  // namespace quor::tal2
