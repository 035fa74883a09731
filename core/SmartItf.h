#pragma once
// The reference holder of an interface with its id, which can create its object through the class
// registry (see SmartPtr for holding and sharing).
//
//   SmartItf<IMemoryPool, IID_IMemoryPool> pool;
//   if (pool.create(CID_MemoryPool)) pool->...;          // created through classManager
#include "core/ClassManager.h"
#include "core/SmartPtr.h"

#include <string>

namespace quor::tal2 {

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
