#pragma once
// The rows of a browser's server list as typed records: row r of the list draws record r, and what a page asks
// of a row (the chosen server, a server's row, the LAN's presence marker, the ping it shows) is read here, never
// out of the cells. The lobby draws a record's cells and stores it: an internet row shares the browser's record,
// which outlives a map cleared under it. Removing or clearing rows goes through the model, which removes or
// clears the list's rows with them.
#include "game/api/MenuServer.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

// The text a server's row shows in a text column (empty for the others): the name after "> ", the players as
// count "/" maximum with the reserved slots in brackets when there are some, the presence marker "Found". The
// record's own field, or the text made in the scratch string.
const std::string& serverCellText(ServerColumn column, const MenuServer& server, std::string& scratch);
inline std::string serverCellText(ServerColumn column, const MenuServer& server) {
    std::string scratch;
    return serverCellText(column, server, scratch);
}

class ServerListModel {
public:
    // The list the rows are drawn in; another list than before starts with no rows.
    void bind(vyne::GwListBoxData* list);
    vyne::GwListBoxData* list() const { return mList; }

    int count() const { return static_cast<int>(mRows.size()); }
    // Null for a row the model does not hold.
    const MenuServer* at(int row) const;
    // The list's active row and its record; null when none.
    int selectedRow() const;
    const MenuServer* selected() const { return at(selectedRow()); }
    // The ping the row shows: "-" while the server is asked again, else its record's.
    const std::string& shownPing(int row) const;
    // The first row of the server (address, game port text) or of the address; -1 when none.
    int find(const std::string& address, const std::string& port) const;
    int findAddress(const std::string& address) const;

    // The record the lobby has just drawn at the row, with the presence marker it drew; a row the list does not
    // have keeps nothing.
    void store(int row, std::shared_ptr<const MenuServer> server, const std::string& marker);
    const std::string& marker(int row) const;
    // The marker and its cell.
    void setMarker(int row, const std::string& marker);
    // The server of the row is asked again: its ping cell shows "-", in the cell's colour, until it is drawn anew.
    void setAsking(int row);
    // The row and its cells.
    void remove(int row);
    // Every row and every cell of the list.
    void clear();

private:
    struct Row {
        std::shared_ptr<const MenuServer> server;
        std::string marker;
        bool asking = false;
    };
    bool holds(int row) const { return row >= 0 && row < count(); }

    vyne::GwListBoxData* mList = nullptr;
    std::vector<Row> mRows;
};

}  // namespace quor::gw::menu
