/*
 * Translates the game objects' enumerations to and from script words by table lookup. Types whose
 * values count from 0 use plain word lists, where a word's position is its value; the animation
 * flags and camera-shake triggers use explicit word and value pairs. The stream operators at the
 * end only choose a table, a fallback value and a matching rule, and shared helpers do the reading
 * and writing. The kit types live in another namespace but go through the same helpers.
 */
#include "world/game/GameObjectTypes.h"

#include "core/StringHelpers.h"

#include <iterator>
#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace quor::tal2::world {

namespace {

// The bare words of a type whose values count from 0, each read with the prefix or without.
struct PrefixedWords {
    // The span does not own its words, so a table must refer to an array that lives as long as it
    // does, as the namespace-scope arrays below do.
    const char* prefix;
    std::span<const char* const> words;
    bool digits;  // the value's decimal number reads too
};

// Leaves value alone when nothing matches. With the prefix "VC", both "Sea" and "VCSea" match at i
// = 1 and give 1.
bool findPrefixed(const PrefixedWords& table, const std::string& word, int& value) {
    for (std::size_t i = 0; i < table.words.size(); ++i) {
        const std::string bare = table.words[i];
        if (word == bare || word == table.prefix + bare || (table.digits && word == std::to_string(i))) {
            value = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// A type that always has a value: an unknown word (or none) gives noValue.
template <class E>
std::istream& readPrefixed(std::istream& in, E& value, const PrefixedWords& table, E noValue) {
    // With no word left to read, this stays empty and matches no entry, so the caller gets
    // noValue; only the extraction itself can then mark the stream as failed.
    std::string word;
    in >> word;
    int found = 0;
    value = findPrefixed(table, word, found) ? static_cast<E>(found) : noValue;
    return in;
}

// The range check keeps a none value from indexing past the table: VTNoType is 20 and the vehicle
// types have 20 words (0 to 19), so nothing is written.
std::ostream& writePrefixed(std::ostream& out, int value, const PrefixedWords& table) {
    if (value >= 0 && value < static_cast<int>(table.words.size()))
        out << table.prefix << table.words[value];
    return out;
}

// A type whose unknown value has no word: "Unknown" is no word of the type, so it reads back as that
// value, and a saved line never ends right after its command.
constexpr const char* kUnknownWord = "Unknown";
// ATUnknown is 7 and its table ends at 6, so it writes "Unknown". Any other value outside the
// table does the same and reads back as the type's unknown value, not as itself.
std::ostream& writePrefixedOrUnknown(std::ostream& out, int value, const PrefixedWords& table) {
    if (value >= 0 && value < static_cast<int>(table.words.size()))
        return out << table.prefix << table.words[value];
    return out << kUnknownWord;
}

// The words of a type that has no value for an unknown word.
struct WordValue {
    const char* word;
    int value;
};

// The value is assigned only on a match, so a caller's earlier value survives both an empty stream
// and an unknown word.
template <class E>
std::istream& readListed(std::istream& in, E& value, std::span<const WordValue> words, bool ignoreCase) {
    std::string word;
    if (!(in >> word))
        return in;
    for (const WordValue& entry : words) {
        if (ignoreCase ? equalsIgnoreCase(word, entry.word) : word == entry.word) {
            value = static_cast<E>(entry.value);
            return in;
        }
    }
    // Keeping the previous call's value would act on something the line never said.
    in.setstate(std::ios::failbit);
    return in;
}

// The order must follow the enumeration, since the position is the value: "Icon" stands at 2,
// which is ATIcon. A word inserted in the middle would shift the meaning of those after it.
constexpr const char* kAmmoTypes[] = {"None", "AmmoBar", "Icon", "IconAndStrengthBar", "IconAndReloadBar", "IconNoText",
    "IconAndHeatBar"};
constexpr const char* kAmmoBars[] = {"None", "AmmoBarOnly", "AmmoBarHeatBar", "AmmoBarReloadBar", "HeatBarOnly",
    "ReloadBarOnly", "IconOnly"};
constexpr const char* kCrossHairTypes[] = {"None", "Icon", "CrossHair"};
constexpr const char* kVehicleCategories[] = {"Land", "Sea", "Air"};
constexpr const char* kVehicleTypes[] = {"HeavyTank", "LightTank", "Artillery", "Apc", "ScoutCar", "Fighter",
    "DiveBomber", "Bomber", "AAGun", "StationaryMG", "Destroyer", "Battleship", "Carrier", "Submarine", "Lcvp",
    "DefGun", "LevelBomber", "ArmoredCar", "TankHunter", "ATGun"};
// These positions agree with the vehicle types only up to "DefGun" (15). "ATGun" is 18 here but 19
// there, so a value of one type cannot be cast to the other.
constexpr const char* kToolTipTypes[] = {"HeavyTank", "LightTank", "Artillery", "Apc", "ScoutCar", "Fighter",
    "DiveBomber", "Bomber", "AAGun", "StationaryMG", "Destroyer", "Battleship", "Carrier", "Submarine", "Lcvp",
    "DefGun", "BF110", "Mosquito", "ATGun", "ArmoredCar", "SturmGeschutz", "M3GMC", "AW52", "HO229", "T95",
    "SturmTiger", "FlakPanzer", "T34Calliope", "Goblin", "CommandoRaft", "C47", "LVT4", "HD42", "R75", "Schwimmwagen",
    "Natter", "Wasserfall", "RocketPack", "RadarTower", "PTBoat", "PTRaft", "Helicopter", "RocketPlatform",
    "Kettenkrad", "MunitionsPanzer", "M4A1", "SasWilly"};
// The none value must stay one past the last word. If the list grew without it, 47 would be
// written as a real tool tip's word.
static_assert(std::size(kToolTipTypes) == TTNoToolTip);

constexpr PrefixedWords kAmmoTypeWords{"AT", kAmmoTypes, false};
constexpr PrefixedWords kAmmoBarWords{"AB", kAmmoBars, false};
constexpr PrefixedWords kCrossHairWords{"CHT", kCrossHairTypes, false};
constexpr PrefixedWords kVehicleCategoryWords{"VC", kVehicleCategories, false};
constexpr PrefixedWords kVehicleTypeWords{"VT", kVehicleTypes, false};
constexpr PrefixedWords kToolTipWords{"TT", kToolTipTypes, false};

// One line per flag.
// clang-format off
constexpr WordValue kAsmFlagWords[] = {
    {"HideWeapon", AsmHideWeapon}, {"1", AsmHideWeapon},
    {"LockFreeLook", AsmLockFreeLook}, {"2", AsmLockFreeLook},
    {"IsSwimming", AsmIsSwimming}, {"Swimming", AsmIsSwimming}, {"3", AsmIsSwimming},
    {"IsClimbing", AsmIsClimbing}, {"Climbing", AsmIsClimbing}, {"4", AsmIsClimbing},
    {"IsCrouching", AsmIsCrouching}, {"Crouching", AsmIsCrouching}, {"5", AsmIsCrouching},
    {"IsLying", AsmIsLying}, {"Lying", AsmIsLying}, {"6", AsmIsLying},
    {"IsJumping", AsmIsJumping}, {"Jumping", AsmIsJumping}, {"7", AsmIsJumping},
};
// clang-format on

// Also the writer's words, for -1 to 3.
constexpr WordValue kCameraShakeWords[] = {
    {"CstNoShake", CstNoShake},
    {"CstExplosion", CstExplosion},
    {"CstMachinegun", CstMachinegun},
    {"CstHitShake", CstHitShake},
    {"CstDieShake", CstDieShake},
};

}  // namespace

std::istream& operator>>(std::istream& in, AmmoType& type) { return readPrefixed(in, type, kAmmoTypeWords, ATUnknown); }
std::istream& operator>>(std::istream& in, AmmoBar& bar) { return readPrefixed(in, bar, kAmmoBarWords, ABUnknown); }
std::istream& operator>>(std::istream& in, CrossHairType& type) {
    return readPrefixed(in, type, kCrossHairWords, CHTUnknown);
}
std::istream& operator>>(std::istream& in, VehicleCategory& category) {
    return readPrefixed(in, category, kVehicleCategoryWords, VCUnknown);
}
std::istream& operator>>(std::istream& in, VehicleType& type) {
    return readPrefixed(in, type, kVehicleTypeWords, VTNoType);
}
std::istream& operator>>(std::istream& in, ToolTipType& type) {
    return readPrefixed(in, type, kToolTipWords, TTNoToolTip);
}
std::istream& operator>>(std::istream& in, AsmFlags& flag) { return readListed(in, flag, kAsmFlagWords, false); }
// Case is ignored, but the table holds only the full words: "cstexplosion" reads as 0, while
// "Explosion" fails the stream.
std::istream& operator>>(std::istream& in, CameraShakeTriggers& trigger) {
    return readListed(in, trigger, kCameraShakeWords, true);
}

std::ostream& operator<<(std::ostream& out, AmmoType type) { return writePrefixedOrUnknown(out, type, kAmmoTypeWords); }
std::ostream& operator<<(std::ostream& out, AmmoBar bar) { return writePrefixedOrUnknown(out, bar, kAmmoBarWords); }
std::ostream& operator<<(std::ostream& out, CrossHairType type) {
    return writePrefixedOrUnknown(out, type, kCrossHairWords);
}
std::ostream& operator<<(std::ostream& out, VehicleCategory category) {
    return writePrefixedOrUnknown(out, category, kVehicleCategoryWords);
}
std::ostream& operator<<(std::ostream& out, ToolTipType type) {
    return writePrefixedOrUnknown(out, type, kToolTipWords);
}
std::ostream& operator<<(std::ostream& out, VehicleType type) { return writePrefixed(out, type, kVehicleTypeWords); }
// Several rows share a flag and the first one wins, so the "Is" forms must stay ahead of the short
// words and digits. 0x08 writes "IsSwimming"; a combination such as 0x28 equals no row.
std::ostream& operator<<(std::ostream& out, AsmFlags flag) {
    for (const WordValue& entry : kAsmFlagWords)
        if (entry.value == flag)
            return out << entry.word;
    return out;
}
// The loop does not stop at a match, so each trigger may have only one row; a second spelling
// would be written straight after the first.
std::ostream& operator<<(std::ostream& out, CameraShakeTriggers trigger) {
    for (const WordValue& entry : kCameraShakeWords)
        if (entry.value == trigger)
            out << entry.word;
    return out;
}

}  // namespace quor::tal2::world

namespace quor::gw {

namespace {

constexpr const char* kKitTypes[] = {"Scout", "Assault", "AT", "Medic", "Engineer", "RocketPack"};
// The only table that also takes digits: "3", "Medic" and "KTMedic" all read as KTMedic.
constexpr tal2::world::PrefixedWords kKitTypeWords{"KT", kKitTypes, true};

}  // namespace

// "6" is past the last word, so it is unknown like any other and ends as KTNoKit through the
// fallback.
std::istream& operator>>(std::istream& in, KitType& type) {
    return tal2::world::readPrefixed(in, type, kKitTypeWords, KTNoKit);
}
// KTNoKit has no word and writes nothing.
std::ostream& operator<<(std::ostream& out, KitType type) {
    return tal2::world::writePrefixed(out, type, kKitTypeWords);
}

}  // namespace quor::gw
