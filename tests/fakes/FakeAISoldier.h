#pragma once
// A soldier (its template of class 38035) as the bots' AI object and parts read it: a plain tree object with
// the pose, the camera position of each pose, the kit it carries (by object id) and the item in its hand that
// the test sets.
#include "world/api/GameObjectKinds.h"
#include "world/api/ISoldierBlast.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierWeapons.h"
#include "world/object/Object.h"
#include "world/template/TemplateKind.h"

#include <string>
#include <vector>

namespace tarvos::test {

class FakeAISoldier : public quor::tal2::world::CompositeObject,
                      public quor::tal2::world::ISoldierBlast,
                      public quor::tal2::world::ISoldierKit,
                      public quor::tal2::world::ISoldierWeapons {
public:
    using CompositeObject::CompositeObject;
    ~FakeAISoldier() override;

    int getPose() override { return pose; }
    float getDamageDampingFromActiveKitParts() override { return 1.0f; }
    void triggerFallingAnimation() override {}
    quor::tal2::Vec3 getPoseCameraPosition(int p) override {
        return p >= 0 && p < 3 ? cameras[p] : quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    }
    bool pickupKit(quor::tal2::world::IPlayerObject*) override { return false; }
    const std::vector<quor::tal2::world::IPlayerObject*>& getActiveKitParts() override { return kitParts; }
    void debugAddWeapon(const std::string&) override {}
    int getKitId() override { return kitId; }
    void calcRecoil() override {}
    void triggerFireAnimation() override {}
    void selectBestLoadedWeapon() override {}
    int getActiveItemIndex() override { return activeItem; }

    int pose = 0;
    quor::tal2::Vec3 cameras[3] = {};
    int kitId = -1;
    int activeItem = -1;
    std::vector<quor::tal2::world::IPlayerObject*> kitParts;
};

// The soldier template class, for a soldier the test holds by value.
struct FakeAISoldierTemplate
    : quor::tal2::world::TemplateKind<FakeAISoldierTemplate, FakeAISoldier, quor::tal2::world::CID_GWSoldierTemplate> {
    ~FakeAISoldierTemplate() override;
};

}  // namespace tarvos::test
