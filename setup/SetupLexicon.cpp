/*
 * Answers two kinds of lookup: the setup tool's texts by key, and the official numbers of map and
 * weapon names. The texts come from a file that load hands to the held lexicon after confining its
 * name, and a failed lookup falls back to the key. The numbers come from two constant tables that
 * the constructor copies into maps. Each kind is reached through one shared object made at the
 * first call of its accessor, so a load changes the texts for all callers of excelLexicon.
 */
#include "setup/SetupLexicon.h"

#include "core/StringHelpers.h"
#include "io/api/GamePath.h"

namespace tarvos::setup {

SetupLexicon::SetupLexicon() : mLexicon(new quor::tal2::tool::ExcelLexicon()) {}

bool SetupLexicon::load(const std::string& fileName, const std::string& language) {
    const std::optional<quor::tal2::io::GamePath> path = quor::tal2::io::GamePath::confine(fileName);
    if (!path) {
        // A refused name also drops the texts of an earlier load, so a false result does not leave
        // the previous language in use.
        mLexicon->releaseData();
        return false;
    }
    return mLexicon->load(*path, language);
}

std::string SetupLexicon::text(const std::string& key) const {
    std::string text;
    // The lookup goes through the const ILexicon interface. When it fails, whatever it left in the
    // local string is discarded and the key is returned, so a missing entry shows up on screen as
    // its key.
    if (!static_cast<const quor::tal2::tool::ILexicon*>(mLexicon.get())->getString(key, text))
        return key;
    return text;
}

SetupLexicon& excelLexicon() {
    static SetupLexicon lexicon;
    return lexicon;
}

}  // namespace tarvos::setup

