// The game application's two content checksum tool modes: the command list that hosts every level of the
// running mod in each game play mode it supports, and the entry each of those runs appends.
#include "core/StringHelpers.h"
#include "game/api/IFrontEnd.h"
#include "game/app/SetupCommandLine.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupMapList.h"
#include "game/rules/GameWords.h"
#include "io/file/File.h"
#include "platform/mac/PSL.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// A word as a shell reads it back unchanged: as it is when it holds only characters a shell leaves alone,
// else in single quotes.
std::string shellWord(const std::string& word) {
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789_./+-:@%,=") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool writeNew(const std::string& path, const std::string& text) {
    const auto confined = io::GamePath::confine(path);
    io::File file;
    return confined && file.open(*confined, io::FM_CREATE, io::FA_WRITE) && file.write(text);
}

}  // namespace

void SetupMapList::writeToContentCrc32File(unsigned int checksum) {
    const std::string mapId = mParts.getMapId();
    const auto path = io::GamePath::confine("mods/" + mapId + "/contentCrc32.con");
    io::File file;
    if (!path || !file.open(*path, io::FM_OPEN_OR_CREATE, io::FA_WRITE))
        return;
    file.seek(io::SEEK_ORIGIN_END, 0);
    file.write(ContentCrc32Table::line(mapId, mList.getCurrent().mapName, gpmToString(mCommandLine.getGamePlayMode()),
        checksum));
    file.close();
    mMode.setQuit(true);
}

bool SetupMapList::generateMapListForCrcContent() {
    const std::string modId = mMod.getModId().empty() ? std::string("tarvos") : mMod.getModId();
    const std::string program = shellWord(PSL::RunningProgramPath());
    std::string text;
    for (const LevelInfo& level : frontEnd ? frontEnd->getLevels() : std::vector<LevelInfo>()) {
        if (!equalsIgnoreCase(level.mapId, modId))
            continue;
        for (const std::string& mode : level.gamePlayModes) {
            text += program + " +getContentCRC 1 +hostServer 1 +restart 1 +level " + shellWord(level.fileName) +
                    " +gamePlayMode " + shellWord(mode) + " +game " + shellWord(level.mapId) + "\n";
        }
    }
    if (!writeNew("getcrc-" + mMod.getModId() + ".sh", text))
        return false;
    mMode.setQuit(true);
    return true;
}

}  // namespace quor::gw
