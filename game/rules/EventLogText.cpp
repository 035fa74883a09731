// The event log's pieces: the document frame, the round with its server settings, the events with their
// typed parameters and the round statistics, each composed in full and written at once.
#include "game/api/IScoreManager.h"
#include "game/api/ISetup.h"
#include "game/rules/EventLogger.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/GameClock.h"
#include "world/api/IObject.h"
#include "world/api/IPlayer.h"

#include <sstream>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr const char* kNamespace = "https://tarvos.dev/xmlns/gw/1.1";

// Every text goes through this: markup characters as entities, bytes outside 32..126 as nonprint
// elements holding their value.
struct Escaped {
    const std::string& text;
};
std::ostream& operator<<(std::ostream& out, Escaped e) {
    for (const char c : e.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            out << "&amp;";
        else if (c == '<')
            out << "&lt;";
        else if (c == '>')
            out << "&gt;";
        else if (byte >= 32 && byte <= 126)
            out << c;
        else
            out << "<gw:nonprint>" << static_cast<int>(byte) << "</gw:nonprint>";
    }
    return out;
}

// Floats as "%g" writes them: the stream's default six significant digits.
std::ostringstream piece() {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    return text;
}

const char* modeName(int mode) {
    switch (mode) {
    case GPM_CTF:
        return "GPM_CTF";
    case GPM_CQ:
        return "GPM_CQ";
    case GPM_TDM:
        return "GPM_TDM";
    case GPM_COOP:
        return "GPM_COOP";
    case GPM_OBJECTIVEMODE:
        return "GPM_OBJECTIVEMODE";
    default:
        return "unknown";
    }
}

template <class T>
void setting(std::ostream& out, const char* name, const T& value) {
    out << "  <gw:setting name=\"" << name << "\">" << value << "</gw:setting>\n";
}
void setting(std::ostream& out, const char* name, const std::string& value) { setting(out, name, Escaped{value}); }
void setting(std::ostream& out, const char* name, bool value) { setting(out, name, value ? 1 : 0); }

void serverBlock(std::ostream& out) {
    out << "<gw:server>\n";
    if (setup) {
        const ServerSettings& s = setup->getServerSettings();
        setting(out, "server name", s.serverName);
        setting(out, "port", s.serverPort);
        setting(out, "dedicated", s.serverDedicated);
        setting(out, "modid", setup->getModId());
        setting(out, "mapid", setup->getMapId());
        setting(out, "map", setup->getCurrentLevel());
        setting(out, "game mode", modeName(s.gamePlayMode));
        setting(out, "gametime", s.gameTime);
        setting(out, "maxplayers", s.maxPlayers);
        setting(out, "scorelimit", s.scoreLimit);
        setting(out, "norounds", s.numberOfRounds);
        setting(out, "spawntime", s.spawnTime);
        setting(out, "spawndelay", s.spawnDelay);
        setting(out, "gamestartdelay", s.gameStartDelay);
        setting(out, "roundstartdelay", s.gameRoundStartDelay);
        setting(out, "soldierff", s.soldierFriendlyFire);
        setting(out, "vehicleff", s.vehicleFriendlyFire);
        setting(out, "ticketratio", s.ticketRatio);
        setting(out, "internet", s.internet);
        setting(out, "alliedtr", s.alliedTeamRatio);
        setting(out, "axistr", s.axisTeamRatio);
        setting(out, "coopskill", s.coopAiSkill);
        setting(out, "coopcpu", s.coopCpu);
        setting(out, "reservedslots", s.numReservedSlots);
        setting(out, "allownosecam", s.allowNoseCam);
        setting(out, "freecamera", s.freeCamera);
        setting(out, "externalviews", s.externalViews);
        setting(out, "autobalance", s.autoBalanceTeams);
        setting(out, "tagdistance", s.nameTagDistance);
        setting(out, "tagdistancescope", s.nameTagDistanceScope);
        setting(out, "kickback", s.kickBack);
        setting(out, "kickbacksplash", s.kickBackOnSplash);
        setting(out, "soldierffonsplash", s.soldierFriendlyFireOnSplash);
        setting(out, "vehicleffonsplash", s.vehicleFriendlyFireOnSplash);
        setting(out, "hitindication", s.hitIndication);
        setting(out, "tkpunish", s.tkPunishMode);
        setting(out, "crosshairpoint", s.crossHairCenterPoint);
        setting(out, "deathcamtype", s.deathCameraType);
        setting(out, "contentcheck", setup->getServerContentCheck());
    }
    out << "</gw:server>\n";
}

template <class T>
void statParam(std::ostream& out, const char* name, const T& value) {
    out << "    <gw:statparam name=\"" << name << "\">" << value << "</gw:statparam>\n";
}

