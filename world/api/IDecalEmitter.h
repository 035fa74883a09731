#pragma once
// Decal emitters: the effect part that leaves marks of an object on surfaces, as far as simple objects
// get one; and their manager, which the render setup makes once and holds.
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_IDecalEmitter = 50500;
inline constexpr unsigned int IID_IDecalManager = 50501;
inline constexpr unsigned int CID_DecalManager = 50503;

class IDecalEmitter : public IBase {
public:
    static constexpr unsigned int IID = IID_IDecalEmitter;

    // A mark at the position, facing along the normal, both in the owner's space.
    virtual void addDecal(const Vec3& position, const Vec3& normal, int kind) = 0;
    // The owner, not counted.
    virtual void setObject(IObject* owner) = 0;
    virtual IObject* getObject() = 0;

protected:
    ~IDecalEmitter() = default;
};

class IDecalManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IDecalManager;

    // A new emitter with one reference, or null.
    virtual IDecalEmitter* createEmitter() = 0;
    // Draws every emitter's marks and removes the ones that have aged out.
    virtual void draw(rend::IRenderView* view) = 0;

protected:
    ~IDecalManager() = default;
};

// Null while there is none.
extern IDecalManager* decalManager;

}  // namespace quor::tal2::world
