// The lobby's server rows: whether a server passes the filter page's flags, the colour of its text cells, its
// pictures, and the row it writes or rewrites in the internet or LAN list.
#include "core/StringHelpers.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/frontend/ServerListModel.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/rules/LevelLoader.h"

namespace quor::gw {

namespace serverrows {

// Rows are written for every answer of a refresh: the picture names are made once.
const std::string kEmptyPicture = "Debriefing/medals/empty_8x8.tga";
const std::string kPasswordPicture = "Menu/serverinfo/menu_icon_password_16x16.tga";
const std::string kPurePicture = "Menu/serverinfo/menu_icon_pure_16x16.tga";

// The kind "linux" with the band "_red" gives "Menu/serverinfo/menu_icon_linux_red_16x16.tga"; an
// empty band gives the plain picture of the kind.
std::string typePicture(const char* kind, const char* band) {
    return std::string("Menu/serverinfo/menu_icon_") + kind + band + "_16x16.tga";
}

// The server-type picture: by the dedicated value, then for dedicated and linux servers by the status band.
const std::string& serverTypePicture(const std::string& dedicated, const std::string& status) {
    static const std::string kMac = "Menu/serverinfo/menu_icon_mac_player_16x16.tga";
    static const std::string kPlayer = "Menu/serverinfo/menu_icon_player_16x16.dds";
    // Indexed by kind and then band, so the order here must match the numbers chosen below:
    // dedicated before linux, and plain, red, yellow, green.
    static const std::string kTyped[2][4] = {
        {typePicture("dedicated", ""), typePicture("dedicated", "_red"), typePicture("dedicated", "_yellow"),
            typePicture("dedicated", "_green")},
        {typePicture("linux", ""), typePicture("linux", "_red"), typePicture("linux", "_yellow"),
            typePicture("linux", "_green")}};
    int kind;
    // Both the word and the number forms are accepted. What is neither dedicated nor linux returns
    // at once, without looking at the status.
    if (dedicated == "yes" || dedicated == "1")
        kind = 0;
    else if (dedicated == "2" || dedicated == "linux")
        kind = 1;
    else
        return dedicated == "mac" ? kMac : kPlayer;
    // A status other than "1" to "4" leaves the band at 0 and so the plain picture. A dedicated
    // value of "1" with status "4" gives the green dedicated picture.
    int band = 0;
    if (status == "1")
        band = 1;
    else if (status == "2")
        band = 2;
    else if (status == "3" || status == "4")
        band = 3;
    return kTyped[kind][band];
}

// The game's version text, made once.
const std::string& gameVersion() {
    static const std::string version = LevelLoader::getVersionNumber();
    return version;
}

// The picture of a picture column; the mod icon is the host's.
const std::string& picturePath(menu::ServerColumn column, const menu::MenuServer& server, const std::string& icon) {
    switch (column) {
    case menu::ServerColumn::Password:
        return server.password == "1" ? kPasswordPicture : kEmptyPicture;
    case menu::ServerColumn::ServerType:
        return serverTypePicture(server.dedicated, server.status);
    case menu::ServerColumn::Pure:
        return server.contentCheck == "1" ? kPurePicture : kEmptyPicture;
    // The columns not named above share the icon that writeCells() has fetched once for the whole
    // row.
    default:
        return icon;
    }
}

}  // namespace serverrows

// Each test can only reject, so a server passes when no flag that is set speaks against it.
// Without a filter page or an applied filter every server passes.
bool GwMultiplayerLobby::applyFilter(const std::string& gameId, const std::string& officialStats,
                                     const std::string& contentCheck, const std::string& dedicated,
                                     const std::string& password, const std::string& players) const {
    menu::Filter* page = filter();
    const menu::AppliedFilter* applied = page ? page->getFilter() : nullptr;
    if (!applied)
        return true;
    const std::string& custom = applied->selectedCustomGame;
    const int length = static_cast<int>(custom.size());
    // An empty choice or "filter_all" rejects no server by its game. Otherwise the comparison
    // ignores case and is given the length of the chosen text.
    if (!custom.empty() && tal2::compareIgnoreCase(custom, "filter_all", length) != 0 &&
        tal2::compareIgnoreCase(gameId, custom, length) != 0)
        return false;
    if (applied->nonPasswordOnly && password == "1")
        return false;
    // The rejected values are listed, so one not named here passes, an empty one included. The
    // pure and official tests below work the other way round and reject whatever is not exactly
    // "1".
    if (applied->dedicatedOnly &&
        (dedicated == "no" || dedicated == "0" || dedicated == "(NONE)" || dedicated == "mac"))
        return false;
    if (applied->nonEmptyOnly && players == "0")
        return false;
    if (applied->pureOnly && contentCheck != "1")
        return false;
    if (applied->officialOnly && officialStats != "1")
        return false;
    return true;
}

// The favourite test comes first, so a favourite keeps its pale yellow even when its version or
// mod does not fit. The row colour needs the same version and the host's consent; without a host,
// a server that is no favourite turns grey.
void GwMultiplayerLobby::getServerColor(const menu::MenuServer& server, float& r, float& g, float& b,
                                        float& a) const {
    a = kRowColour[3];
    menu::InternetMenu* page = internet();
    if (page && page->getIsFavorite(server.address, server.gamePort)) {
        r = 1.0f, g = 1.0f, b = 0.8f;
    } else if (server.version == serverrows::gameVersion() && mNeighbours.host &&
               mNeighbours.host->isCompatibleServer(server.gameId, server.mapId)) {
        r = kRowColour[0], g = kRowColour[1], b = kRowColour[2];
    } else {
        r = 0.5f, g = 0.5f, b = 0.5f;
    }
}

int GwMultiplayerLobby::picture(const std::string& name) const {
    vyne::System* menus = system();
    return menus ? vyne::GwListBoxData::getPictureHandle(*menus, name) : -1;
}

// The caller keeps this record and no shared pointer to it exists, so outputRow() stores a copy of
// its own for the row.
void GwMultiplayerLobby::outputServer(bool lanList, menu::MenuServer& server, bool replace, int row) {
    outputRow(lanList, server, nullptr, replace, row);
}

// The list's model shares this record instead of copying it, so later changes to it show in what
// the model returns. A null pointer writes no row.
void GwMultiplayerLobby::outputServer(bool lanList, const std::shared_ptr<menu::MenuServer>& server, bool replace,
                                      int row) {
    if (server)
        outputRow(lanList, *server, server, replace, row);
}

// Runs in a fixed order: filter, fill in the game id, draw the cells, store the record, move the
// focus, note the row. A server turned away on the way leaves the list as it was. The record is
// changed as well as read, as its game id and row index are set here.
void GwMultiplayerLobby::outputRow(bool lanList, menu::MenuServer& server,
                                   const std::shared_ptr<menu::MenuServer>& shared, bool replace, int row) {
    menu::ServerListModel* rows = serverRows(lanList);
    vyne::GwListBoxData* list = rows ? rows->list() : nullptr;
    menu::InternetMenu* page = internet();
    bool awaited = false;
    bool overFavorites = false;
    if (!replace) {
        // Reset before the filter, so a new server that is turned away is left with -1 and not
        // with the row of an earlier list.
        server.rowIndex = -1;
        if (page) {
            // Both facts are copied out of the wait while it is still running, because the wait is
            // ended below before overFavorites is tested.
            const menu::AddServerWait& wait = page->getAddServerWait();
            awaited = wait.running && wait.address == server.address && wait.port == server.gamePort;
            overFavorites = wait.overFavorites;
        }
    }
    // LAN rows are not filtered, and neither is a server the user is waiting to see added: it must
    // appear even when the current filter would hide it.
    if (!lanList && !awaited) {
        menu::Filter* filterPage = filter();
        if ((filterPage && !filterPage->applyMatchnetFiltersLocally(server.serverName, server.playerCount,
                                                                    server.gameType, server.ping, server.mapName)) ||
            !applyFilter(server.gameId, server.officialStats, server.contentCheck, server.dedicated, server.password,
                         server.playerCount))
            return;
    }
    // Written into the record before drawing, so the colour, the icon and the stored record all
    // see the filled-in id. The filters above have still judged the reported one.
    if (server.gameId.empty() || server.gameId == "(NONE)")
        server.gameId = "TARVOS";
    if (server.serverName.empty() || server.serverName == "(NONE)" || !list)
        return;
    // The cells come before the record because store() refuses a row that the list does not have
    // yet.
    writeCells(*list, server, replace, row);
    // Counted after the cells are written, so for an added server it is the new row: a list that
    // had five rows gives 5.
    const int last = list->getNumberOfRows() - 1;
    std::string scratch;
    rows->store(replace ? row : last, shared ? shared : std::make_shared<menu::MenuServer>(server),
                menu::serverCellText(menu::ServerColumn::Marker, server, scratch));
    menu::ServerInfo* panel = info();
    // When the LAN server that the info panel is asking about is redrawn, its row gets the focus
    // and is scrolled to.
    if (lanList && replace && panel && panel->getQueryHostIp() == server.address &&
        panel->getQueryHostPort() == server.gamePort) {
        list->setFocusIndex(row);
        list->setScrollIndex(row);
    }
    // The awaited server's row is focused first, then the wait is ended so that a later answer is
    // not taken for the awaited one. addFavorite() gets no server as argument, so it is called
    // only once the row has the focus.
    if (!lanList && !replace && awaited && page) {
        list->setFocusIndex(last);
        list->setScrollIndex(last);
        page->endAddServerWait();
        if (overFavorites)
            page->addFavorite();
    }
    server.rowIndex = replace ? row : last;
}

// Goes through the column layout once and either appends a cell to each drawn column or rewrites
// the cells of the given row. The row argument counts only when replacing. Pictures and texts take
// separate paths, and a column without a cell is skipped.
void GwMultiplayerLobby::writeCells(vyne::GwListBoxData& list, const menu::MenuServer& server, bool replace,
                                    int row) const {
    using namespace serverrows;
    // A server with several mods asks for the icon named "multiMod" instead of the one of its game
    // id. Without a host the path stays empty.
    const std::string icon =
        mNeighbours.host ? mNeighbours.host->getServerInfoIcon(server.multipleMods == "1" ? "multiMod" : server.gameId)
                         : std::string();
    float r = 1, g = 1, b = 1, a = 1;
    getServerColor(server, r, g, b, a);
    std::string scratch;
    for (const menu::ServerColumnLayout& cell : menu::kServerColumns) {
        const int c = menu::columnIndex(cell.column);
        if (cell.cell == menu::ServerCell::Picture) {
            const int handle = picture(picturePath(cell.column, server, icon));
            if (replace)
                list.replaceCellData(c, row, handle, 16, 16, cell.pictureX, cell.pictureY);
            else
                list.addCellData(c, handle, 16, 16, cell.pictureX, cell.pictureY);
            continue;
        }
        if (cell.cell == menu::ServerCell::None)
            continue;
        // White text ignores the favourite, normal and grey colours of the row but keeps the row's
        // alpha.
        const bool white = cell.cell == menu::ServerCell::WhiteText;
        const float cr = white ? 1.0f : r, cg = white ? 1.0f : g, cb = white ? 1.0f : b;
        // The text may live in scratch, which the next column can overwrite, so it is handed to
        // the list within the same round.
        const std::string& text = menu::serverCellText(cell.column, server, scratch);
        if (replace)
            list.replaceCellData(c, row, text, cr, cg, cb, a);
        else
            list.addCellData(c, text, cr, cg, cb, a);
    }
}

}  // namespace quor::gw
