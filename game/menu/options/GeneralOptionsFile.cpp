// The general options' file: the profile's "GeneralOptions.con", run through its index; the root menu's chat
// settings and the internet page's default server travel in it too.
#include "core/ScriptArg.h"
#include "core/SmartPtr.h"
#include "game/api/GwMenu.h"
#include "game/api/IGame.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/options/GeneralOptions.h"
#include "game/menu/widgets/MenuVariables.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace quor::gw::menu {

namespace general_options_file {

// A line must be longer than these 11 characters to count, and what follows them is the name.
constexpr const char* kNameKey = "PlayerName=";

// The whole file, or nothing when it cannot be opened.
bool readFile(const std::string& path, std::string& text) {
    // The text is left as it was on each failure here: a path that cannot be confined, no file
    // manager, or a stream that does not open.
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confineQuietly(path);
    if (!confined || !tal2::io::fileManager)
        return false;
    tal2::SmartPtr<tal2::io::IStream> stream(
        tal2::io::fileManager->open(*confined, tal2::io::FM_OPEN_EXISTING, tal2::io::FA_READ, 0));
    if (!stream)
        return false;
    // The text gets its full size first because the read writes straight into it. It is then cut
    // to the count really read, so a short read leaves no zero bytes at the end. An empty file is
    // not read at all and still counts as a success.
    text.assign(stream->getAvailableBytes(), '\0');
    text.resize(text.empty() ? 0 : stream->read(text.data(), static_cast<unsigned int>(text.size())));
    return true;
}

}  // namespace general_options_file

using namespace general_options_file;

bool GeneralOptions::loadGeneralOptions() {
    std::string text;
    // Without a readable file the index is not run either, so the values in memory stay as they
    // are.
    if (!readFile(mFiles.savePath("Settings/Profiles/" + mFiles.profile() + "/GeneralOptions.con"), text))
        return true;
    // Lines end at any run of carriage returns and line feeds; "PlayerName=" alone is passed over.
    std::size_t start = 0;
    // For "a\r\nPlayerName=Bob" the first line ends at 1 and the next starts at 3, which gives the
    // name "Bob". After the last line the search for a new start finds nothing, and that position
    // is beyond any size, so the loop ends.
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.size() > std::char_traits<char>::length(kNameKey) && line.rfind(kNameKey, 0) == 0) {
            setPlayerName(line.substr(std::char_traits<char>::length(kNameKey)));
            break;
        }
        start = text.find_first_not_of("\r\n", end);
    }
    // The index runs after the plain name line is taken, so whatever the script sets has the last
    // word.
    mFiles.load();
    return true;
}

std::string GeneralOptions::scriptLines() {
    const std::string oldName = mPlayerName;
    // What stands in the menu's name field wins over the member; without a system the member is
    // kept.
    if (mSystem)
        mPlayerName = get(*mSystem, mPlayerNameData);
    // The game hears of a new name only when it differs from the old one and the root menu is in a
    // starting state other than None.
    if (game && oldName != mPlayerName && mParts.root && mParts.root->getStartingGame() != GameStart::None)
        game->changePlayerName(mPlayerName);
    // The setter runs before the line is written, so the file gets the name in the form the setter
    // leaves in the member.
    setPlayerName(mPlayerName);

    std::ostringstream out;
    const auto line = [&out](const char* command, auto value) { out << command << ' ' << value << '\n'; };
    out << "game.setPlayerName \"" << mPlayerName << "\"\n";
    setConnection(mConnection);
    line("game.setConnection", mConnection);
    setToolTip(mToolTip);
    line("game.setToolTip", int(mToolTip));
    setRadioToolTip(mRadioToolTip);
    line("game.setRadioToolTip", int(mRadioToolTip));
    setCrossHairColor(static_cast<int>(std::trunc(mCrossHairColor[0])), static_cast<int>(std::trunc(mCrossHairColor[1])),
        static_cast<int>(std::trunc(mCrossHairColor[2])));
    out << "game.setCrossHairColor " << tal2::floatText(mCrossHairColor[0]) << ' '
        << tal2::floatText(mCrossHairColor[1]) << ' ' << tal2::floatText(mCrossHairColor[2]) << '\n';
    setStaticMinimap(mStaticMinimap);
    line("game.setStaticMinimap", int(mStaticMinimap));
    setMinimapTransparency(mMinimapTransparency);
    line("game.setMinimapTransparency", mMinimapTransparency);
    line("game.setSkirmishPercentageOfBots", mSkirmishPercentageOfBots);
    line("game.setSkirmishPercentageOfCpu", mSkirmishPercentageOfCpu);
    line("game.setCampaignPercentageOfBots", mCampaignPercentageOfBots);
    line("game.setCampaignPercentageOfCpu", mCampaignPercentageOfCpu);

    // Without the internet page the line is still written, as an empty address and port 0.
    InternetMenu* internet = mParts.manager ? mParts.manager->getInternet() : nullptr;
    const std::string ip = internet ? internet->getDefaultIp() : std::string();
    const int port = internet ? internet->getDefaultPort() : 0;
    if (internet)
        internet->setDefaultIp(ip, port);
    out << "game.setDefaultIp \"" << ip << "\" " << port << '\n';
    out << "game.setRadioToolTipColor " << tal2::floatText(mRadioToolTipColor[0]) << ' '
        << tal2::floatText(mRadioToolTipColor[1]) << ' ' << tal2::floatText(mRadioToolTipColor[2]) << '\n';

    // Without a root menu each chat value is written as 0, so the file has the same set of lines
    // either way.
    GwMenu* root = mParts.root;
    line("chat.setChatMessageSize", root ? root->getChatMessageSize() : 0);
    line("chat.setGameInfoMessageSize", root ? root->getGameInfoMessageSize() : 0);
    line("chat.setKillMessageSize", root ? root->getKillMessageSize() : 0);
    line("chat.setOldChatListStyle", int(root && root->getOldChatListStyle()));
    line("chat.setOldChatListHistory", root ? root->getOldChatListHistory() : 0);
    line("chat.setIgnoreRadioText", int(root && root->getIgnoreRadioText()));
    line("chat.setIgnoreRadioAudio", int(root && root->getIgnoreRadioAudio()));
    out << "chat.setTimeUntilMessageRemoved " << tal2::floatText(root ? root->getTimeUntilMessageRemoved() : 0.0f)
        << '\n';
    return out.str();
}

bool GeneralOptions::saveGeneralOptions() {
    // The script is built inside the write call. After a successful write the file is loaded back,
    // so the members then hold what the file says.
    if (mFiles.write(mSystem, 0, [this] { return scriptLines(); }))
        mFiles.confirm(mSystem, loadGeneralOptions() ? 3 : 4);
    return true;
}

void GeneralOptions::saveGeneralOptionsFromCode() {
    if (mSavingFromCode)
        return;
    mSavingFromCode = true;
    saveGeneralOptions();
    // Clears the confirmation that the ordinary save may just have put up; it has to come after
    // the save.
    SettingsFiles::setShowConfirmText(mSystem, 0);
    mSavingFromCode = false;
}

bool GeneralOptions::defaultGeneralOptions() {
    // If the default index cannot be written, nothing is loaded or saved. Otherwise the load must
    // come first, so that the save writes the loaded values and not the ones in use before.
    if (!mFiles.writeDefaultIndex())
        return true;
    loadGeneralOptions();
    return saveGeneralOptions();
}

}  // namespace quor::gw::menu
