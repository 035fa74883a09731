/*
 * Holds the player records in a doubly linked list that the table owns, and turns a column and a
 * row into the text of one cell. Both getString forms walk the list to a record, or to null when
 * no record matches, and pass it to cellText. That formats names and numbers itself and asks the
 * static picture functions for file names. Those functions check their input against their own
 * tables and answer kEmptyMedal outside them, so a picture column gives a file name even without a
 * record.
 */
#include "game/menu/widgets/GwPlayerInfoData.h"

#include <iterator>

#include "core/StringHelpers.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwPlayerInfoData, Data, "quor::vyne::GwPlayerInfoData")
VYNE_DEFINE_CLASS(GwPlayerInfoNode, Node, "quor::vyne::GwPlayerInfoNode")

GwPlayerInfoData::~GwPlayerInfoData() {
    // Each pass removes the head, because the search by name meets the first record at once, even
    // when names repeat. The name is copied since removePlayer takes it by reference and deletes
    // the record that holds the original.
    while (mFirst) {
        const std::string name = mFirst->name;
        removePlayer(name);
    }
}

void GwPlayerInfoData::appendPlayer(const PlayerInfo& record) {
    auto* added = new PlayerInfo(record);
    // The copy brought the links of the source record along, so both are overwritten before the
    // record joins the list. In an empty list mLast is null and the record becomes the first as
    // well as the last.
    added->next = nullptr;
    added->previous = mLast;
    (mLast ? mLast->next : mFirst) = added;
    mLast = added;
    ++mCount;
}

void GwPlayerInfoData::removePlayer(const std::string& name) {
    PlayerInfo* record = mFirst;
    while (record && record->name != name)
        record = record->next;
    // An unknown name leaves the list and the count as they were. Otherwise the neighbours are
    // joined around the record, with mFirst or mLast standing in for a missing neighbour, so
    // removing the sole record leaves both null.
    if (!record)
        return;
    (record->previous ? record->previous->next : mFirst) = record->next;
    (record->next ? record->next->previous : mLast) = record->previous;
    --mCount;
    delete record;
}

// A row past the end leaves the record null and gives the empty form of the cell. A negative row
// does not enter the loop and so answers for the first record.
std::string GwPlayerInfoData::getString(int column, int row) const {
    const PlayerInfo* record = mFirst;
    for (int count = 0; record && count < row; ++count)
        record = record->next;
    return cellText(column, record);
}

std::string GwPlayerInfoData::getString(int column, int row, int team) const {
    const PlayerInfo* record = mFirst;
    // The count rises only on records of the team. With teams 1, 2, 1, 2, row 1 of team 2 passes
    // the second record at count 0 and stops at the fourth. Unlike the form without a team, a
    // negative row matches no record and gives the empty form.
    for (int count = 0; record; record = record->next) {
        if (record->team != team)
            continue;
        if (count == row)
            break;
        ++count;
    }
    return cellText(column, record);
}

std::string GwPlayerInfoData::cellText(int column, const PlayerInfo* record) {
    // These are the columns whose text names a picture file. A new picture column must be added
    // here too, or a missing record gives it empty text instead of the empty picture.
    const bool picture = column == 6 || (column >= 10 && column <= 15) || (column >= 18 && column <= 22);
    if (!record)
        return picture ? kEmptyMedal : "";
    std::string text;
    switch (column) {
    case 0:
        text = record->name;
        break;
    case 1:
        text = std::to_string(record->team);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        // Columns 2 to 5 map to statistics 0 to 3.
        text = std::to_string(record->statistics[column - 2]);
        break;
    case 6:
        text = getKitPicture(record->kit);
        break;
    case 7:
        text = std::to_string(record->gold);
        break;
    case 8:
        text = std::to_string(record->silver);
        break;
    case 9:
        text = std::to_string(record->bronze);
        break;
    case 16:
        text = std::to_string(record->smallNumber);
        break;
    case 17:
        text = tal2::formatString("%f", record->mark ? 1.0 : 0.5);
        break;
    case 18:
        text = getPlacePicture(record->place, record->team);
        break;
    case 19:
        text = getTeamFlagPicture(record->flag);
        break;
    case 20:
    case 21:
    case 22:
        // Columns 20 to 22 stand for places 1 to 3 whatever the record's own place is; only its
        // team matters, to choose the set. Column 18 shows the place the record really has.
        text = getPlacePicture(column - 19, record->team);
        break;
    default:
        // A column that no case knows leaves the text empty.
        if (column >= 10 && column <= 15)
            text = getMedalPicture(column, *record);
        break;
    }
    if (text.size() > kCellLength)
        text.resize(kCellLength);
    return text;
}

