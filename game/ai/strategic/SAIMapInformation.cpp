// How one record adds to the map's back buffer, and how a square's status follows from its balance and
// the units the cycle counted there.
#include "game/ai/strategic/SAIMap.h"

#include "game/ai/api/InformationType.h"

#include <algorithm>

namespace quor::gw::ai::strategic {

namespace {

using SC = ai::StrategyCondition;

// Which way a record's temperature goes, and whose statistics it joins.
enum class Allegiance { None, Friendly, Hostile };

// The side-dependent nodes of the air, ground and naval kinds: fixed then mobile, friend then hostile.
struct KindNodes {
    TemperatureTreeNode friendFixed, friendMobile, hostileFixed, hostileMobile;
    // Anything but Friendly gets a hostile node, so callers must rule out None first, as sidedKind
    // does.
    TemperatureTreeNode pick(Allegiance side, bool mobile) const {
        if (side == Allegiance::Friendly)
            return mobile ? friendMobile : friendFixed;
        return mobile ? hostileMobile : hostileFixed;
    }
};

// The initialisers are positional and must keep the order of the fields in KindNodes.
constexpr KindNodes kAirNodes{TTNFriendAirFixed, TTNFriendAirMobile, TTNHostileAirFixed, TTNHostileAirMobile};
constexpr KindNodes kGroundNodes{TTNFriendGroundFixed, TTNFriendGroundMobile, TTNHostileGroundFixed,
    TTNHostileGroundMobile};
constexpr KindNodes kNavalNodes{TTNFriendNavalFixed, TTNFriendNavalMobile, TTNHostileNavalFixed, TTNHostileNavalMobile};

}  // namespace

// Finds the record's square, decides whose statistics and whose heat it joins, then adds one
// contribution per type bit. The rise of the square's top temperature is written back to the
// record.
void SAIMap::updateInformation(MapInformation& info, ISAI* sai, int buffer) {
    int x = 0, y = 0;
    // A position off the map leaves the record's mapTemperature as it was.
    if (buffer < 0 || buffer > 1 || !getSquareId(x, y, info.position))
        return;
    const int cell = x + y * mapDimensionX;
    SAIMapSquare& square = squares[buffer][cell];
    const TemperatureTreeModifiers& modifiers = *temperatureTreeModifiers;

    // Without a sai, or for a side that is neither friend nor enemy, this stays None and the
    // record adds to no strength, balance or state entry.
    Allegiance stats = Allegiance::None;
    if (sai && sai->isFriend(info.side))
        stats = Allegiance::Friendly;
    else if (sai && sai->isEnemy(info.side))
        stats = Allegiance::Hostile;
    Allegiance heat = stats;
    if (stats == Allegiance::None) {
        // An unsided record takes its heat from the status of the last finished cycle, since the
        // back buffer's statuses are not worked out until later. Owned gives friendly heat,
        // Unknown none, and Neutral or Hostile give hostile heat.
        const Status status = statusMap[currentBuffer]->at(x, y);
        heat = status == ai::StatusMap::Owned     ? Allegiance::Friendly
               : status == ai::StatusMap::Unknown ? Allegiance::None
                                                  : Allegiance::Hostile;
    }
    const bool sided = stats != Allegiance::None;
    // An occupied unit of a known side counts in full, the rest at three quarters: a temperature
    // of 8 then adds 6.
    const float f = sided && info.unitView && info.occupied ? 1.0f : 0.75f;

    float w[kMapBattleStrengths] = {};
    float sum = 0.0f;
    if (info.unitView)
        for (int k = 0; k < std::min(info.nBattleStrengths, kMapBattleStrengths); ++k) {
            // Negative strengths count as 0. Without a unit view w and sum stay 0, so the strength
            // entries below gain nothing.
            w[k] = std::max(info.battleStrengths[k], 0.0f);
            sum += w[k];
        }
    const float topBefore = square.getTemperature(TTNTop);

    // For None this points at the hostile entries and the sign is -1, so both may be used only
    // where sided holds.
    float* states = stats == Allegiance::Friendly ? friendlyStates[buffer] : hostileStates[buffer];
    const float balanceSign = stats == Allegiance::Friendly ? 1.0f : -1.0f;
    float& balance = balanceMap[buffer]->at(x, y);
    if (sided) {
        std::vector<int>& units =
            stats == Allegiance::Friendly ? progress.friendlyUnitCounts : progress.hostileUnitCounts;
        // The size check skips the count while the vectors are empty, as they are after MPFinish.
        if (info.unitView && cell < static_cast<int>(units.size()))
            ++units[cell];
        (stats == Allegiance::Friendly ? friendlyStrengthMap : hostileStrengthMap)[buffer]->at(x, y) += sum;
        // A product over the side's records: two at 0.5 turn 1 into 0.25. A start value of 0 would
        // stay 0, so the entry must be given a nonzero value before records are added.
        states[SC::SCSecurity] *= info.security;
        const int n = std::min(info.nStrategicStrengths, kMapStrategicStrengths);
        if (info.unitView && n > 0) {
            float strategic = 0.0f;
            for (int k = 0; k < n; ++k)
                strategic += info.strategicStrengths[k];
            // Adds this record's own mean, so the entry is a sum of means over records: strengths
            // 6 and 2 add 4 here, 6 to the attack entry and 2 to the defence entry.
            states[SC::SCAverageStrategicStrength] += strategic / static_cast<float>(n);
            states[SC::SCAttackStrategicStrength] += info.strategicStrengths[0];
            if (n > 1)
                states[SC::SCDefenceStrategicStrength] += info.strategicStrengths[1];
        }
    }

    const float security = info.security;
    const auto plain = [&](TemperatureTreeNode node) {
        square.addTemperature(modifiers, node, info.temperature * f, security);
    };
    // Unlike plain, this hands over the strengths and the factor separately and leaves the
    // record's own temperature out.
    const auto weighted = [&](TemperatureTreeNode node) { square.addTemperature(modifiers, node, w, f, security); };
    const auto sidedKind = [&](const KindNodes& nodes) {
        // With no heat direction there is no node to choose, so the kind adds no temperature.
        if (heat != Allegiance::None)
            weighted(nodes.pick(heat, info.mobileView));
    };
    // Airfield and transportation bits raise a state entry only for a mobile naval record; a fixed
    // airfield still adds its temperature.
    const bool navalMobile = info.mobileView && info.hasType(ITNaval);
    // Every set bit is handled, so a record of several types contributes several times: air with
    // ground moves the balance by 1 + 2 = 3.
    for (int bit = 0; bit < 32; ++bit) {
        if (!info.hasType(bit))
            continue;
        switch (bit) {
        case ITProduction:
            weighted(TTNProduction);
            break;
        case ITAmmunition:
            plain(TTNSuppliesAmmunition);
            break;
        case ITRepair:
            plain(TTNSuppliesRepair);
            break;
        case ITAir:
            sidedKind(kAirNodes);
            if (sided) {
                // Kinds weigh 1 for air, 2 for ground and 4 for naval, positive for friends. A
                // friendly air record and a hostile ground record on one square give 1 - 2 = -1.
                balance += balanceSign * 1.0f;
                // The same strength w[2] is added to both SCBomber and SCAntiTank.
                states[SC::SCBomber] += w[2];
                states[SC::SCAir] += sum;
                states[SC::SCAntiAir] += w[5];
                states[SC::SCAntiTank] += w[2];
            }
            break;
        case ITGround:
            sidedKind(kGroundNodes);
            if (sided) {
                balance += balanceSign * 2.0f;
                states[SC::SCAntiAir] += w[5];
                states[SC::SCAntiTank] += w[2];
                if (info.strengthType == CSTHeavyArmour)
                    states[SC::SCHeavyAttack] += w[2];
                // A speed equal to the threshold already counts as fast.
                if (info.mobileView && info.maxSpeed >= fastThreshold)
                    states[SC::SCFastAttack] += sum;
            }
            break;
        case ITNaval:
            sidedKind(kNavalNodes);
            if (sided) {
                balance += balanceSign * 4.0f;
                if (info.strengthType == CSTNavalArmour)
                    states[SC::SCHeavyNaval] += w[3];
                states[SC::SCNaval] += sum;
                states[SC::SCAntiAir] += w[5];
            }
            break;
        case ITControlpoint:
            weighted(TTNControlPoint);
            break;
        case ITRadar:
            plain(TTNRadar);
            break;
        case ITAirfield:
            plain(TTNAirfield);
            if (sided && navalMobile)
                states[SC::SCCarrier] += 1.0f;
            break;
        case ITTransportation:
            if (sided && navalMobile)
                states[SC::SCLCVP] += 1.0f;
            break;
        case ITArtillery:
            if (heat != Allegiance::None)
                weighted(heat == Allegiance::Friendly ? TTNFriendArtillery : TTNHostileArtillery);
            if (sided)
                states[SC::SCArtillery] += sum;
            break;
        case ITEditors:
            plain(TTNEditors);
            break;
        // Soldiers raise only the infantry entry; this bit adds no temperature.
        case ITSoldier:
            if (sided)
                states[SC::SCInfantry] += sum;
            break;
        case ITTargetTemperature:
            plain(heat == Allegiance::Friendly ? TTNFriendly : TTNHostile);
            break;
        default:
            break;
        }
    }
    // The difference isolates this record's share: a top of 3 before and 4.5 after gives 1.5. It
    // is taken before any smoothing.
    info.mapTemperature = square.getTemperature(TTNTop) - topBefore;
}

// A positive e favours friends, a negative one the enemy. An Owned or Hostile square without units
// cannot jump to the other side: Owned at e = -3 becomes Neutral in one cycle and Hostile in the
// next, if the balance holds.
ai::StatusMap::Status nextSquareStatus(ai::StatusMap::Status previous, float e, bool friendlyUnits, bool hostileUnits,
    ai::StatusMap::Status kept) {
    using S = ai::StatusMap;
    const bool units = friendlyUnits || hostileUnits;
    switch (previous) {
    case S::Owned:
        // An empty square needs a balance of at least 0.001 to stay Owned, so a residue of 0.0005
        // lets it fall to Neutral.
        if (!units)
            return e < 0.001f ? S::Neutral : S::Owned;
        // Units are present here, so no friendly ones means hostile ones are; a friendly unit
        // holds the square even at a negative balance.
        return e < 0.0f && !friendlyUnits ? S::Hostile : S::Owned;
    case S::Hostile:
        if (!units)
            return e > -0.001f ? S::Neutral : S::Hostile;
        // Some unit is present, so without hostile ones it is friendly and takes the square.
        if (e > 0.0f)
            return hostileUnits ? S::Hostile : S::Owned;
        return S::Hostile;
    case S::Neutral:
        // No unit is required to claim a neutral square; a positive balance is enough unless a
        // hostile unit stands there.
        if (e > 0.0f)
            return hostileUnits ? S::Neutral : S::Owned;
        if (e < 0.0f)
            return friendlyUnits ? S::Neutral : S::Hostile;
        return S::Neutral;
    default:
        // A previous status outside these three, such as Unknown, is not derived from the balance;
        // newStatus passes in what the back buffer already holds.
        return kept;
    }
}

// Mixes both buffers on purpose of order: the previous status comes from the last finished cycle,
// the balance and counts from the running one.
SAIMap::Status SAIMap::newStatus(int x, int y, int buffer) const {
    const size_t cell = static_cast<size_t>(x + y * mapDimensionX);
    // A cell beyond the vector counts as having no units, which covers empty counts.
    const auto counted = [cell](const std::vector<int>& counts) { return cell < counts.size() && counts[cell] > 0; };
    return nextSquareStatus(statusMap[currentBuffer]->at(x, y), balanceMap[buffer]->at(x, y),
        counted(progress.friendlyUnitCounts), counted(progress.hostileUnitCounts), statusMap[buffer]->at(x, y));
}

}  // namespace quor::gw::ai::strategic
