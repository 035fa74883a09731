// The create-game page's values to and from the application's server settings record. The server name and
// password reach the settings file only through the application's lossless writer.
#include "game/api/IHudManager.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/frontend/CreateGameMenu.h"
#include "game/menu/widgets/MenuVariables.h"
#include "platform/mac/TarvosShell.h"

#include <algorithm>

namespace quor::gw::menu {

namespace creategamesettings {

// Null without a HUD, which makes loading and saving skip the welcome messages.
IBriefingMenu* briefing(IHudManager* hud) { return hud ? hud->getBriefingMenu() : nullptr; }

}  // namespace creategamesettings

bool CreateGameMenu::startedByGameRanger() const {
    // The local copy keeps the text alive while the search uses its pointer. Without a host the
    // line is empty.
    const std::string line = mParts.host ? mParts.host->getCommandLine() : std::string();
    return TARVOS::FindCommandLineArg(line.c_str(), "+GRHost") != nullptr;
}

void CreateGameMenu::loadServerSettings() {
    if (!mParts.host)
        return;
    const ServerSettings s = mParts.host->loadServerSettings();
    Values& v = mValues;
    // Only the member changes here; the published server name and password follow below, and only
    // for a start with "+GRHost".
    mServerName = s.serverName;
    v.GameTime = s.gameTime;
    v.ScoreLimit = s.scoreLimit;
    v.Dedicated = s.serverDedicated;
    v.MaxPlayers = s.maxPlayers;
    v.GameType = s.gamePlayMode;
    mInternet = s.internet;
    v.NrOfRounds = s.numberOfRounds;
    v.SpawnTime = s.spawnTime;
    mPassword = s.password;
    v.FriendlyFire = s.soldierFriendlyFire;
    v.Tickets = s.ticketRatio;
    v.AttackerTicketsModifier = s.objectiveAttackerTicketsMod;
    v.GameStartDelay = s.gameStartDelay;
    v.AlliedTeamRatio = s.alliedTeamRatio;
    v.AxisTeamRatio = s.axisTeamRatio;
    v.CoopAiSkill = s.coopAiSkill;
    v.CoopCpu = s.coopCpu;
    if (startedByGameRanger() && mSystem) {
        mServerName = set(*mSystem, mServerNameItem, mServerName);
        mPassword = set(*mSystem, mPasswordItem, mPassword);
    }
    if (IBriefingMenu* briefing = creategamesettings::briefing(mParts.hud)) {
        // The clamp keeps the index inside the message array whatever the record holds: a count of
        // -1 becomes 0 and copies nothing, and one above kMaxWelcomeMessages stops at that limit.
        const int count = std::clamp(s.welcomeMessageCount, 0, kMaxWelcomeMessages);
        briefing->setWelcomeMessageCount(count);
        for (int i = 0; i < count; ++i)
            briefing->setWelcomeMessage(i, s.welcomeMessages[static_cast<std::size_t>(i)]);
    }
}

void CreateGameMenu::saveServerSettings() {
    if (!mParts.host)
        return;
    // Starts from the stored record, so fields the page does not hold keep their values when the
    // whole record is written back.
    ServerSettings s = mParts.host->loadServerSettings();
    const Values& v = mValues;
    s.serverName = mServerName;
    s.gameTime = v.GameTime;
    s.scoreLimit = v.ScoreLimit;
    s.serverDedicated = v.Dedicated;
    s.maxPlayers = v.MaxPlayers;
    s.gamePlayMode = static_cast<GamePlayMode>(v.GameType);
    s.internet = mInternet;
    // Zero rounds are stored as -1, while 5 stays 5. Loading does not turn it back, so the page
    // then holds -1, which is saved unchanged.
    s.numberOfRounds = v.NrOfRounds == 0 ? -1 : v.NrOfRounds;
    s.spawnTime = v.SpawnTime;
    s.password = mPassword;
    // One page value feeds both fields, and loading reads only the soldier one. A record with 50
    // for soldiers and 100 for vehicles is therefore saved as 50 and 50.
    s.soldierFriendlyFire = v.FriendlyFire;
    s.vehicleFriendlyFire = v.FriendlyFire;
    s.ticketRatio = v.Tickets;
    s.objectiveAttackerTicketsMod = v.AttackerTicketsModifier;
    s.gameStartDelay = v.GameStartDelay;
    s.alliedTeamRatio = v.AlliedTeamRatio;
    s.axisTeamRatio = v.AxisTeamRatio;
    s.coopAiSkill = v.CoopAiSkill;
    s.coopCpu = v.CoopCpu;
    if (IBriefingMenu* briefing = creategamesettings::briefing(mParts.hud)) {
        const int count = std::clamp(briefing->getWelcomeMessageCount(), 0, kMaxWelcomeMessages);
        s.welcomeMessageCount = count;
        // Only the first count messages are replaced; entries beyond it keep the text loaded
        // above, and the stored count tells how many apply.
        for (int i = 0; i < count; ++i)
            s.welcomeMessages[static_cast<std::size_t>(i)] = briefing->getWelcomeMessage(i);
    }
    // Nothing is stored before this call, so all fields must be set by now.
    mParts.host->saveServerSettings(s);
}

}  // namespace quor::gw::menu
