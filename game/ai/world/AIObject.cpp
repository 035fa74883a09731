/*
 * Runs the parts of a bot object and the upkeep of its information records. create() picks one of
 * four classes from the template, addPlugIn() files the parts by kind, and init() starts them,
 * makes the own record and, for a primary, links the secondaries found in the object's tree.
 * Records sit in the information manager's table under handles: placeRecord() stores one,
 * attachViews() hangs the parts' views on it, and the drop functions undo this. The object owns
 * its parts, while the world object is a plain pointer that may be null.
 */
#include "game/ai/world/AIObject.h"

#include "game/ai/api/AITemplates.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/AIObjectCover.h"
#include "game/ai/world/AIObjectKinds.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/AIObjectPlugIn.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationGrids.h"
#include "game/ai/world/InformationManager.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IPlayerControlObject.h"

namespace quor::gw::ai {

using namespace quor::tal2;

// Indexed by part kind; the kinds marked here must match the views that dropLinkedViews() removes.
const unsigned char AIObject::m_plugInLinkVec[AIObject::kPlugInKinds] = {1, 1, 0, 0, 0, 0};

AIObject* AIObject::create(AITemplate* aiTemplate, int side, IObject* object) {
    if (!aiTemplate)
        return nullptr;
    AIObject* made = nullptr;
    if (aiTemplate->getSecondary())
        made = aiTemplate->getCommonKnowledge()
                   ? static_cast<AIObject*>(new AIObjectSecondaryShared(aiTemplate, side, object))
                   : new AIObjectSecondaryReal(aiTemplate, side, object);
    else
        made = aiTemplate->getCommonKnowledge()
                   ? static_cast<AIObject*>(new AIObjectPrimaryShared(aiTemplate, side, object))
                   : new AIObjectPrimaryReal(aiTemplate, side, object);
    return checkPointer(made);
}

AIObject::AIObject(AITemplate* aiTemplate, int side, IObject* object)
    : mSide(side), mTemplate(aiTemplate), mTemplateShare(addRefed(aiTemplate ? aiTemplate->getShare() : nullptr)),
      mObject(object), mPosition(0.0f, 0.0f, 0.0f) {}

AIObject::~AIObject() {
    for (AIObjectPlugIn*& part : mParts) {
        delete part;
        part = nullptr;
    }
}

const Pos3& AIObject::getPosition() {
    // Without a world object the last position read is returned, whereas getTransformation() falls
    // back to the identity.
    if (mObject)
        mPosition = mObject->getAbsolutePosition();
    return mPosition;
}

const Mat4& AIObject::getTransformation() {
    static const Mat4 identity(Mat4::getIdentity());
    return mObject ? mObject->getAbsoluteTransformation() : identity;
}

void AIObject::init() {
    for (AIObjectPlugIn* part : mParts)
        if (part)
            part->init();
    createOwnInformation();
    if (isPrimary() && mObject) {
        registerSecondaries(mObject->getSibling());
        registerSecondaries(mObject->getChild());
    }
}

void AIObject::registerSecondaries(IObject* from) {
    if (!from)
        return;
    if (AIObject* found = aiObjectOf(from)) {
        // Another primary ends the walk along this branch: its children and the siblings after it
        // are not visited from here.
        if (found->isPrimary())
            return;
        found->setPrimaryObject(this);
        registrateSecondaryPosition(found);
    }
    registerSecondaries(from->getSibling());
    registerSecondaries(from->getChild());
}

void AIObject::update() {
    for (AIObjectPlugIn* part : mParts)
        if (part)
            part->update();
}

void AIObject::positionChanged() {
    for (AIObjectPlugIn* part : mParts)
        if (part)
            part->positionChanged();
}

bool AIObject::isOfType(InformationType type) {
    // Types are bits, so 0x5 holds types 0 and 2. The range test comes first because shifting by
    // 32 or more is undefined.
    return mTemplate && type >= 0 && type < 32 && (static_cast<unsigned int>(mTemplate->getTypes()) >> type & 1u);
}

std::string AIObject::getName() const {
    const world::IObjectTemplate* objectTemplate = mObject ? mObject->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getName() : std::string();
}

std::string AIObject::getAIName() const { return mTemplate ? mTemplate->getName() : std::string(); }

float AIObject::getBoundingRadius() const { return mObject ? mObject->getBoundingRadius() : 0.0f; }

unsigned int AIObject::createInformation(int side) { return createInformation(aiGameTime(), side); }

unsigned int AIObject::getInformation(int side) {
    // 0xFFFFFFFF is also what placeRecord() takes as no handle held; 0 is the separate answer for
    // a full table.
    if (!isAISide(side))
        return 0xFFFFFFFFu;
    return createInformation(side);
}

int AIObject::getPlayerControlObjectId() const {
    auto* controlled =
        mObject ? static_cast<world::IPlayerControlObject*>(mObject->queryInterface(world::IID_IPlayerControlObject))
                : nullptr;
    return controlled ? controlled->getPcoId() : 0;
}

void AIObject::addPlugIn(AIObjectPlugIn* part) {
    if (!part)
        return;
    const int kind = part->getId();
    // Ownership passes in with the call, so a part that fits no slot is deleted here and the
    // caller must not use it afterwards.
    if (kind < 0 || kind >= kPlugInKinds) {
        delete part;
        return;
    }
    // Adding the part that already fills the slot must not delete it.
    if (mParts[kind] != part)
        delete mParts[kind];
    mParts[kind] = part;
}

bool AIObject::setPosition(const Pos3& position, int side) {
    // Another side is refused. mPosition is not written here and catches up at the next
    // getPosition().
    if (side != mSide || !mObject)
        return false;
    mObject->setAbsolutePosition(position);
    return true;
}

bool AIObject::setTransformation(const Mat4& transformation, int side) {
    if (side != mSide || !mObject)
        return false;
    mObject->setAbsoluteTransformation(transformation);
    return true;
}

unsigned int AIObject::getFlags() const { return mTemplate ? mTemplate->getPlugInMask() : 0u; }

// The record is taken over on each path, stored or deleted, so callers must go on through the
// returned handle and not the pointer. Without a manager the held handle comes back although
// nothing was stored.
unsigned int AIObject::placeRecord(unsigned int held, Information* record, bool reuseSlot) {
    InformationManager* manager = informationManagerImpl();
    if (!manager) {
        delete record;
        return held;
    }
    // When store() refuses the held slot, the record goes in under a new handle below.
    if (reuseSlot && held != 0xFFFFFFFFu && manager->store(held, record))
        return held;
    // A slot the old handle still reserves (its record gone) is given back rather than lost.
    if (!reuseSlot && held != 0xFFFFFFFFu && held != 0)
        manager->remove(held);
    const unsigned int handle = manager->insert(record);
    if (handle == 0)
        delete record;
    return handle;
}

// The record must already be in the table under this handle, since a part may look it up by handle
// while making its view, as the armament part does.
void AIObject::attachViews(Information* record, unsigned int handle, int side, bool real) {
    AIObject* primary = isPrimary() ? nullptr : getPrimaryObject();
    if (primary)
        primary->getInformation(side);
    for (int kind = 0; kind < kPlugInKinds; ++kind) {
        // A linked view reads the primary's part but belongs to this record, so it never outlives what it
        // points at.
        AIObjectPlugIn* part = isPrimary() || !isLinked(kind) ? mParts[kind]
                               : primary                      ? primary->mParts[kind]
                                                              : nullptr;
        // A secondary without a primary gets no linked views. A view the record refuses has no
        // other owner and is deleted here.
        InformationPlugIn* view = part ? part->createInformationPlugIn(handle, real) : nullptr;
        if (view && !record->addPlugIn(view))
            delete view;
    }
}

void AIObject::dropRecord(unsigned int handle) {
    InformationManager* manager = informationManagerImpl();
    Information* record = manager ? manager->lookUp(handle) : nullptr;
    if (!record)
        return;
    // Taken out of the table before the delete, so that no lookup by handle reaches a freed
    // record.
    manager->remove(handle);
    delete record;
}

void AIObject::dropLinkedViews(unsigned int handle) {
    // The linked views read the primary's parts, so they have to go before those parts do; the
    // record and its other views stay.
    Information* record = lookUpInformation(handle);
    if (!record)
        return;
    // Part kinds and view types differ in order: cover is part 0 and view 1, physical part 1 and view 0.
    record->removePlugIn(IPTCover);
    record->removePlugIn(IPTPhysical);
}

// The cast relies on addPlugIn() filing parts under their own getId(); an empty slot gives null.
IAICoverPortals* AIObject::getCoverPortals() { return static_cast<AIObjectCover*>(mParts[AIOFCover]); }

IAIObjectUnit* AIObject::getUnitPlugIn() { return static_cast<AIObjectUnit*>(mParts[AIOFUnit]); }

void AIObject::setUnitExitTimeUnset() {
    if (IAIObjectUnit* unit = getUnitPlugIn())
        unit->setTimeLastPlayerExited(-1000.0f);
}

AIObject* aiObjectOf(IObject* object) {
    IBase* part = object ? object->queryComponent(IID_IAIObject, IID_IAIObject) : nullptr;
    return part ? AIObject::of(static_cast<IAIObject*>(part)) : nullptr;
}

}  // namespace quor::gw::ai
