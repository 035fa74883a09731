// The status screen's items: rows 0 to 8 from the application object, the game, its players and scores,
// the separator on row 9 and the console's last lines bottom-aligned below it, as many as the window's height
// holds; a window smaller than 80 x 24 shows that it is too small and the console's lines with the prompt.
#include "server/StatusMonitor.h"

#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/IScoreManager.h"
#include "game/app/MainLoop.h"
#include "game/app/ServerFigures.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupPartsInUse.h"
#include "game/app/SetupRunningMod.h"
#include "game/app/SetupServerRecord.h"
#include "game/rules/LevelLoader.h"
#include "io/api/Console.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <vector>

namespace quor::gw {

using namespace quor::tal2;
using world::TeamScore;

namespace {

const std::string kSeparator(79, '-');
constexpr int kConsoleTop = 10;
// The items' layout needs this much; a smaller window shows a line that says so and the console below it.
constexpr int kLayoutRows = 24;
constexpr int kLayoutColumns = 80;
const std::string kTooSmall = "Terminal too small for the status: 80 x 24 needed";
// A constant of the build: which build this is, beside its date.
constexpr const char* kBuildTag = "linux";

// The round being played of the count: the rounds left count down from the count the game started with, which a
// live change of the count may have put below them (or above the count).
int roundShown(int rounds, int roundsLeft) { return std::clamp(rounds - roundsLeft + 1, 1, std::max(rounds, 1)); }

const char* playModeWord(int mode) {
    switch (mode) {
    case GPM_CTF:
        return "CTF";
    case GPM_CQ:
        return "CQ";
    case GPM_TDM:
        return "TDM";
    case GPM_COOP:
        return "COOP";
    case GPM_OBJECTIVEMODE:
        return "OBJM";
    default:
        return "????";
    }
}

const char* gameStatusWord(int status) {
    static const char* const words[] = {"[playing]", "[endgame]", "[pregame]", "[paused]", "[restart]"};
    return status >= 1 && status <= 5 ? words[status - 1] : "[unknown]";
}

int humanPlayers() {
    int count = 0;
    if (world::playerManager) {
        for (world::IPlayer* player : world::playerManager->getPlayers())
            count += player && !player->getIsAIPlayer() ? 1 : 0;
    }
    return count;
}

// Team 1 is Axis, team 2 Allies; without a score manager both show 0.
std::string scoreItem(int mode) {
    TeamScore none;
    const TeamScore* axis = world::scoreManager ? world::scoreManager->getTeamScore(1) : nullptr;
    const TeamScore* allies = world::scoreManager ? world::scoreManager->getTeamScore(2) : nullptr;
    const TeamScore& a = axis ? *axis : none;
    const TeamScore& b = allies ? *allies : none;
    std::ostringstream text;
    if (mode == GPM_TDM)
        text << "Score: Axis " << a.roundScore << ", Allies " << b.roundScore;
    else if (mode == GPM_CTF)
        text << "Captures: Axis " << a.round[TeamScore::Captures] << ", Allies " << b.round[TeamScore::Captures];
    else
        text << "Tickets: Axis " << a.tickets << ", Allies " << b.tickets;
    return text.str();
}

}  // namespace

std::string buildIdentification() {
    // __DATE__ is "Mmm dd yyyy".
    static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const char* date = __DATE__;
    const char* found = std::strstr(kMonths, std::string(date, 3).c_str());
    const unsigned month = found ? static_cast<unsigned>((found - kMonths) / 3 + 1) : 1;
    const unsigned day = static_cast<unsigned>(std::atoi(date + 4));
    const int year = std::atoi(date + 7);
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(ymd)).c_encoding();
    char text[96];
    std::snprintf(text, sizeof text, "TARVOS (Ver: %s, %02u %.3s %d %s/%s)", kDays[weekday % 7], day, date, year,
        __TIME__, kBuildTag);
    return text;
}

