/*
 * Each run moves a weapon switch forward from what the armament reports at that moment, and no
 * progress is stored between runs. The constructor settles whether the weapon exists and which
 * control bit stands for its select input. After that, execute finds the weapon again and either
 * presses select or, once the weapon is active, releases it and waits for readiness.
 */
#include "game/ai/plan/BAPAChangeWeapon.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/util/BotInput.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/IPIArmament.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAChangeWeapon::s_pool(sizeof(BAPAChangeWeapon), 10);

namespace {

using quor::tal2::io::PIAltFire;
using quor::tal2::io::PIFire;
using quor::tal2::io::PIReload;

IPIArmament* equipmentArmament(Bot* bot) {
    Information* equipment = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    return equipment ? static_cast<IPIArmament*>(equipment->getPlugIn(IPTArmament)) : nullptr;
}

// The weapon in the slot of the bot's equipment now, with its select input; null when there is none.
Weapon* equipmentWeaponAt(Bot* bot, int index, int& activation) {
    IPIArmament* armament = equipmentArmament(bot);
    // The cast of a null pointer gives null, so a missing bot, equipment, armament or weapon all
    // end in the one test below.
    auto* weapon = dynamic_cast<Weapon*>(armament ? armament->getWeapon(index) : nullptr);
    if (!weapon || !weapon->getTemplate())
        return nullptr;
    activation = weapon->getTemplate()->getWeaponActivate();
    return weapon;
}

void releaseFiringInputs(Bot* bot) {
    for (int input : {PIFire, PIAltFire, PIReload})
        setBotInput(bot, input, 0.0f);
}

}  // namespace

BAPAChangeWeapon::BAPAChangeWeapon(Bot* bot, int weaponIndex, int behaviourId)
    : BAPAction(behaviourId), mBot(bot), mWeaponIndex(weaponIndex) {
    int activation = -1;
    mUsable = equipmentWeaponAt(bot, weaponIndex, activation) != nullptr;
    // A select input beyond the mask presses nothing the mask could show.
    if (mUsable && activation >= 0 && activation < 64)
        controls = std::uint64_t(1) << activation;
}

bool BAPAChangeWeapon::execute(Bot* bot, bool& ok, bool& finished) {
    if (!bot)
        bot = mBot;
    int activation = -1;
    // mUsable is set only in the constructor, so a statement built without the weapon fails on
    // every run, even if the weapon turns up later.
    Weapon* weapon = mUsable ? equipmentWeaponAt(bot, mWeaponIndex, activation) : nullptr;
    if (!weapon) {
        ok = false;
        finished = true;
        return true;
    }
    ok = true;
    if (equipmentArmament(bot)->getActiveWeapon() != mWeaponIndex) {
        releaseFiringInputs(bot);
        setBotInput(bot, activation, 1.0f);
        finished = false;
        return true;
    }
    setBotInput(bot, activation, 0.0f);
    // This also lets go of a reload pressed on the previous run; it is pressed again below only
    // while the first magazine still counts 0.
    releaseFiringInputs(bot);
    finished = weapon->isReadyToFire();
    if (finished)
        return true;
    const std::vector<int> magazines = weapon->getMags();
    if (!magazines.empty() && magazines.front() == 0)
        setBotInput(bot, PIReload, 1.0f);
    return true;
}

}  // namespace quor::gw::ai
