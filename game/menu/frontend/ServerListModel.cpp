#include "game/menu/frontend/ServerListModel.h"

#include "game/menu/widgets/GwListBoxData.h"

namespace quor::gw::menu {

void ServerListModel::bind(vyne::GwListBoxData* list) {
    if (list != mList)
        mRows.clear();
    mList = list;
}

const MenuServer* ServerListModel::at(int row) const { return holds(row) ? &mRows[row].server : nullptr; }

const MenuServer* ServerListModel::selected() const { return mList ? at(mList->getActiveRow()) : nullptr; }

int ServerListModel::find(const std::string& address, const std::string& port) const {
    for (int row = 0; row < count(); ++row)
        if (mRows[row].server.address == address && mRows[row].server.gamePort == port)
            return row;
    return -1;
}

int ServerListModel::findAddress(const std::string& address) const {
    for (int row = 0; row < count(); ++row)
        if (mRows[row].server.address == address)
            return row;
    return -1;
}

void ServerListModel::store(int row, const MenuServer& server, const std::string& marker) {
    // Only a row the list has: a record is never kept for a row that shows nothing.
    if (row < 0 || (mList && row >= mList->getNumberOfRows()))
        return;
    if (row >= count())
        mRows.resize(static_cast<std::size_t>(row) + 1);
    mRows[row] = Row{server, marker};
    mRows[row].server.rowIndex = row;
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

void ServerListModel::remove(int row) {
    if (holds(row)) {
        mRows.erase(mRows.begin() + row);
        for (int later = row; later < count(); ++later)
            mRows[later].server.rowIndex = later;
    }
    if (mList)
        mList->removeRow(row);
}

void ServerListModel::clear() {
    mRows.clear();
    if (mList)
        mList->clearAll();
}

}  // namespace quor::gw::menu
