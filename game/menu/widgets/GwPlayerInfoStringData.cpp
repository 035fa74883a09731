/*
 * Answers the menu's reads from one of two texts, the one fetched from the table or the one set
 * from outside, with mShown telling which. Streaming reads the cell's place and its table and
 * returns to the fetched text; set switches to the other. Every fetch goes through the virtual
 * fetchText, which is where the team form differs.
 */
#include "game/menu/widgets/GwPlayerInfoStringData.h"

#include "game/menu/widgets/GwPlayerInfoData.h"
#include "menu/Memory.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwPlayerInfoStringData, Data, "quor::vyne::GwPlayerInfoStringData")
VYNE_DEFINE_CLASS(GwPlayerInfoStringTeamData, Data, "quor::vyne::GwPlayerInfoStringTeamData")

bool GwPlayerInfoStringData::streamCell(System& system, Stream& stream, int* team) {
    // The fields are read in this fixed order and the first failure ends the read. A null team
    // leaves out the "Team" field.
    return Data::onStream(system, stream) && stream.streamInt(row, "Row") && stream.streamInt(column, "Col") &&
           (!team || stream.streamInt(*team, "Team")) && stream.streamTyped(system, playerInfo, "PlayerInfo");
}

void GwPlayerInfoStringData::fetch() {
    cachedText = fetchText();
    mShown = Shown::Cached;
}

std::string GwPlayerInfoStringData::fetchText() const {
    return playerInfo ? playerInfo->getString(column, row) : std::string();
}

void GwPlayerInfoStringData::afterStream(bool fetchNow) {
    if (!playerInfo)
        cachedText.clear();
    else if (fetchNow)
        cachedText = fetchText();
    else
        cachedText.clear();
    // Set even without a table, so after a stream the cell shows an empty text rather than
    // nothing.
    mShown = Shown::Cached;
    mOwned.clear();
}

bool GwPlayerInfoStringData::onStream(System& system, Stream& stream) {
    if (!streamCell(system, stream, nullptr))
        return false;
    afterStream(cachedText.empty());
    return true;
}

bool GwPlayerInfoStringData::set(System&, const char* text) {
    mOwned = text ? text : "";
    mShown = Shown::Owned;
    return true;
}

bool GwPlayerInfoStringData::set(System& system, float number) {
    char text[64];
    Memory::floatToString(number, 7, text);
    return set(system, text);
}

// Does not fetch, unlike character: after a stream dropped the text, this converts the empty text
// until a character is read.
float GwPlayerInfoStringData::value(System&) {
    if (mShown == Shown::None)
        return 0.0f;
    return Memory::stringToFloat((mShown == Shown::Owned ? mOwned : cachedText).c_str());
}

int GwPlayerInfoStringData::character(System&, int position) {
    if (mShown == Shown::None)
        return 0;
    // A fetch also turns mShown back to the table's text, replacing a set one. While the table
    // answers an empty text, each read asks it again.
    if (cachedText.empty() && playerInfo)
        fetch();
    const std::string& text = mShown == Shown::Owned ? mOwned : cachedText;
    // The cast keeps bytes above 127 positive.
    return position >= 0 && std::size_t(position) < text.size() ? static_cast<unsigned char>(text[position]) : 0;
}

bool GwPlayerInfoStringTeamData::onStream(System& system, Stream& stream) {
    if (!streamCell(system, stream, &team))
        return false;
    afterStream(true);
    return true;
}

std::string GwPlayerInfoStringTeamData::fetchText() const {
    return playerInfo ? playerInfo->getString(column, row, team) : std::string();
}

}  // namespace quor::vyne