StatusMonitor::StatusMonitor(const SetupServerRecord& record, const SetupMode& mode, const SetupPartsInUse& parts,
    const SetupRunningMod& mod, const MainLoop& frames)
    : mRecord(record), mMode(mode), mParts(parts), mMod(mod), mFrames(frames),
      mImpl(StatusMonitorImpl::createInstance()) {}

StatusMonitor::~StatusMonitor() = default;

void StatusMonitor::update() {
    if (!mImpl || !mImpl->shouldUpdate())
        return;
    int width = 0;
    int height = 0;
    mImpl->getDimensions(width, height);
    mImpl->clearScreen();
    if (width >= kLayoutColumns && height >= kLayoutRows) {
        drawItems();
        drawConsoleLines(kConsoleTop, height, width);
    } else {
        // Row by row within the width, so that nothing wraps over the prompt on the last row.
        if (height > 1)
            mImpl->outputString(0, 0, kTooSmall.substr(0, static_cast<std::size_t>(std::max(width - 1, 0))));
        drawConsoleLines(height > 1 ? 1 : 0, height, width);
    }
    mImpl->flushToScreen();
}

void StatusMonitor::drawItems() {
    const ServerSettings& settings = mRecord.get();
    const int mode = mMode.getGamePlayMode();
    IGameServer* server = getGameServer();
    auto put = [this](int column, int row, const std::string& text) { mImpl->outputString(column, row, text); };
    auto text = [](auto&&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    };

    put(0, 0, "Tarvos tarvos-ded " + LevelLoader::getVersionNumber());
    put(0, 1, buildIdentification());
    put(0, 2, "\"" + settings.serverName + "\"");
    put(41, 2, text("Average FPS:", std::setw(4), static_cast<int>(averageFps(mFrames.getFrameTimes()) + 0.5f)));
    put(0, 3, text("IP: ", settings.serverIP, " Port: ", settings.serverPort, " ", settings.internet ? "" : "(LAN)"));
    put(41, 3, "Map: " + mParts.getCurrentLevel());
    put(0, 4, std::string("GPM: ") + playModeWord(mode));
    put(21, 4, "Mod: " + mMod.getModId());
    put(41, 4, "Map mod: " + mParts.getMapId());
    put(0, 5, text("Players: ", humanPlayers(), "/", settings.maxPlayers, "(", settings.numReservedSlots, ")"));
    if (server)
        put(21, 5, text("Round: ", roundShown(settings.numberOfRounds, server->getNrOfRounds()), "/",
                       settings.numberOfRounds));
    put(41, 5, scoreItem(mode));
    put(0, 7, std::string("XML Log: ") +
                  (!settings.eventLogging ? "disabled" : settings.eventLogCompression ? "compressed" : "uncompressed"));
    put(0, 8, text("Pure: ", mParts.getServerContentCheck()));
    std::string status;
    if (server) {
        int first = 0;
        int second = 0;
        server->getFrameStats(first, second);
        status = text("OS:", first, " SK:", second, " Util%:", std::fixed, std::setprecision(2), std::setw(6),
            averageLoad(mFrames.getFrameLoads()) * 100.0f);
    }
    put(41, 8, status + " " + gameStatusWord(game ? game->getGameStatus() : 0));
    put(0, 9, kSeparator);
}

void StatusMonitor::drawConsoleLines(int top, int height, int width) {
    const int count = height - top;
    if (count <= 0 || !io::mainConsole)
        return;
    std::vector<std::string> lines;
    io::mainConsole->getLines(count, lines);
    const int shown = static_cast<int>(lines.size());
    // Below the layout's width a line shows what fits before the last column, the prompt its end (where the
    // cursor is).
    const bool clip = width < kLayoutColumns;
    const auto fits = static_cast<std::size_t>(std::max(width - 1, 0));
    for (int i = 0; i < shown; ++i) {
        std::string line = lines[static_cast<std::size_t>(i)];
        if (clip && line.size() > fits)
            line = i + 1 == shown ? line.substr(line.size() - fits) : line.substr(0, fits);
        mImpl->outputString(0, top + (count - shown) + i, line);
    }
}

}  // namespace quor::gw
