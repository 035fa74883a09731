/*
 * Turns a player's maps of template id to count into label and value rows ready for display. Shots
 * and hits are summed over the known templates, while destroyed vehicles are sorted into groups by
 * their template's type and category. shootingRows() ties these steps together and adds the
 * localised labels; the number and ratio helpers can also be used alone. No state is kept between
 * calls, but the template manager and the locale are read as globals.
 */
#include "game/menu/frontend/ShootingFigures.h"

#include "core/Locale.h"
#include "core/StringHelpers.h"
#include "game/menu/widgets/MenuVariables.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

#include <array>

namespace quor::gw::menu {

namespace {

// The groups of destroyed vehicles, in their order.
enum VehicleKind { Tanks, Airplanes, Support, Stationary, Carriers, Destroyers, Battleships, Submarines, KindCount };
// Indexed by VehicleKind, so a new group needs its key at the same position as its enumerator.
constexpr const char* kKindKeys[KindCount] = {"DEBRIEFING_TANKS_DESTROYED", "DEBRIEFING_AIRPLANES_DESTROYED",
    "DEBRIEFING_SUPPORT_VEHICLES_DESTROYED", "DEBRIEFING_STATIONARY_WEAPONS_DESTROYED", "DEBRIEFING_CARRIERS_DESTROYED",
    "DEBRIEFING_DESTROYERS_DESTROYED", "DEBRIEFING_BATTLESHIPS_DESTROYED", "DEBRIEFING_SUBMARINES_DESTROYED"};

// KindCount for a vehicle that counts nowhere.
int vehicleKind(const tal2::world::PlayerControlObjectTemplate& vehicle) {
    using namespace tal2::world;
    // Tank types are settled before the category is looked at, and the air category before the
    // other types. So a heavy tank counts as a tank in any category, while an air vehicle of type
    // VTArtillery counts as an airplane.
    switch (vehicle.mVehicleType) {
    case VTHeavyTank:
    case VTLightTank:
        return Tanks;
    default:
        break;
    }
    if (vehicle.mVehicleCategory == VCAir)
        return Airplanes;
    switch (vehicle.mVehicleType) {
    case VTApc:
    case VTLcvp:
    case VTScoutCar:
    case VTArtillery:
        return Support;
    case VTStationaryMG:
    case VTDefGun:
    case VTAAGun:
        return Stationary;
    case VTCarrier:
        return Carriers;
    case VTDestroyer:
        return Destroyers;
    case VTBattleship:
        return Battleships;
    case VTSubmarine:
        return Submarines;
    default:
        return KindCount;
    }
}

const tal2::world::IObjectTemplate* knownTemplate(unsigned int id) {
    return tal2::world::objectTemplateManager ? tal2::world::objectTemplateManager->getTemplate(id) : nullptr;
}

// Used for the shots and the hits alike, so both sides of the ratio leave out the same knives and
// unknown templates.
int sumShots(const GWPlayer::StatMap& counts) {
    int sum = 0;
    for (const auto& [id, count] : counts) {
        const tal2::world::IObjectTemplate* t = knownTemplate(id);
        if (t && t->getName() != "KnifeAllies" && t->getName() != "KnifeAxis")
            sum += count;
    }
    return sum;
}

}  // namespace

std::wstring numberText(int value) { return stringToWideString(tal2::formatString("%d", value)); }

// The ratio has no upper limit: 1 hit in 3 shots gives 33, and 3 hits in 2 shots give 150.
int hitRatio(int shots, int hits) {
    return shots == 0 ? 0 : static_cast<int>(static_cast<float>(hits) / static_cast<float>(shots) * 100.0f);
}

std::wstring ratioText(int ratio) { return stringToWideString(tal2::formatString("%d%c", ratio, '%')); }

std::vector<std::pair<std::wstring, std::wstring>> shootingRows(
    const GWPlayer::StatMap& firedMap, const GWPlayer::StatMap& hitsMap, const GWPlayer::StatMap& vehicles) {
    const int fired = sumShots(firedMap);
    const int hit = sumShots(hitsMap);
    std::array<int, KindCount> destroyed{};
    int total = 0;
    for (const auto& [id, count] : vehicles) {
        // The cast gives null for a missing template and for one that is not a vehicle, and both
        // then count as KindCount.
        const auto* vehicle = dynamic_cast<const tal2::world::PlayerControlObjectTemplate*>(knownTemplate(id));
        const int kind = vehicle ? vehicleKind(*vehicle) : KindCount;
        // This also guards the array, which has KindCount elements, so KindCount itself would
        // index past its end.
        if (kind == KindCount)
            continue;
        destroyed[kind] += count;
        // The total grows only together with a group, so it equals the sum of the group rows.
        total += count;
    }
    const auto lexicon = [](const char* key) { return tal2::locale.getWideLocale(key); };
    std::vector<std::pair<std::wstring, std::wstring>> rows = {
        {lexicon("DEBRIEFING_BULLETS_FIRED"), numberText(fired)}, {lexicon("DEBRIEFING_BULLETS_HIT"), numberText(hit)},
        {lexicon("DEBRIEFING_HIT_RATIO"), ratioText(hitRatio(fired, hit))}, {L"", L""},
        {lexicon("DEBRIEFING_OVERALL_VEHICLES_DESTROYED"), numberText(total)}, {L"", L""}};
    // With two tanks and one submarine destroyed, the total is 3 and the rows "2" and "1" follow
    // the six fixed rows, in the order of the enum.
    for (int kind = 0; kind < KindCount; ++kind)
        if (destroyed[kind] > 0)
            rows.emplace_back(lexicon(kKindKeys[kind]), numberText(destroyed[kind]));
    return rows;
}

}  // namespace quor::gw::menu
