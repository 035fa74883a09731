// The radio's tables: what each message number means (its kind, text key, sound or voice and hand sign) and
// the mouth shapes of the local messages in the five team languages.
#include "game/menu/hud/Radio.h"

#include "menu/api/RadioMessage.h"

#include <iterator>

namespace quor::gw::menu {

namespace {

// One row of the team table. It has no hand sign field, because radioMessageInfo answers -1 for
// that on every team message.
struct TeamRow {
    int message;
    const char* textKey;
    int sound;
};
// The numbers are found by scanning, so row order carries no meaning: 59 stands last although its
// sound 12 falls between those of 13 and 14. Kind follows from the table a number stands in, not
// from its key, so 55 to 58 are Team messages despite LOCAL in their keys. A number must not stand
// in both tables, since the team rows are searched first and would hide the local one.
constexpr TeamRow kTeamRows[] = {
    {1, "RADIO_ROGER", 0},
    {2, "RADIO_NEGATIVE", 1},
    {8, "RADIO_PICKUP", 6},
    {9, "RADIO_REINFORCEMENT", 7},
    {10, "RADIO_ANTITANK_SUPPORT", 8},
    {11, "RADIO_NAVAL_SUPPORT", 9},
    {12, "RADIO_AIR_SUPPORT", 10},
    {13, "RADIO_ARTILLERY_READY", 11},
    {14, "RADIO_APC_SUPPORT", 13},
    {15, "RADIO_ARMOR_SPOTTED", 14},
    {16, "RADIO_INFANTRY_SPOTTED", 15},
    {17, "RADIO_UNIT_SPOTTED", 16},
    {18, "RADIO_SHIP_SPOTTED", 17},
    {19, "RADIO_SUBMARINE_SPOTTED", 18},
    {20, "RADIO_AIRPLANE_SPOTTED", 19},
    {21, "RADIO_SCOUT_SPOTTED", 20},
    {55, "RADIO_LOCAL_GO_FOR_ENEMY_FLAG", 2},
    {56, "RADIO_LOCAL_PROTECT_FLAG", 3},
    {57, "RADIO_LOCAL_GET_FLAG_BACK", 5},
    {58, "RADIO_LOCAL_PROTECT_FLAGCARRIER", 4},
    {59, "RADIO_ARTILLERY_SUPPORT", 12},
};

// One row of the local table. The lipSync columns are addressed by position, so their order must
// agree with kLanguages and with the fixed column numbers of the five language functions below.
struct LocalRow {
    int message;
    const char* textKey;
    int voice;
    // -1 for no sign; 0 is a real sign, used by messages 36 and 38, so it cannot serve as "none".
    int handSign;
    // UsEnglish, English, Russian, German, Japanese.
    const char* lipSync[5];
};
// The numbers have gaps, for example 50, and a number in a gap finds no row. The same text key may
// serve both tables: 45 here and team message 55 share one text but have different sounds.
constexpr LocalRow kLocalRows[] = {
    {29, "RADIO_LOCAL_DEFENDING", 0, -1, {"i_eoimie", "ieoimie", "ieo_oime", "ieoi;mio-e", "ie;OOemi"}},
    {30, "RADIO_LOCAL_ATTACKING", 1, -1, {"iei", "ie_ie_", "ieo;io", "iEI", "oeOOIEIEM-"}},
    {31, "RADIO_LOCAL_ROGER", 3, 5, {"eoie", "oie", "ei", "Oie", "oe"}},
    {32, "RADIO_LOCAL_NEGATIVE", 2, 6, {"eie", "o", "ie", "ei", "ei"}},
    {36, "RADIO_LOCAL_WAIT", 4, 0, {"eie", "ie", "oeI", "EI__ieiooe;_", "EI"}},
    {37, "RADIO_LOCAL_FIRE", 19, -1, {"IEO", "IEO", "iEO", "IO--IO", "IMO"}},
    {38, "RADIO_LOCAL_HOLD_FIRE", 18, 0, {"O;ieo", "O;ieo", "EMIEO", "OMEIE", "EI"}},
    {39, "RADIO_LOCAL_FIRE_IN_HOLE", 9, 3, {"IE-OEIOOOOO;-", "IEOEIOOOOO;-", "IEOEIO", "IEO;-OEIO", "IEO;OI"}},
    {40, "RADIO_LOCAL_MEDIC", 20, 2, {"MIMI", "MIMI", "MIMI", "Eim_;i_om_iioie_", "EMI"}},
    {41, "RADIO_LOCAL_TAKE_COVER", 10, -1, {"IOMOE", "IMOE", "OEIEI", "IEMIO", "IEO"}},
    {42, "RADIO_LOCAL_BAIL_OUT", 12, -1, {"IEIO", "IEO", "EIMEIOEO", "IOEI", "ieO"}},
    {43, "RADIO_LOCAL_COVER_ME", 14, -1, {"IOE", "oe", "IEOE", "IEOE", "imO"}},
    {44, "RADIO_LOCAL_HOLD_POSITION", 15, 4, {"OE-I-OMIE", "oeiOMIE", "oeieMIo", "oeioMIE", "IMOEI"}},
    {45, "RADIO_LOCAL_GO_FOR_ENEMY_FLAG", 16, -1, {"oeomIE", "oemie", "imeieoe", "Omi_eimin", "IEO;OEI"}},
    {46, "RADIO_LOCAL_FALL_BACK", 17, -1, {"OEI", "OEI", "ioE", "IEOEE-", "IEO"}},
    {47, "RADIO_LOCAL_STICK_TOGETHER", 7, -1, {"ieoi", "ie_eoei", "ieo;miE", "IE-EOEIEII-", "IE-I"}},
    {48, "RADIO_LOCAL_FOLLOW_ME", 6, 1, {"EOME", "EOME", "EIMO", "EOME", "IEOE"}},
    {49, "RADIO_LOCAL_GO", 5, -1, {"EMO-EMO;EMO", "eo", "eiO", "ei_EO", "EOI"}},
    {51, "RADIO_LOCAL_GET_IN", 8, -1, {"ieoi", "im_eoieoe", "ieoi", "EOIOE", "IE-I"}},
    {52, "RADIO_LOCAL_CHECK_YOUR_SIX", 11, -1, {"IOMOE", "IEOEO;-IMOE", "IOMOE", "IOE", "IEO-"}},
    {53, "RADIO_LOCAL_ABANDON_SHIP", 13, -1, {"IEIO", "IEO", "IEIO", "IOEI", "ieO-"}},
    {54, "RADIO_LOCAL_NEED_REPAIRS", 21, -1, {"MIMI", "MIMI", "MIMI", "MIMI", "EMI-"}},
};

// The pointer leads into the constant table, so it stays valid for the whole run and nobody has to
// free it.
const LocalRow* localRow(int message) {
    for (const LocalRow& row : kLocalRows)
        if (row.message == message)
            return &row;
    return nullptr;
}

// The column is not checked, so callers must keep it within 0 to 4. Column 2 with message 31 gives
// the Russian entry of that row.
std::string lipSyncColumn(int column, int message) {
    const LocalRow* row = localRow(message);
    return row ? row->lipSync[column] : std::string();
}

}  // namespace

// Message 48 passes the control-point tests and the team rows, then yields Local with voice 6 and
// hand sign 1.
RadioMessageInfo radioMessageInfo(int message) {
    // The range test relies on the seven control-point numbers following one another without a
    // gap.
    if (message >= RMControlPoint1 && message <= RMControlPoint7)
        return {RadioMessageInfo::Team, nullptr, -1, -1};
    if (message == RMControlPointAuto)
        return {RadioMessageInfo::Team, nullptr, -1, -1};
    for (const TeamRow& row : kTeamRows)
        if (row.message == message)
            return {RadioMessageInfo::Team, row.textKey, row.sound, -1};
    if (const LocalRow* row = localRow(message))
        return {RadioMessageInfo::Local, row->textKey, row->voice, row->handSign};
    return {};
}

std::string getUsEnglishLipSync(int message) { return lipSyncColumn(0, message); }
std::string getEnglishLipSync(int message) { return lipSyncColumn(1, message); }
std::string getRussianLipSync(int message) { return lipSyncColumn(2, message); }
std::string getGermanLipSync(int message) { return lipSyncColumn(3, message); }
std::string getJapaneseLipSync(int message) { return lipSyncColumn(4, message); }

// The name must match exactly, including upper and lower case; its place in kLanguages is the
// column number.
std::string getLipSync(const std::string& language, int message) {
    static const char* const kLanguages[] = {"UsEnglish", "English", "Russian", "German", "Japanese"};
    for (std::size_t column = 0; column < std::size(kLanguages); ++column)
        if (language == kLanguages[column])
            return lipSyncColumn(static_cast<int>(column), message);
    return getUsEnglishLipSync(message);
}

}  // namespace quor::gw::menu
