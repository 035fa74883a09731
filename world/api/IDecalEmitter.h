#pragma once
// Decal emitters: the effect part that leaves marks of an object on surfaces, as far as simple objects
// get one; and their manager, which the render setup makes once and holds.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_IDecalEmitter = 50500;
inline constexpr unsigned int IID_IDecalManager = 50501;
inline constexpr unsigned int CID_DecalManager = 50503;

class IDecalEmitter : public IBase {
public:
    static constexpr unsigned int IID = IID_IDecalEmitter;

protected:
    ~IDecalEmitter() = default;
};

class IDecalManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IDecalManager;

    // A new emitter with one reference, or null.
    virtual IDecalEmitter* createEmitter() = 0;

protected:
    ~IDecalManager() = default;
};

// Null while there is none.
extern IDecalManager* decalManager;

}  // namespace quor::tal2::world