const char* GwPlayerInfoData::getMedalPicture(int column, const PlayerInfo& record) {
    static const char* const kMedals[2][3] = {
        {"Debriefing/medals/axis_gold_8x8.tga", "Debriefing/medals/axis_silver_8x8.tga",
            "Debriefing/medals/axis_bronze_8x8.tga"},
        {"Debriefing/medals/allied_gold_8x8.tga", "Debriefing/medals/allied_silver_8x8.tga",
            "Debriefing/medals/allied_bronze_8x8.tga"},
    };
    if (record.team != 1 && record.team != 2)
        return kEmptyMedal;
    // The six slots show the gold medals first, then the silver, then the bronze.
    const char* const* medals = kMedals[record.team - 1];
    // Columns 10 to 15 become slots 1 to 6. With 2 gold, 1 silver and 2 bronze, slots 1 and 2 are
    // gold, slot 3 is silver (3 - 2 = 1), slots 4 and 5 are bronze and slot 6 is empty. Medals
    // beyond the sixth are not shown, so six gold ones hide all silver and bronze.
    const int slot = column - 9;
    if (slot <= record.gold)
        return medals[0];
    if (slot - record.gold <= record.silver)
        return medals[1];
    if (slot - record.gold - record.silver <= record.bronze)
        return medals[2];
    return kEmptyMedal;
}

const char* GwPlayerInfoData::getKitPicture(int kit) {
    static const char* const kKits[] = {
        "Debriefing/classes/class_scout_16x16.tga",
        "Debriefing/classes/class_assault_16x16.tga",
        "Debriefing/classes/class_at_16x16.tga",
        "Debriefing/classes/class_medic_16x16.tga",
        "Debriefing/classes/class_engineer_16x16.tga",
        "Debriefing/classes/dead_16x16.tga",
        "Debriefing/classes/class_bot_scout_16x16.tga",
        "Debriefing/classes/class_bot_assault_16x16.tga",
        "Debriefing/classes/class_bot_at_16x16.tga",
        "Debriefing/classes/class_bot_medic_16x16.tga",
        "Debriefing/classes/class_bot_engineer_16x16.tga",
        "Debriefing/classes/bot_dead_16x16.tga",
        "ToolTip/1_16x16.tga",
        "ToolTip/2_16x16.tga",
        "ToolTip/3_16x16.tga",
        "ToolTip/4_16x16.tga",
        "ToolTip/5_16x16.tga",
        "ToolTip/6_16x16.tga",
        "ToolTip/7_16x16.tga",
        "ToolTip/8_16x16.tga",
        "ToolTip/9_16x16.tga",
        "ToolTip/10_16x16.tga",
    };
    // The limit comes from the array itself, so the order of the entries is what gives a kit
    // number its picture: 0 to 5, then the bot pictures at 6 to 11, then the ToolTip ones from 12.
    return kit >= 0 && kit < int(std::size(kKits)) ? kKits[kit] : kEmptyMedal;
}

const char* GwPlayerInfoData::getPlacePicture(int place, int team) {
    static const char* const kPlaces[2][3] = {
        {"Debriefing/medals/axis_XL_gold_32x32.tga", "Debriefing/medals/axis_XL_silver_32x32.tga",
            "Debriefing/medals/axis_XL_bronze_32x32.tga"},
        {"Debriefing/medals/allied_XL_gold_32x32.tga", "Debriefing/medals/allied_XL_silver_32x32.tga",
            "Debriefing/medals/allied_XL_bronze_32x32.tga"},
    };
    // Both numbers count from 1 and are checked before they index the table. A record left at its
    // default place of 0 therefore shows the empty picture.
    if ((team != 1 && team != 2) || place < 1 || place > 3)
        return kEmptyMedal;
    return kPlaces[team - 1][place - 1];
}

const char* GwPlayerInfoData::getTeamFlagPicture(int flag) {
    static const char* const kFlags[] = {"flag_ticket_us.tga", "flag_ticket_brit.tga", "flag_ticket_rus.tga",
        "flag_ticket_ger.tga", "flag_ticket_jap.tga"};
    // The default flag of 0 is a valid index, so an untouched record shows the first flag and not
    // the empty picture.
    return flag >= 0 && flag < int(std::size(kFlags)) ? kFlags[flag] : kEmptyMedal;
}

bool GwPlayerInfoNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamTyped(system, playerInfo, "PlayerInfo");
}

}  // namespace quor::vyne
