// The lobby's players and rules lists of the selected server: one row per reported player (at most 64), rows of
// players no longer reported removed; one row per rule labelled by the key map, the mod lists a word a row.
#include "game/api/IMatchmakingFactory.h"
#include "game/api/KeyMap.h"
#include "game/api/ServerData.h"
#include "game/menu/frontend/FilterExpression.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace quor::gw {

namespace serverinfolists {

constexpr int kMaxPlayerRows = 64;
// The column that marks a row kept ("0") or stale.
constexpr int kStaleColumn = 7;

std::string orDash(const std::string& value) { return value.empty() ? "-" : value; }

// The display name and ":"; a key the map does not name gives ":" alone.
std::string ruleLabel(const std::string& key) {
    const matchmaking::KeyMap* keys =
        matchmaking::matchmakingFactory ? matchmaking::matchmakingFactory->getKeyMap() : nullptr;
    std::string name = keys ? keys->convertKey(key) : std::string();
    if (name == "invalid_key")
        name.clear();
    return name + ":";
}

}  // namespace serverinfolists

void GwMultiplayerLobby::fillPlayersList(vyne::GwListBoxData& list, const matchmaking::ServerData& data,
                                         const std::string& playerCount) const {
    using namespace serverinfolists;
    // The active row is read before any row is rewritten or removed, so that the focus can go back
    // to the same index at the end.
    const int focus = list.getActiveRow();
    // All rows start out stale. The loop over the players sets column 7 back to "0" for each row
    // it writes, and the last loop removes those still at "1".
    for (int r = 0; r < list.getNumberOfRows(); ++r)
        list.replaceCellData(kStaleColumn, r, "1", 1, 1, 1, 1);
    const float r = kRowColour[0], g = kRowColour[1], b = kRowColour[2], a = kRowColour[3];
    // The count is text reported with the server, so the cap bounds the loop: a count of 100 fills
    // rows 0 to 63 and leaves out the rest.
    const int players = std::min(menu::leadingInteger(playerCount), kMaxPlayerRows);
    for (int i = 0; i < players; ++i) {
        // A field that comes back empty is shown as "-", so no cell of a player's row is blank.
        const auto value = [&](const char* key) {
            return orDash(data.getStringData(matchmaking::KeyTypePlayer, i, key));
        };
        // The highest number is 64, so "64" with its two spaces and the terminator needs five of
        // the sixteen characters.
        char number[16];
        std::snprintf(number, sizeof number, "%d  ", i + 1);
        list.replaceCellData(0, i, menu::stringToWideString(number + value("playername")), r, g, b, a);
        list.replaceCellData(1, i, value("score"), r, g, b, a);
        list.replaceCellData(2, i, value("kills"), r, g, b, a);
        list.replaceCellData(3, i, value("deaths"), r, g, b, a);
        list.replaceCellData(4, i, value("ping"), r, g, b, a);
        list.replaceCellData(kStaleColumn, i, "0", 1, 1, 1, 1);
    }
    // Going from the last row to the first keeps the indices of the rows still to be tested valid
    // after a removal. With five old rows and three players, row 4 goes and then row 3.
    for (int row = list.getNumberOfRows() - 1; row >= 0; --row)
        if (list.getCellData(kStaleColumn, row) != "0")
            list.removeRow(row);
    list.setFocusIndex(focus);
}

void GwMultiplayerLobby::fillRulesList(vyne::GwListBoxData& list, const matchmaking::ServerData& data) const {
    const matchmaking::ServerDataMap rules = data.getMapFromKey(matchmaking::KeyTypeRules);
    const float r = kRowColour[0], g = kRowColour[1], b = kRowColour[2], a = kRowColour[3];
    // The row is counted apart from the map's entries, since a skipped rule takes no row and a mod
    // list can take several.
    int row = 0;
    for (const auto& [key, value] : rules) {
        if (value == "(NONE)")
            continue;
        const std::string label = serverinfolists::ruleLabel(key.second);
        if (key.second == "active_mods" || key.second == "unpure_mods") {
            // The row goes in by reference and comes back as the next free one, so it is not
            // advanced again here.
            addMultipleLines(row, &list, label, value, r, g, b);
            continue;
        }
        list.replaceCellData(0, row, label, 1, 1, 1, 1);
        list.replaceCellData(2, row, value, r, g, b, a);
        ++row;
    }
    list.setFocusIndex(0);
}

// With the value "a b c" and row 5, the words land in rows 5, 6 and 7, the label stands in row 5
// only, and row ends at 8. A value without words writes nothing and leaves row as it was.
void addMultipleLines(int& row, vyne::GwListBoxData* list, const std::string& label, const std::string& value,
                      float r, float g, float b) {
    if (!list)
        return;
    std::istringstream words(value);
    bool first = true;
    for (std::string word; words >> word; first = false, ++row) {
        list->replaceCellData(0, row, first ? label : std::string(), 1, 1, 1, 1);
        list->replaceCellData(2, row, word, r, g, b, 1);
    }
}

}  // namespace quor::gw
