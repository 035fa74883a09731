#pragma once
// The rows of a browser's server list as typed records: row r of the list draws record r, and what a page asks
// of a row (the chosen server, a server's row, the LAN's presence marker) is read here, never out of the cells.
// The lobby draws a record's cells and stores it; removing or clearing rows goes through the model, which
// removes or clears the list's rows with them.
#include "game/api/MenuServer.h"

#include <string>
#include <vector>

namespace quor::vyne {
class GwListBoxData;
}

namespace quor::gw::menu {

class ServerListModel {
public:
    // The list the rows are drawn in; another list than before starts with no rows.
    void bind(vyne::GwListBoxData* list);
    vyne::GwListBoxData* list() const { return mList; }

    int count() const { return static_cast<int>(mRows.size()); }
    // Null for a row the model does not hold.
    const MenuServer* at(int row) const;
    // The record at the list's active row; null when none.
    const MenuServer* selected() const;
    // The first row of the server (address, game port text) or of the address; -1 when none.
    int find(const std::string& address, const std::string& port) const;
    int findAddress(const std::string& address) const;

    // The record the lobby has just drawn at the row, with the presence marker it drew.
    void store(int row, const MenuServer& server, const std::string& marker);
    const std::string& marker(int row) const;
    // The marker and its cell.
    void setMarker(int row, const std::string& marker);
    // The row and its cells.
    void remove(int row);
    // Every row and every cell of the list.
    void clear();

private:
    struct Row {
        MenuServer server;
        std::string marker;
    };
    bool holds(int row) const { return row >= 0 && row < count(); }

    vyne::GwListBoxData* mList = nullptr;
    std::vector<Row> mRows;
};

}  // namespace quor::gw::menu
