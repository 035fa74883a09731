/*
 * Keeps a vector of server records in step with the rows of a bound list widget, and turns a
 * record into the text of a column. The two are matched by index alone: a row's cells are drawn
 * first, then store() puts the record at the same index, and remove() and clear() change both
 * sides. Searches and questions about a row read the records, while the selection comes from the
 * widget. Without a bound list the records are still kept and the cell updates are skipped.
 */
#include "game/menu/frontend/ServerListModel.h"

#include "game/menu/widgets/GwListBoxData.h"

namespace quor::gw::menu {

namespace serverlistmodel {

const std::string kAsking = "-";

}  // namespace serverlistmodel

// The result can refer to the record, to a static string or to scratch. It must be used before the
// record changes or scratch is filled again: a second Name or Players text made in the same
// scratch overwrites the first.
const std::string& serverCellText(ServerColumn column, const MenuServer& server, std::string& scratch) {
    static const std::string kFound = "Found", kNone;
    switch (column) {
    case ServerColumn::Name:
        scratch.assign("> ").append(server.serverName);
        return scratch;
    case ServerColumn::Players: {
        scratch.assign(server.playerCount).append("/").append(server.maxPlayers);
        // With 12 players, a maximum of 64 and 4 reserved slots the text is "12/64(4)"; with "0",
        // "(NONE)" or nothing reserved it stays "12/64".
        const std::string& reserved = server.reservedSlots;
        if (!reserved.empty() && reserved != "0" && reserved != "(NONE)")
            scratch.append("(").append(reserved).append(")");
        return scratch;
    }
    case ServerColumn::Ping:
        return server.ping;
    case ServerColumn::GameType:
        return server.gameType;
    case ServerColumn::Map:
        return server.mapName;
    case ServerColumn::Address:
        return server.address;
    case ServerColumn::GamePort:
        return server.gamePort;
    case ServerColumn::Marker:
        return kFound;
    case ServerColumn::GameId:
        return server.gameId;
    default:
        return kNone;
    }
}

void ServerListModel::bind(vyne::GwListBoxData* list) {
    // Binding the same list again keeps the records. For another list they are dropped, since
    // their indices belong to the old list's rows, but no cells of either list are touched.
    if (list != mList)
        mRows.clear();
    mList = list;
}

const MenuServer* ServerListModel::at(int row) const { return holds(row) ? mRows[row].server.get() : nullptr; }

int ServerListModel::selectedRow() const { return mList ? mList->getActiveRow() : -1; }

const std::string& ServerListModel::shownPing(int row) const {
    static const std::string kNone;
    if (!holds(row) || !mRows[row].server)
        return kNone;
    return mRows[row].asking ? serverlistmodel::kAsking : mRows[row].server->ping;
}

// Address and port are compared as text, so "0123" and "123" are different ports. Rows without a
// record are passed over.
int ServerListModel::find(const std::string& address, const std::string& port) const {
    for (int row = 0; row < count(); ++row)
        if (const MenuServer* server = at(row); server && server->address == address && server->gamePort == port)
            return row;
    return -1;
}

int ServerListModel::findAddress(const std::string& address) const {
    for (int row = 0; row < count(); ++row)
        if (const MenuServer* server = at(row); server && server->address == address)
            return row;
    return -1;
}

void ServerListModel::store(int row, std::shared_ptr<const MenuServer> server, const std::string& marker) {
    // With a list bound the row must already exist there, so the cells have to be drawn before the
    // record is stored. Without a list any row from 0 up is accepted.
    if (row < 0 || (mList && row >= mList->getNumberOfRows()))
        return;
    // Rows jumped over get a null server. Storing row 3 in an empty model makes four rows, and
    // at() gives null for the first three.
    if (row >= count())
        mRows.resize(static_cast<std::size_t>(row) + 1);
    Row& kept = mRows[row];
    kept.server = std::move(server);
    kept.marker = marker;
    kept.asking = false;
}

const std::string& ServerListModel::marker(int row) const {
    static const std::string kNone;
    return holds(row) ? mRows[row].marker : kNone;
}

void ServerListModel::setMarker(int row, const std::string& marker) {
    if (!holds(row))
        return;
    mRows[row].marker = marker;
    if (mList)
        mList->replaceCellData(columnIndex(ServerColumn::Marker), row, marker, 1.0f, 1.0f, 1.0f, 1.0f);
}

void ServerListModel::setAsking(int row) {
    if (holds(row))
        mRows[row].asking = true;
    if (!mList)
        return;
    const int column = columnIndex(ServerColumn::Ping);
    float r = 1, g = 1, b = 1, a = 1;
    // The colour is read back from the cell so that only the text changes and the row keeps the
    // colour it was drawn in.
    mList->getColor(column, row, &r, &g, &b, &a);
    mList->replaceCellData(column, row, serverlistmodel::kAsking, r, g, b, a);
}

// Both sides drop the row, or every later record would stand one index away from its cells. A row
// without a record is still removed from the list.
void ServerListModel::remove(int row) {
    if (holds(row))
        mRows.erase(mRows.begin() + row);
    if (mList)
        mList->removeRow(row);
}

void ServerListModel::clear() {
    mRows.clear();
    if (mList)
        mList->clearAll();
}

}  // namespace quor::gw::menu
