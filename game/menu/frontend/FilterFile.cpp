// The filter page's list of installed mods and its per-profile file "Filter.con".
#include "game/menu/frontend/Filter.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "core/ScriptArg.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "game/rules/GWPlayer.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/file/File.h"
#include "menu/ValueData.h"

#include <optional>
#include <sstream>

namespace quor::gw::menu {

namespace filterFile {

constexpr int kPictureColumn = 0;
constexpr int kTextColumn = 1;
constexpr int kValueColumn = 3;
// Does double duty for row 0: the lexicon key of its shown text and the raw value stored in its
// value column.
constexpr const char* kAll = "FILTER_ALL";

// The confined form of the profile's file as the host's settings folders give it; nothing for a profile name
// that is no plain folder name.
std::optional<tal2::io::GamePath> confined(FrontEndHost* host, const std::string& relative, const std::string& profile,
    bool save) {
    // The profile becomes a folder name inside the path, so it is tested by itself before any path
    // is built from it.
    if (!isPlainPart(profile)) {
        tal2::debugError() << "Filter.con: no file for the profile name '" << profile << "'";
        return std::nullopt;
    }
    // Saving and loading ask the host for different folders, so the same relative path may lead to
    // two places. Without a host the relative path goes on as it is.
    std::string path = relative;
    if (host)
        path = save ? host->getValidSaveSettingsDir(relative) : host->getValidLoadSettingsDir(relative);
    return tal2::io::GamePath::confine(path);
}

}  // namespace filterFile

// The profile is asked for anew at each call, so the path follows a change of profile. Without a
// profile source the name is empty and the path reads "Settings/Profiles//Filter.con".
std::string Filter::filterFilePath() const {
    const std::string profile = mNeighbours.profile ? mNeighbours.profile() : std::string();
    return "Settings/Profiles/" + profile + "/Filter.con";
}

std::string Filter::selectedRowValue() const {
    return mCustomGameList ? mCustomGameList->getActiveCellData(filterFile::kValueColumn) : std::string();
}

void Filter::showRowText(int row) {
    const std::wstring text = mCustomGameList ? mCustomGameList->getWCellData(filterFile::kTextColumn, row) : L"";
    // With a menu system the text goes through the published item and the member takes what set
    // returns; without one only the member changes.
    mCustomGameText = mSystem ? set(*mSystem, mCustomGameTextData, text) : text;
}

// Rebuilds the list from nothing. Each row is one cell in each of the three columns, so a cell
// added to one column alone would shift the rows below it against each other.
void Filter::initFilter() {
    using namespace filterFile;
    if (!mCustomGameList)
        return;
    mCustomGameList->clearAll();
    const std::vector<CustomGame> mods = mParts.host ? mParts.host->getCustomGameList() : std::vector<CustomGame>();
    mCustomGameList->addCellData(kPictureColumn, std::string(), 1, 1, 1, 1);
    mCustomGameList->addCellData(kTextColumn, tal2::locale.getWideLocale(kAll), 1, 1, 1, 1);
    mCustomGameList->addCellData(kValueColumn, std::string(kAll), 1, 1, 1, 1);
    for (const CustomGame& mod : mods) {
        // Pictures are looked up through the menu system; without one the cell gets handle 0 and
        // the row is still complete.
        const int picture = mSystem ? vyne::GwListBoxData::getPictureHandle(*mSystem, mod.serverInfoIcon) : 0;
        mCustomGameList->addCellData(kPictureColumn, picture, 16, 16, -5, 14);
        std::wstring shown = tal2::locale.getWideLocale(mod.name);
        // Only the shown copy loses its underscores: a text "My_Mod" appears as "My Mod". The
        // value column keeps the name unchanged, because findRow and the saved file work with
        // that.
        for (wchar_t& c : shown)
            if (c == L'_')
                c = L' ';
        mCustomGameList->addCellData(kTextColumn, shown, 1, 1, 1, 1);
        mCustomGameList->addCellData(kValueColumn, mod.name, 1, 1, 1, 1);
    }
    // Row 0, all mods, is never chosen here: the list's own focus stays on it.
    const int row = mCustomGameList->findRow(kValueColumn, mSelectedCustomGame);
    // When the chosen mod is not in the list, neither the focus nor mSelectedCustomGame is
    // touched.
    if (row > 0) {
        mCustomGameList->setFocusIndex(row);
        showRowText(row);
    }
}

bool Filter::selectCustomGameFilter() {
    if (!mCustomGameList)
        return true;
    // The text and the value are both taken from the active row, so what the page shows and what
    // it filters by stay together.
    showRowText(mCustomGameList->getActiveRow());
    mSelectedCustomGame = selectedRowValue();
    return true;
}

// Takes the raw mod name, not the shown text. A value that no row holds leaves focus, selection
// and text as they were.
void Filter::setCustomGameFilter(const std::string& value) {
    const int row = mCustomGameList ? mCustomGameList->findRow(filterFile::kValueColumn, value) : -1;
    if (row < 0)
        return;
    mCustomGameList->setFocusIndex(row);
    mSelectedCustomGame = value;
    showRowText(row);
}

bool Filter::scrollUpCustomGameFilterList() {
    if (mCustomGameList)
        mCustomGameList->scrollUp();
    return true;
}

bool Filter::scrollDownCustomGameFilterList() {
    if (mCustomGameList)
        mCustomGameList->scrollDown();
    return true;
}

void Filter::loadFilter() {
    const std::string profile = mNeighbours.profile ? mNeighbours.profile() : std::string();
    const auto path = filterFile::confined(mParts.host, filterFilePath(), profile, false);
    // Without a usable path or a console the file is skipped, but the list is still built below.
    if (path && tal2::io::mainConsole) {
        std::string result;
        const std::string none;
        tal2::io::mainConsole->run(path->str(), none, none, none, none, none, none, none, none, result);
    }
    // Comes after the run, so the row looked up is that of mSelectedCustomGame as it stands once
    // the file's commands are done.
    initFilter();
}

void Filter::saveFilter() {
    const std::string profile = mNeighbours.profile ? mNeighbours.profile() : std::string();
    const auto path = filterFile::confined(mParts.host, filterFilePath(), profile, true);
    tal2::io::File file;
    // Leaves before the selection is touched, so a save that cannot open its file changes nothing
    // on the page.
    if (!path || !file.open(*path, tal2::io::FM_CREATE, tal2::io::FA_READ_WRITE))
        return;
    // A row that is merely focused counts as chosen here, even if selectCustomGameFilter never ran
    // for it. Without a list the selection becomes empty.
    mSelectedCustomGame = selectedRowValue();
    // Texts as console arguments, so that running the file sets each back as it was.
    using tal2::scriptText;
    std::ostringstream out;
    out << "rem *** Saved Filters ***\n";
    // The texts are those last read into mTexts; the input fields are not read again for the save.
    out << "game.setServerFilter " << scriptText(mTexts.texts[ServerName]) << "\n";
    out << "game.setPlayersFilter " << scriptText(mTexts.texts[Players]) << "\n";
    out << "game.setPingFilter " << scriptText(mTexts.texts[Ping]) << "\n";
    out << "game.setGameTypeFilter " << scriptText(mTexts.texts[GameType]) << "\n";
    out << "game.setMapFilter " << scriptText(mTexts.texts[Map]) << "\n";
    out << "game.setNonPasswordOnlyFilter " << int(mFlags[NonPasswordOnly]) << "\n";
    out << "game.setDedicatedOnlyFilter " << int(mFlags[DedicatedOnly]) << "\n";
    out << "game.setNonEmptyOnlyFilter " << int(mFlags[NonEmptyOnly]) << "\n";
    out << "game.setFavoritesOnlyFilter " << int(mFlags[FavoritesOnly]) << "\n";
    out << "game.setPureOnlyFilter " << int(mFlags[PureOnly]) << "\n";
    out << "game.setOfficialStatsOnlyFilter " << int(mFlags[OfficialOnly]) << "\n";
    out << "game.setCustomGameFilter " << scriptText(mSelectedCustomGame) << "\n";
    file.write(out);
    file.close();
}

}  // namespace quor::gw::menu