namespace quor::matchmaking {

namespace {

// One table row. A null name ends a table, and the loops test for it instead of a size, so each
// table must keep that last row.
struct Pair {
    const char* name;
    int id;
};

// Names here must be in lower case: translateMap lowers the name it is given before the search, so
// a row with a capital would not be found.
constexpr Pair map_trans[] = {{"atoll", 1}, {"coral_reef", 2}, {"jungleisle", 3}, {"black_sand", 4},
    {"steppe", 5}, {"frozen_city", 6}, {"capital_city", 7}, {"river_city", 8}, {"beachhead", 9},
    {"twin_bridges", 10}, {"hedgerows", 11}, {"winter_forest", 12}, {"desert_ridge", 13}, {"desert_line", 14},
    {"harbour_fort", 15}, {"dunes", 16}, {"sea_landing", 17}, {"gulf_bay", 18}, {"monastery", 19},
    {"hill_town", 20}, {"port_town", 21}, {"island_coast", 22}, {"mountain_lodge", 23}, {"foundry", 24},
    {"ice_plant", 25}, {"rocket_site", 26}, {"lowlands", 27}, {"mountain_line", 28}, {"airstrip", 29},
    {"gun_bunker", 30}, {"carrier_sea", 31}, {"proving_ground", 32}, {"channel_skies", 33},
    {"archipelago", 34}, {"old_city", 35}, {"desert_raid", 36}, {nullptr, 0}};

// Several names may share a number, as both knives do with 1, so a number cannot be turned back
// into one name. The last row's 94 is real data, kept as the end id; it is not the highest number,
// since the rows go up to 117.
constexpr Pair weapon_trans[] = {{"knifeallies", 1}, {"knifeaxis", 1}, {"colt", 5}, {"walterp38", 6},
    {"bar1918", 7}, {"sg44", 8}, {"dp", 9}, {"type99", 10}, {"thompson", 14}, {"mp18", 15}, {"mp40", 17},
    {"no4", 19}, {"k98", 20}, {"bazooka", 23}, {"panzershreck", 24}, {"grenadeallies", 25}, {"grenadeaxis", 26},
    {"landmine", 28}, {"exppack", 29}, {"no4bayonet", 2}, {"k98bayonet", 3}, {"breda", 11}, {"brenlmg", 12},
    {"rirez1:stengun", 16}, {"k98riflegrenade", 27}, {"gewehr43_zf4", 21}, {"commandoknife", 4},
    {"eliteknife", 4}, {"rirez2:stengun", 18}, {"shotgun", 22}, {"gewehr42", 13}, {"sherman", 31}, {"t34", 32},
    {"panzeriv", 33}, {"chi-ha", 34}, {"m10", 35}, {"t34-85", 36}, {"priest", 45}, {"katyusha", 46},
    {"wespe", 47}, {"willy", 49}, {"m3a1", 50}, {"kubelwagen", 51}, {"hanomag", 52}, {"enterprise", 55},
    {"shokaku", 57}, {"princeow", 59}, {"yamato", 60}, {"fletcher", 61}, {"gato", 63}, {"sub7c", 64},
    {"lcvp", 65}, {"hatsuzuki", 66}, {"b17", 71}, {"sbd", 75}, {"sbd-t", 75}, {"stuka", 76}, {"aichival", 77},
    {"aichival-t", 77}, {"corsair", 78}, {"bf109", 79}, {"mustang", 80}, {"zero", 81}, {"yak9", 82},
    {"spitfire", 83}, {"stationary_mg42", 89}, {"stationary_browning", 90}, {"aa_allies", 91}, {"flak_38", 91},
    {"m3gmc", 37}, {"m3grant", 38}, {"sturmgeschutz", 39}, {"m11-39", 40}, {"Sturmtiger", 43},
    {"Mosquito", 73}, {"bf110", 74}, {"itlcvp", 67}, {"wasserfallrocket", 48}, {"hd_xa42", 53}, {"r75", 54},
    {"aw52", 84}, {"ho229", 85}, {"goblin", 86}, {"natter", 87}, {"c47", 88}, {"lvt4", 68},
    {"schwimmwagen", 69}, {"raft", 70}, {"t95", 41}, {"sherman_t34", 42}, {"flakpanzer", 44}, {"at25", 92},
    {"pak40", 93}, {"ju88a", 72}, {"hornet", 56}, {"hiryu", 58}, {"no4sniper", 95}, {"k98sniper", 96},
    {"elco80", 97}, {"elco80raft", 98}, {"type38", 99}, {"type38raft", 100}, {"ho-ha", 101},
    {"blackmedal", 102}, {"fletcher2", 103}, {"hatsuzuki2", 104}, {"m1garand", 105}, {"type5", 106},
    {"lynx", 111}, {"sexton", 112}, {"kettenkrad", 113}, {"johnson", 115}, {"felixstowe_radartower", 110},
    {"clacton_radartower", 110}, {"east_harwick_radartower", 110}, {"west_harwick_radartower", 110},
    {"ilyushin", 114}, {"defgun", 116}, {"tiger", 117}, {nullptr, 94}};

}  // namespace

StatsIdentifiers::StatsIdentifiers() {
    // Declared outside the loop because the terminating row's id is read after it.
    const Pair* weapon = weapon_trans;
    for (; weapon->name; ++weapon)
        m_weapons[weapon->name] = weapon->id;
    m_weaponEndId = weapon->id;
    for (const Pair* map = map_trans; map->name; ++map)
        m_mapIds[map->name] = map->id;
}

// Works on a lowered copy: "Coral_Reef" becomes "coral_reef" and gives 2.
int StatsIdentifiers::translateMap(const std::string& name) const {
    std::string lower = name;
    quor::tal2::setLowerCase(lower);
    const auto found = m_mapIds.find(lower);
    return found == m_mapIds.end() ? -1 : found->second;
}

// Unlike map names, weapon names are matched with their case: "colt" gives 5, but "Colt" gives -1.
int StatsIdentifiers::weaponId(const std::string& name) const {
    const auto found = m_weapons.find(name);
    return found == m_weapons.end() ? -1 : found->second;
}

const StatsIdentifiers& statsIdents() {
    static const StatsIdentifiers identifiers;
    return identifiers;
}

}  // namespace quor::matchmaking
