#pragma once
// The world object: everything that exists in the game world. The interface carries the data that
// the object manager, the grids and the inline accessors read directly; the operations are virtual.
#include "core/IBase.h"
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "game/ai/api/IAIObject.h"
#include "geom/api/IGeometry.h"
#include "io/api/InputFwd.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"

#include <cstdint>
#include <string>

namespace quor::gw::ai {
class IAIObject;
}
namespace quor::tal2::geom {
class IGeometry;
}

namespace quor::tal2::world {

class ICompositeObject;
class IObjectTemplate;
class IPhysicsNode;
class IPlayer;
class IResponsePhysics;
class INetworkable;
using geom::IGeometry;
using gw::ai::IAIObject;

inline constexpr unsigned int IID_IObject = 50040;
inline constexpr unsigned int CID_Object = 50041;

// The object flag word. Bits change through updateFlags, which carries out their consequences.
enum ObjectFlags : unsigned int {
    OFIsDisabled = 0x1,
    OFIsVisible = 0x2,
    OFIsDynamic = 0x8,
    OFInDynamicParent = 0x10,
    OFIsChanged = 0x20,
    OFIsVisibleInEditor = 0x40,
    OFHasDynamicShadow = 0x80,
    OFHasCollision = 0x200,
    OFIsAlive = 0x400,
    OFIsInGrid = 0x800,
    OFHasUpdate = 0x1000,
    OFHasVisualUpdate = 0x2000,
    OFHasFrameUpdate = 0x4000,
    OFIsNamed = 0x8000,
    OFAbsoluteIsMaster = 0x10000,
    OFIsInTweakMode = 0x20000,
    OFIsSaveable = 0x40000,
    OFBoundingRadiusDirty = 0x80000,
    OFTransformationDirty = 0x100000,
    OFBoundingRadiusChanged = 0x200000,
    OFHasMoved = 0x400000,
    OFHasGeometry = 0x800000,
    OFHasChildren = 0x1000000,
    OFIsRoot = 0x2000000,
    OFInDynamicCuller = 0x8000000,
};

inline constexpr unsigned int kInitialObjectFlags = OFIsRoot | OFBoundingRadiusDirty | OFAbsoluteIsMaster | OFIsAlive;

// Which update pass an object belongs to; 0 is the pass the game runs every simulation step.
enum UpdateFreqencyType : int {};

// Messages game code sends to objects; what a value means is up to the receiving class.
enum TemplateMessage : int {};

// The translation y that marks an empty mStoredTransformation.
inline constexpr float kNothingStored = 474711.0f;

class IObject : public IBase {
public:
    static constexpr unsigned int IID = IID_IObject;

    virtual void init() = 0;
    // Deferred destruction: the object manager destroys the object at the end of its pass.
    virtual void destroy() = 0;
    virtual void immediateDestroy() = 0;
    virtual bool isObjectDestroyed() = 0;
    // Attaches (or, with null, removes) the part under a component id; always true.
    virtual bool setComponent(unsigned int id, IBase* component) = 0;
    // The component under id seen as interface iid; no reference added.
    virtual IBase* queryComponent(unsigned int id, unsigned int iid) = 0;
    virtual void updateFlags(unsigned int set, unsigned int clear) = 0;
    virtual const std::string& getName() = 0;
    virtual void setName(const std::string& name) = 0;
    virtual Pos3 getAbsolutePosition() = 0;
    virtual void setAbsolutePosition(const Pos3& position) = 0;
    virtual const Mat4& getAbsoluteTransformation() = 0;
    virtual void setAbsoluteTransformation(const Mat4& transformation) = 0;
    virtual float getBoundingRadius() = 0;
    virtual void handleVisualUpdate(float timeStep, float distanceToCamera) = 0;
    virtual void handleFrameUpdate(float timeStep) = 0;
    virtual void handleUpdate(float timeStep, unsigned int pass) = 0;
    virtual bool handleCollision(IObject* other, const Vec3& relativeVelocity, const Vec3& second,
        const Vec3& contactPoint, int material, int otherMaterial) = 0;
    virtual void updateComponents() = 0;
    virtual unsigned int getUpdateFrequency() = 0;
    virtual UpdateFreqencyType getUpdateFrequencyType() = 0;
    virtual void setUpdateFrequencyType(UpdateFreqencyType type) = 0;
    virtual Vec3 getRelativePosition() = 0;
    virtual void setRelativePosition(const Vec3& position) = 0;
    virtual const Mat4& getRelativeTransformation() = 0;
    virtual void setRelativeTransformation(const Mat4& transformation) = 0;
    // The tree; plain objects have none and report the attempt.
    virtual ICompositeObject* getChild() = 0;
    virtual void addChild(ICompositeObject* child) = 0;
    virtual void removeChild(ICompositeObject* child) = 0;
    virtual void addSibling(ICompositeObject* sibling) = 0;
    virtual void removeSibling(ICompositeObject* sibling) = 0;
    virtual void setParent(ICompositeObject* parent) = 0;
    virtual void resetCachedRootParents() = 0;
    virtual void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) = 0;
    virtual void handleMessage(TemplateMessage message, IPlayer* sender) = 0;
    virtual signed char getInputId() = 0;
    virtual void setInputId(signed char id) = 0;
    virtual signed char getChildId() = 0;
    virtual void setChildId(signed char id) = 0;
    virtual bool makeScript(io::IStream* stream) = 0;
    // Drops the reference the object holds on itself.
    virtual int internalRelease() = 0;
    // The object itself or a part it owns as the game-object interface of the tag (partTag in
    // ObjectKindCast.h); null for interfaces the object lists no answer for.
    virtual void* answeringPart(const void* /*interfaceTag*/) { return nullptr; }

    unsigned int getFlags() const { return mFlags; }
    const IObjectTemplate* getTemplate() const { return mTemplate; }
    IGeometry* getGeometry() const { return mGeometry; }
    IPhysicsNode* getPhysicsNode() const { return mPhysicsNode; }
    ICompositeObject* getParent() const { return mParent; }
    ICompositeObject* getSibling() const { return mSibling; }

    unsigned int mFlags = kInitialObjectFlags;
    // Raised by the object core at every step that can change what its getAbsoluteTransformation and
    // getBoundingRadius return, so a copy of the two taken at the same count is still true.
    std::uint32_t mChangeCount = 0;
    // Owned by the renderer's frame bookkeeping.
    Mat4 mStoredTransformation;
    unsigned int mId = 0;
    // Templates count the objects made from them.
    SmartPtr<const IObjectTemplate> mTemplate;
    ICompositeObject* mParent = nullptr;
    ICompositeObject* mSibling = nullptr;
    // The component slots.
    SmartPtr<IAIObject> mAIObject;
    SmartPtr<IGeometry> mGeometry;
    SmartPtr<IPhysicsNode> mPhysicsNode;
    SmartPtr<IResponsePhysics> mResponsePhysics;
    SmartPtr<INetworkable> mNetworkable;
    // The address of the object's entry in a culler (0: none); only the object manager uses it.
    std::uintptr_t mCullerHandle = 0;

protected:
    IObject() { mStoredTransformation(3, 1) = kNothingStored; }
    virtual ~IObject() = default;
};

}  // namespace quor::tal2::world
