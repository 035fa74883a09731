#pragma once
// Makes a bot select one of the weapons of its current soldier or vehicle: it presses the weapon's select
// input until the weapon is active, then releases it and, while the weapon is not ready, reloads an empty
// magazine; it finishes once the active weapon is ready to fire. It writes the bot's input itself.
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPAChangeWeapon : public BAPAction {
public:
    // The controls are the weapon's select input. Without the equipment, its armament or the weapon now, the
    // statement has no controls and fails when run.
    BAPAChangeWeapon(Bot* bot, int weaponIndex, int behaviourId);

    // The weapon is looked up again each run, since the weapon object may be gone; without it (or the
    // equipment) ok false, finished true.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTChangeWeapon; }
    bool hasDefault() override { return true; }

    int getWeaponIndex() const { return mWeaponIndex; }

    TARVOS_AI_POOLED;

private:
    Bot* mBot;
    int mWeaponIndex;
    bool mUsable;
};

}  // namespace quor::gw::ai