void playerStats(std::ostream& out, world::IPlayer* player) {
    GWPlayer* p = asGWPlayer(player);
    if (!p)
        return;
    out << "  <gw:playerstat playerid=\"" << p->getId() << "\">\n";
    statParam(out, "player_name", Escaped{p->getName()});
    statParam(out, "is_ai", p->getIsAIPlayer() ? 1 : 0);
    statParam(out, "team", p->getTeam());
    statParam(out, "score", p->getRoundCounter(GWPlayer::kScore));
    statParam(out, "kills", p->getRoundCounter(GWPlayer::kKills));
    statParam(out, "deaths", p->getRoundCounter(GWPlayer::kDeaths));
    statParam(out, "tks", p->getRoundCounter(GWPlayer::kTKs));
    statParam(out, "captures", p->getRoundCounter(GWPlayer::kCaptures));
    statParam(out, "attacks", p->getRoundCounter(GWPlayer::kAttacks));
    statParam(out, "defences", p->getRoundCounter(GWPlayer::kDefences));
    statParam(out, "objectives", p->getRoundCounter(GWPlayer::kObjectives));
    statParam(out, "objectivetks", p->getRoundCounter(GWPlayer::kObjectiveTKs));
    out << "  </gw:playerstat>\n";
}

void param(std::ostream& out, const char* type, const std::string& name) {
    out << "    <gw:param type=\"" << type << "\" name=\"" << Escaped{name} << "\">";
}

}  // namespace

void EventLogger::beginLog() {
    if (!isOpen())
        return;
    mLogOpen = true;
    write(std::string("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<gw:log version=\"1.1\" xmlns:gw=\"") +
          kNamespace + "\">\n");
}

void EventLogger::endLog() {
    if (!isOpen())
        return;
    endRound();
    mLogOpen = false;
    write("</gw:log>\n");
}

void EventLogger::beginRound() {
    if (!isOpen())
        return;
    if (mRoundOpen)
        endRound();
    mRoundOpen = true;
    std::ostringstream text = piece();
    text << "<gw:round timestamp=\"" << exactTime() << "\">\n";
    serverBlock(text);
    write(text.str());
}

void EventLogger::endRound() {
    if (!isOpen() || !mRoundOpen)
        return;
    mRoundOpen = false;
    write("</gw:round>\n", true);
}

void EventLogger::beginEvent(const std::string& name, world::IPlayer* player) {
    if (!isOpen())
        return;
    std::ostringstream text = piece();
    text << "<gw:event name=\"" << Escaped{name} << "\" timestamp=\"" << exactTime() << "\">\n";
    if (player) {
        param(text, "int", "player_id");
        text << player->getId() << "</gw:param>\n";
        if (world::IObject* vehicle = player->getVehicle()) {
            const Pos3 at = vehicle->getAbsolutePosition();
            param(text, "vec3", "player_location");
            text << at.x << "/" << at.y << "/" << at.z << "</gw:param>\n";
        } else {
            param(text, "string", "player_location");
            text << "(unknown)</gw:param>\n";
        }
    }
    write(text.str());
}

void EventLogger::addEventParam(const std::string& name, const std::string& value) {
    if (!isOpen())
        return;
    std::ostringstream text = piece();
    param(text, "string", name);
    text << Escaped{value} << "</gw:param>\n";
    write(text.str());
}

void EventLogger::addEventParam(const std::string& name, int value) {
    if (!isOpen())
        return;
    std::ostringstream text = piece();
    param(text, "int", name);
    text << value << "</gw:param>\n";
    write(text.str());
}

void EventLogger::addEventParam(const std::string& name, const Vec3& value) {
    if (!isOpen())
        return;
    std::ostringstream text = piece();
    param(text, "vec3", name);
    text << value.x << "/" << value.y << "/" << value.z << "</gw:param>\n";
    write(text.str());
}

void EventLogger::endEvent() { write("</gw:event>\n"); }

void EventLogger::logRoundStats(world::IPlayerManager* players) {
    if (!isOpen())
        return;
    std::ostringstream text = piece();
    text << "<gw:roundstats timestamp=\"" << exactTime() << "\">\n";
    if (world::scoreManager) {
        text << "  <gw:winningteam>" << int(world::scoreManager->getWinner()) << "</gw:winningteam>\n";
        text << "  <gw:victorytype>" << int(world::scoreManager->getVictoryType()) << "</gw:victorytype>\n";
        for (unsigned int team = 1; team <= 2; ++team)
            if (const world::TeamScore* score = world::scoreManager->getTeamScore(team))
                text << "  <gw:teamtickets team=\"" << team << "\">" << score->getTickets() << "</gw:teamtickets>\n";
    }
    if (players)
        for (world::IPlayer* player : players->getPlayers())
            playerStats(text, player);
    text << "</gw:roundstats>\n";
    write(text.str());
}

}  // namespace quor::gw
