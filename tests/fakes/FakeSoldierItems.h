#pragma once
// The soldier's item slots and kit as items, kits and flags meet them: a carrier of the soldier's class
// (38035) that keeps items in numbered slots as its children and takes kits, logging each call, and an
// active kit part that logs being dropped with its kit.
#include "core/RefCounted.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeGameObjects.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/IItemContainer.h"
#include "world/api/ISoldierKit.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class ItemCarrier : public RefCountedExtends<SimpleObject, IItemContainerObject>, public ISoldierKit {
public:
    using RefCountedExtends::RefCountedExtends;
    ~ItemCarrier() override;

    // Slot -1 takes the carrier's first free slot from 1.
    bool addItem(IPlayerObject* item, int slot) override {
        log->push_back("carrier.addItem " + std::to_string(slot));
        if (slot == -1)
            for (slot = 1; slots.count(slot); ++slot) {
            }
        slots[slot] = item;
        addChild(item);
        return true;
    }
    IPlayerObject* removeItem(IPlayerObject* item) override {
        log->push_back("carrier.removeItem");
        for (auto it = slots.begin(); it != slots.end(); ++it)
            if (it->second == item) {
                slots.erase(it);
                removeChild(item);
                return item;
            }
        return nullptr;
    }
    IObject* getItem(int slot) override {
        auto found = slots.find(slot);
        return found == slots.end() ? nullptr : found->second;
    }
    bool pickupKit(IPlayerObject*) override {
        log->push_back("carrier.pickupKit");
        return true;
    }
    const std::vector<IPlayerObject*>& getActiveKitParts() override { return activeKitParts; }
    void debugAddWeapon(const std::string& name) override { log->push_back("carrier.debugAddWeapon " + name); }

    CallLog* log = nullptr;
    std::map<int, IPlayerObject*> slots;
    std::vector<IPlayerObject*> activeKitParts;
};

using ItemCarrierTemplate = TemplateOfClass<CID_GWSoldierTemplate, ItemCarrier>;

class DroppedKitPart : public SimpleObject, public IActiveKitPart {
public:
    using SimpleObject::SimpleObject;
    ~DroppedKitPart() override;
    void handleDrop() override { log->push_back("activeKitPart.handleDrop"); }
    CallLog* log = nullptr;
};

using DroppedKitPartTemplate = TemplateOfClass<CID_ActiveKitPartTemplate, DroppedKitPart>;

}  // namespace tarvos::test
