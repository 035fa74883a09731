// The wiring of a vehicle when its tree is complete: position ids, cameras, the positions map and the
// spawn points on the root; weapons, driven parts, the bots' part and the registration on every position.
#include "game/ai/api/IAIObject.h"
#include "game/api/GameTemplateKinds.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayerObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/game/vehicle/PlayerControlObject.h"
#include "world/object/ObjectSearch.h"
#include "world/physics/VehiclePartIds.h"
#include "world/template/CameraTemplate.h"
#include "world/template/PositionSearch.h"
#include "world/template/RotationalBundleTemplate.h"

#include <deque>
#include <list>

namespace quor::tal2::world {

namespace {

// The parts that take a position's input.
constexpr unsigned int kDrivenPartClasses[] = {CID_CameraTemplate, CID_WingTemplate, CID_EngineTemplate,
    CID_FloatingBundleTemplate, CID_RotationalBundleTemplate};

// 0 stands for no object or no template, so callers can compare the result without a null check.
unsigned int templateClassOf(const IObject* object) {
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getClassID() : 0;
}

// Visits root, then its tree level by level (first children and their next siblings). A visit answering
// false keeps the walk out of that object's subtree.
template <class Visit>
void breadthFirst(IObject* root, Visit visit) {
    // The queue starts with root alone, so root's own siblings are not visited.
    std::deque<IObject*> queue{root};
    while (!queue.empty()) {
        IObject* object = queue.front();
        queue.pop_front();
        if (!visit(object))
            continue;
        for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
            queue.push_back(child);
    }
}

}  // namespace

void PlayerControlObject::init() {
    Bundle::init();
    // Only the root wires the whole tree, and the order matters: the cameras and the positions map
    // are both keyed by position id, so the ids must be given out first. The steps after this
    // block run for every position and concern its own parts.
    if (!mParent) {
        numberPositions();
        wireCameras();
        collectPositionsAndSpawnPoints();
    }
    collectWeapons(this);
    collectPlayerInputObjects();
    if (mAIObject)
        mAIObject->init();
    if (objectManager)
        objectManager->addPco(this);
}

// Positions without an id take the smallest free ids, in breadth-first order.
void PlayerControlObject::numberPositions() {
    std::map<int, IPlayerControlObject*> numbered;
    std::list<IPlayerControlObject*> unnumbered;
    breadthFirst(this, [&](IObject* object) {
        if (IPlayerControlObject* position = asPosition(object)) {
            // -1 is the template's default and means that no id was given. If two positions carry
            // the same id, both keep it and the map holds the first one met.
            if (position->getPcoId() == -1)
                unnumbered.push_back(position);
            else
                numbered.emplace(position->getPcoId(), position);
        }
        return true;
    });
    // The candidate goes up on every pass, taken or not, so no id is handed out twice. With 0 and
    // 2 in use and two positions waiting, the first gets 1, then 2 is skipped and the second gets
    // 3.
    for (int candidate = 0; !unnumbered.empty(); ++candidate) {
        if (numbered.count(candidate))
            continue;
        IPlayerControlObject* position = unnumbered.front();
        unnumbered.pop_front();
        position->setPcoId(candidate);
        numbered.emplace(candidate, position);
    }
}

void PlayerControlObject::wireCameras() {
    std::map<int, IPlayerControlObject*> positions;
    findPlayerControlObjects(this, positions);
    // Each position's own camera container is handed over to be filled, together with the id the
    // position now has.
    for (const auto& [id, position] : positions)
        findCameras(getPlayerObject(position), id, position->getCameras());
}

void PlayerControlObject::collectPositionsAndSpawnPoints() {
    breadthFirst(this, [&](IObject* object) {
        // emplace keeps the first entry, so of two positions with the same id the one nearer the
        // root, or earlier on its level, is the one found in mPcos.
        if (IPlayerControlObject* position = asPosition(object))
            mPcos.emplace(position->getPcoId(), position);
        if (hasTemplateClass(object, gw::CID_GWSpawnPointTemplate))
            mSpawnPoints.push_back(object);
        return true;
    });
}

void PlayerControlObject::collectPlayerInputObjects() {
    breadthFirst(this, [&](IObject* object) {
        // This object is a position itself; without this test the last line of the visit would
        // answer false for it and end the walk at once.
        if (object == this)
            return true;
        const unsigned int classId = templateClassOf(object);
        for (unsigned int driven : kDrivenPartClasses) {
            if (classId == driven) {
                if (auto* part = dynamic_cast<IPlayerObject*>(object))
                    mPlayerInputObjects.push_back(part);
                // The walk goes on below a driven part, so a camera mounted on a rotating bundle
                // is collected too.
                return true;
            }
        }
        // A nested position's parts belong to that position.
        return asPosition(object) == nullptr;
    });
    // The ids are added in the order of the parts, so both lists match index by index when they
    // start out empty.
    for (IPlayerObject* part : mPlayerInputObjects)
        mInputObjectIds.push_back(part->mId);
}

// Clears the list first, so a repeated call does not double the weapons. The search starts at the
// children because internalCollect stops at a position and would return at once for this one.
void collectWeapons(IPlayerControlObject* position) {
    position->clearWeapons();
    IObject* object = getPlayerObject(position);
    for (ICompositeObject* child = object ? object->getChild() : nullptr; child; child = child->getSibling())
        internalCollect(position, child);
}

void internalCollect(IPlayerControlObject* position, IObject* object) {
    const IObjectTemplate* objectTemplate = object->getTemplate();
    const unsigned int classId = objectTemplate ? objectTemplate->getClassID() : 0;
    if (classId == CID_FireArmsTemplate || classId == CID_HandFireArmsTemplate ||
        classId == CID_FireArmsBundleTemplate) {
        // A weapon is not searched further: a bundle of fire arms counts as one weapon and the
        // arms inside it are not added separately.
        position->addWeapon(object);
        return;
    }
    // A nested position gathers its own weapons in its init, so the gunner's weapons do not end up
    // in the driver's list.
    if (object->queryInterface(IID_IPlayerControlObject))
        return;
    for (ICompositeObject* child = object->getChild(); child; child = child->getSibling())
        internalCollect(position, child);
}

}  // namespace quor::tal2::world
