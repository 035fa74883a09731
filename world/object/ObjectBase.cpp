/*
 * Does the work behind BObject: ObjectCore takes an object from its registration through init,
 * flag and component changes to its destruction, with the state split between IObject and
 * ObjectData. A move, a new name or a new geometry ends in updateFlags, which reduces the request
 * to the bits that change, tells the object manager, and then writes the flags. Each such call
 * also raises the change counts on which copies of position and radius rest. A list under a mutex
 * records the exact classes for which such copies may be taken.
 */
#include "world/object/ObjectBase.h"

#include "core/Debug.h"
#include "game/ai/api/IAIObject.h"
#include "geom/api/IGeometry.h"
#include "world/object/ComponentSlots.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectComponent.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IResponsePhysics.h"
#include "world/object/ObjectChanges.h"
#include "world/object/ObjectPools.h"
#include "world/object/ScriptText.h"

#include <mutex>
#include <sstream>
#include <vector>

namespace quor::tal2::world {

Mat4 identityTrans = Mat4::getIdentity();
std::atomic<std::uint64_t> objectChanges{1};

namespace {

struct PlacedByCore {
    std::mutex mutex;
    // Bare pointers are enough, since type_info objects live until the program ends.
    std::vector<const std::type_info*> types;
};

// Made on first use, so a class can be declared during static initialisation whatever the order of
// the source files.
PlacedByCore& placedByCore() {
    static PlacedByCore* classes = new PlacedByCore();  // lives until the program ends
    return *classes;
}

}  // namespace

bool isPlacedByCore(const IObject* object) {
    if (!object)
        return false;
    // IObject is polymorphic, so this is the type of the whole object; typeid would throw on a
    // null pointer, hence the test above.
    const std::type_info& type = typeid(*object);
    PlacedByCore& classes = placedByCore();
    std::lock_guard<std::mutex> lock(classes.mutex);
    for (const std::type_info* known : classes.types) {
        // Compared by value, not by address, because one class may have several type_info objects
        // when shared libraries are in play.
        if (*known == type)
            return true;
    }
    return false;
}

void addPlacedByCore(const std::type_info& type) {
    PlacedByCore& classes = placedByCore();
    std::lock_guard<std::mutex> lock(classes.mutex);
    // A type added twice only lengthens the list; the search stops at its first match.
    classes.types.push_back(&type);
}

namespace {

// Bits whose consequences updateFlags carries out, by step.
constexpr unsigned int kLeavesWorld = 0x29C39;  // immediateDestroy
// The bits of kLeavesWorld without 0x400 and 0x1.
constexpr unsigned int kDestructorClear = 0x29838;

// The object lets go of a part kept without a slot of its own.
void detachPart(IBase* part) {
    if (IBase* component = part ? part->queryInterface(IID_IObjectComponent) : nullptr)
        static_cast<IObjectComponent*>(component)->detachObject();
}

IObjectTemplate* mutableTemplate(const IObject& self) {
    // Templates learn that they were used.
    return const_cast<IObjectTemplate*>(self.mTemplate.get());
}

}  // namespace

// Because this is noexcept, a null block makes the new expression yield null without running a
// constructor, and createInstance tests for that.
void* ObjectData::operator new(std::size_t size) noexcept { return allocObjectBlock(size); }

void ObjectData::operator delete(void* p) noexcept { freeObjectBlock(p); }

// Runs inside BObject's constructor, so the derived part of the object does not exist yet when the
// manager receives the pointer. Virtual calls made on it during registration do not reach
// overrides in classes further down.
void ObjectCore::construct(IObject& self) {
    IObjectManagerForImpl* manager = getObjectManagerForImpl();
    if (!manager) {
        debugError() << "An object was made without an object manager; it has no id";
        return;
    }
    self.mId = manager->getNewID();
    manager->registerObject(&self);
}

// Runs from BObject's destructor, when the derived parts are already gone. The manager is told
// first, while the name, the parts and the template can still be read; only then are they given
// up.
void ObjectCore::destruct(IObject& self, ObjectData& data) {
    updateFlags(self, 0, kDestructorClear);
    if (IObjectManagerForImpl* manager = getObjectManagerForImpl()) {
        manager->unregisterObject(&self);
        manager->removeAlwaysVisibleObject(&self);
    }
    data.mName.clear();
    // A part may outlive the object if someone else holds a reference, so it is told to let go
    // before the map drops its own.
    for (auto& entry : data.mComponents)
        detachPart(entry.second.get());
    data.mComponents.clear();
    self.mNetworkable.reset();
    self.mResponsePhysics.reset();
    self.mPhysicsNode.reset();
    self.mGeometry.reset();
    self.mAIObject.reset();
    self.mTemplate.reset();
}

void ObjectCore::init(IObject& self, ObjectData& data) {
    data.mIsDestroyed = false;
    if (!self.mTemplate)
        return;
    // The first two template flags are negative: a template with no flags set yields an object
    // that is visible and in the grid.
    unsigned int templateFlags = self.mTemplate->getFlags();
    if (!(templateFlags & TFCreateInvisible))
        self.updateFlags(OFIsVisible, 0);
    if (!(templateFlags & TFCreateNotInGrid))
        self.updateFlags(OFIsInGrid, 0);
    if (!(templateFlags & TFCreateVisibleInEditor))
        self.updateFlags(OFIsVisibleInEditor, 0);
    mutableTemplate(self)->updateFlags(TFTemplateHasBeenUsed, 0);
}

// Disables the object and hands it to the manager; nothing is freed in this function. Once
// mIsDestroyed is set, further calls return at once until init clears it.
void ObjectCore::destroy(IObject& self, ObjectData& data) {
    if (data.mIsDestroyed)
        return;
    self.updateFlags(OFIsDisabled, 0);
    if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
        manager->destroyObject(&self);
    data.mIsDestroyed = true;
}

void ObjectCore::immediateDestroy(IObject& self) {
    // The reference to itself is dropped once: a second call would release somebody else's.
    if (!(self.mFlags & OFIsAlive))
        return;
    self.updateFlags(0, kLeavesWorld);
    if (IObjectManagerForImpl* manager = getObjectManagerForImpl())
        manager->removeAlwaysVisibleObject(&self);
    // This must stay the last step: the release may drop the final reference, after which self no
    // longer exists.
    self.internalRelease();
}

void ObjectCore::updateFlags(IObject& self, unsigned int set, unsigned int clear) {
    // Every move ends here, also one that sets no new flag; the count is raised again once the flags are
    // written, as the managers told below may look at the object in between.
    countChange(self);
    const unsigned int flags = self.mFlags;
    // Only bits that really change are kept. With flags 0x6, set 0x3 and clear 0x4, toSet is 0x1
    // and toClear is 0x4. A bit named in both arguments passes exactly one of the two masks and is
    // therefore flipped.
    unsigned int toSet = set & ~flags;
    unsigned int toClear = clear & flags;
    if (!toSet && !toClear)
        return;
    // OFAbsoluteIsMaster can be set through this function but not cleared; a request to clear it
    // is dropped silently.
    toClear &= ~OFAbsoluteIsMaster;
    // OFIsChanged is gained and lost together with OFIsDynamic. Testing it against flags first
    // keeps both masks to bits that really change.
    if ((toSet & OFIsDynamic) && !(flags & OFIsChanged))
        toSet |= OFIsChanged;
    if ((toClear & OFIsDynamic) && (flags & OFIsChanged))
        toClear |= OFIsChanged;

    // Without a manager the flags are still written, but the grid, update and name registrations
    // are skipped.
    IObjectManagerForImpl* manager = getObjectManagerForImpl();
    bool reenterGrid = false;
    if (manager) {
        if (((toSet | toClear) & OFIsDisabled) && (flags & OFIsRoot) && !(flags & OFIsDynamic))
            manager->refreshGridObject(&self);
        if (toSet & OFIsInGrid)
            manager->addObjectToGrid(&self);
        else if (toClear & OFIsInGrid)
            manager->removeObjectFromGrid(&self);
        if (toSet & OFHasUpdate)
            manager->addObjectToUpdate(&self);
        else if (toClear & OFHasUpdate)
            manager->removeObjectFromUpdate(&self);
        if (toSet & OFIsNamed)
            manager->addObjectToNameHash(&self);
        else if (toClear & OFIsNamed)
            manager->removeObjectFromNameHash(&self);
        // A change of collision moves the object to the other grid: out with the old flags, in with the new.
        if (((toSet | toClear) & OFHasCollision) && (self.mFlags & OFIsInGrid) && (self.mFlags & OFIsRoot)) {
            manager->removeObjectFromGrid(&self);
            reenterGrid = true;
        }
    }
    self.mFlags = (self.mFlags | toSet) & ~toClear;
    countChange(self);
    // No null test is needed, as reenterGrid becomes true only inside the branch that has a
    // manager.
    if (reenterGrid)
        manager->addObjectToGrid(&self);
}

void ObjectCore::setName(IObject& self, ObjectData& data, const std::string& name) {
    // Leave the name index under the old name, also when that name was empty.
    if (self.mFlags & OFIsNamed)
        self.updateFlags(0, OFIsNamed);
    data.mName = name;
    // Setting the bit anew is what enters the object under its new name. Had it not been cleared
    // above, updateFlags would find nothing to change and return before reaching the manager.
    self.updateFlags(OFIsNamed, 0);
}

// Ids with a member of their own in IObject go there, the others into the map. IID_IPhysicsNode is
// treated like any other map id unless physicsNodeSlot is true. The result is true on every path,
// so it says nothing about whether the part was stored.
bool ObjectCore::setComponent(IObject& self, ObjectData& data, unsigned int id, IBase* component,
    bool physicsNodeSlot) {
    if (component) {
        if (IBase* part = component->queryInterface(IID_IObjectComponent))
            static_cast<IObjectComponent*>(part)->setObject(&self);
    }
    switch (id) {
    case gw::ai::IID_IAIObject:
        setSlot(self.mAIObject, id, component);
        return true;
    case IID_INetworkable:
        setSlot(self.mNetworkable, id, component);
        return true;
    case IID_IResponsePhysics:
        setSlot(self.mResponsePhysics, id, component);
        return true;
    case geom::IID_IGeometry:
        setSlot(self.mGeometry, id, component);
        if (self.mGeometry)
            self.updateFlags(OFHasGeometry, 0);
        else
            self.updateFlags(0, OFHasGeometry);
        // Marks the cached radius stale, so that the next getBoundingRadius asks the new geometry.
        self.updateFlags(kRadiusChanged, 0);
        return true;
    case IID_IPhysicsNode:
        if (physicsNodeSlot) {
            setSlot(self.mPhysicsNode, id, component);
            return true;
        }
        break;
    default:
        break;
    }
    if (component)
        data.mComponents.try_emplace(id, addRefed(component));  // an id already present keeps its part
    else if (auto it = data.mComponents.find(id); it != data.mComponents.end()) {
        // Detaching comes first because the erase drops the map's reference, which may be the last
        // one.
        detachPart(it->second.get());
        data.mComponents.erase(it);
    }
    return true;
}

IBase* ObjectCore::queryComponent(IObject& self, ObjectData& data, unsigned int id, unsigned int iid,
    bool physicsNodeSlot) {
    IBase* occupant = nullptr;
    switch (id) {
    case gw::ai::IID_IAIObject:
        occupant = self.mAIObject;
        break;
    case IID_INetworkable:
        occupant = self.mNetworkable;
        break;
    case IID_IResponsePhysics:
        occupant = self.mResponsePhysics;
        break;
    case geom::IID_IGeometry:
        occupant = self.mGeometry;
        break;
    case IID_IPhysicsNode:
        if (physicsNodeSlot)
            occupant = self.mPhysicsNode;
        break;
    default:
        break;
    }
    // When iid equals the slot's own id, the occupant is returned directly without a query. An
    // empty slot falls through to the map, which is also where a physics node is found when it has
    // no slot.
    if (occupant)
        return iid == id ? occupant : occupant->queryInterface(iid);
    auto it = data.mComponents.find(id);
    if (it == data.mComponents.end() || !it->second)
        return nullptr;
    return it->second->queryInterface(iid);
}

float ObjectCore::getBoundingRadius(IObject& self, ObjectData& data) {
    // A disabled object reports zero but keeps its cached radius and dirty bit, so the real value
    // returns once it is enabled again.
    if (self.mFlags & OFIsDisabled)
        return 0.0f;
    if (!(self.mFlags & OFBoundingRadiusDirty))
        return data.mBoundingRadius;
    // Without a geometry the last cached radius stands, which is 0.01 for an object that never had
    // another.
    float radius = self.mGeometry ? self.mGeometry->getRadius() : data.mBoundingRadius;
    return storeBoundingRadius(self, data, radius);
}

float ObjectCore::storeBoundingRadius(IObject& self, ObjectData& data, float radius) {
    countChange(self);
    if (radius != data.mBoundingRadius) {
        data.mBoundingRadius = radius;
        self.updateFlags(kRadiusChanged, 0);
    }
    // Must follow the updateFlags call, since kRadiusChanged itself contains the dirty bit. Going
    // from 0.01 to 2.5 sets the dirty and changed bits, then clears only the dirty one, so the
    // change stays visible while the cache counts as fresh.
    self.mFlags &= ~OFBoundingRadiusDirty;
    return data.mBoundingRadius;
}

void ObjectCore::moved(IObject& self) { self.updateFlags(kMoved, 0); }

bool ObjectCore::makeScript(IObject& self, io::IStream* stream) {
    if (!stream)
        return false;
    if (!self.mTemplate) {
        debugError() << "An object without a template cannot be written as a script";
        return false;
    }
    std::ostringstream text;
    text << "Object.create ";
    writeScriptArg(text, self.mTemplate->getName());
    text << " \n";
    ScriptLines lines("Object");
    lines.addIf(!self.getName().empty(), "name", self.getName());
    lines.add("absolutePosition", self.getAbsolutePosition());
    const Vec3 rotation = scriptRotation(self.getAbsoluteTransformation());
    lines.addIf(rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f, "rotation", rotation);
    bool written = writeScriptText(stream, text.str() + lines.str());
    // The geometry is written even if the object's own text failed, because its makeScript stands
    // before the &&; the result is true only when both succeeded.
    if (self.mGeometry) {
        if (IBase* saveable = self.mGeometry->queryInterface(IID_IConsoleSaveable))
            written = static_cast<IConsoleSaveable*>(saveable)->makeScript(stream) && written;
    }
    return written;
}

void ObjectCore::updateComponents(IObject& self) {
    if (self.mGeometry)
        self.mGeometry->setTransformation(self.getAbsoluteTransformation());
}

void ObjectCore::reportNotComposite(const char* what) {
    debugError() << "TRIED TO " << what << " FOR A NON COMPOSITE OBJECT";
}

// Reached only by a class that does not override internalRelease; CountedObject does so with
// release. No reference is dropped here.
int ObjectCore::reportInternalRelease() {
    debugError() << "Should not have come here!!: the base internalRelease ran; an object class must override it";
    return 0;
}

}  // namespace quor::tal2::world
