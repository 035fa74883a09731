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

// Bound to the prefix gw in the root element, which the elements written below rely on.
constexpr const char* kLogNamespace = "https://tarvos.dev/xmlns/gw/1.1";

// Every text goes through this: markup characters as entities, bytes outside 32..126 as nonprint
// elements holding their value.
struct XmlEscaped {
    // A reference and no copy: the string must outlive the output expression that uses this.
    const std::string& text;
};
std::ostream& operator<<(std::ostream& out, XmlEscaped e) {
    for (const char c : e.text) {
        // A plain char may be negative. The cast gives the byte's value from 0 to 255, so byte
        // 0xE9 is written as 233 and a line feed as 10.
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
std::ostringstream logPiece() {
    std::ostringstream text;
    // The classic locale fixes the number format: a point for decimals and no grouping, whatever
    // locale the program has set.
    text.imbue(std::locale::classic());
    return text;
}

const char* logModeName(int mode) {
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

// Writes the value as it is. A const char pointer such as the mode's name lands here and is not
// escaped, so text that can hold markup characters must come as a std::string or wrapped in
// XmlEscaped.
template <class T>
void logSetting(std::ostream& out, const char* name, const T& value) {
    out << "  <gw:setting name=\"" << name << "\">" << value << "</gw:setting>\n";
}
void logSetting(std::ostream& out, const char* name, const std::string& value) {
    // The wrapper is not a std::string, so this call goes to the template and not back to this
    // overload.
    logSetting(out, name, XmlEscaped{value});
}
// The conditional yields an int, which picks the template; passing the bool on would call this
// function again.
void logSetting(std::ostream& out, const char* name, bool value) { logSetting(out, name, value ? 1 : 0); }

// Writes the settings as they are when the round begins. Without setup the element is still
// written, but empty.
void logServerBlock(std::ostream& out) {
    out << "<gw:server>\n";
    if (setup) {
        const ServerSettings& s = setup->getServerSettings();
        logSetting(out, "server name", s.serverName);
        logSetting(out, "port", s.serverPort);
        logSetting(out, "dedicated", s.serverDedicated);
        logSetting(out, "modid", setup->getModId());
        logSetting(out, "mapid", setup->getMapId());
        logSetting(out, "map", setup->getCurrentLevel());
        // The mode the game is hosted in: the record's own goes back to its default at every settings load.
        logSetting(out, "game mode", logModeName(setup->getGamePlayMode()));
        logSetting(out, "gametime", s.gameTime);
        logSetting(out, "maxplayers", s.maxPlayers);
        logSetting(out, "scorelimit", s.scoreLimit);
        logSetting(out, "norounds", s.numberOfRounds);
        logSetting(out, "spawntime", s.spawnTime);
        logSetting(out, "spawndelay", s.spawnDelay);
        logSetting(out, "gamestartdelay", s.gameStartDelay);
        logSetting(out, "roundstartdelay", s.gameRoundStartDelay);
        logSetting(out, "soldierff", s.soldierFriendlyFire);
        logSetting(out, "vehicleff", s.vehicleFriendlyFire);
        logSetting(out, "ticketratio", s.ticketRatio);
        logSetting(out, "internet", s.internet);
        logSetting(out, "alliedtr", s.alliedTeamRatio);
        logSetting(out, "axistr", s.axisTeamRatio);
        logSetting(out, "coopskill", s.coopAiSkill);
        logSetting(out, "coopcpu", s.coopCpu);
        logSetting(out, "reservedslots", s.numReservedSlots);
        logSetting(out, "allownosecam", s.allowNoseCam);
        logSetting(out, "freecamera", s.freeCamera);
        logSetting(out, "externalviews", s.externalViews);
        logSetting(out, "autobalance", s.autoBalanceTeams);
        logSetting(out, "tagdistance", s.nameTagDistance);
        logSetting(out, "tagdistancescope", s.nameTagDistanceScope);
        logSetting(out, "kickback", s.kickBack);
        logSetting(out, "kickbacksplash", s.kickBackOnSplash);
        logSetting(out, "soldierffonsplash", s.soldierFriendlyFireOnSplash);
        logSetting(out, "vehicleffonsplash", s.vehicleFriendlyFireOnSplash);
        logSetting(out, "hitindication", s.hitIndication);
        logSetting(out, "tkpunish", s.tkPunishMode);
        logSetting(out, "crosshairpoint", s.crossHairCenterPoint);
        logSetting(out, "deathcamtype", s.deathCameraType);
        logSetting(out, "contentcheck", setup->getServerContentCheck());
    }
    out << "</gw:server>\n";
}

// Has no overload for strings, unlike logSetting(), so a caller must wrap text itself, as is done
// for the player's name.
template <class T>
void logStatParam(std::ostream& out, const char* name, const T& value) {
    out << "    <gw:statparam name=\"" << name << "\">" << value << "</gw:statparam>\n";
}

// Uses the round counters, not the totals that the campaign file stores. A player that
// asGWPlayer() does not accept gets no entry.
void logPlayerStats(std::ostream& out, world::IPlayer* player) {
    GWPlayer* p = asGWPlayer(player);
    if (!p)
        return;
    out << "  <gw:playerstat playerid=\"" << p->getId() << "\">\n";
    logStatParam(out, "player_name", XmlEscaped{p->getName()});
    logStatParam(out, "is_ai", p->getIsAIPlayer() ? 1 : 0);
    logStatParam(out, "team", p->getTeam());
    logStatParam(out, "score", p->getRoundCounter(GWPlayer::kScore));
    logStatParam(out, "kills", p->getRoundCounter(GWPlayer::kKills));
    logStatParam(out, "deaths", p->getRoundCounter(GWPlayer::kDeaths));
    logStatParam(out, "tks", p->getRoundCounter(GWPlayer::kTKs));
    logStatParam(out, "captures", p->getRoundCounter(GWPlayer::kCaptures));
    logStatParam(out, "attacks", p->getRoundCounter(GWPlayer::kAttacks));
    logStatParam(out, "defences", p->getRoundCounter(GWPlayer::kDefences));
    logStatParam(out, "objectives", p->getRoundCounter(GWPlayer::kObjectives));
    logStatParam(out, "objectivetks", p->getRoundCounter(GWPlayer::kObjectiveTKs));
    out << "  </gw:playerstat>\n";
}

// Leaves the element open: the caller must write the value and the end tag after it.
void logParam(std::ostream& out, const char* type, const std::string& name) {
    out << "    <gw:param type=\"" << type << "\" name=\"" << XmlEscaped{name} << "\">";
}

}  // namespace

// Must come before the other pieces, since it writes the root element's start tag. Setting
// mLogOpen is what later lets endLog() write the matching end tag.
void EventLogger::beginLog() {
    if (!isOpen())
        return;
    mLogOpen = true;
    write(std::string("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<gw:log version=\"1.1\" xmlns:gw=\"") +
          kLogNamespace + "\">\n");
}

void EventLogger::endLog() {
    // Closing the file ends the log too: a log ended before must not get a second end tag.
    if (!isOpen() || !mLogOpen)
        return;
    // A round still open is closed first, so that its end tag stands inside the log element; with
    // no open round this does nothing.
    endRound();
    mLogOpen = false;
    write("</gw:log>\n");
}

void EventLogger::beginRound() {
    if (!isOpen())
        return;
    // A round that was never ended is closed here, so rounds follow one another and are not
    // nested.
    if (mRoundOpen)
        endRound();
    mRoundOpen = true;
    std::ostringstream text = logPiece();
    text << "<gw:round timestamp=\"" << exactTime() << "\">\n";
    logServerBlock(text);
    write(text.str());
}

void EventLogger::endRound() {
    if (!isOpen() || !mRoundOpen)
        return;
    // Clearing the flag makes a further call do nothing, which lets endLog() and beginRound() call
    // this without writing a second end tag.
    mRoundOpen = false;
    write("</gw:round>\n", true);
}

// Writes the start tag and the player's own parameters and leaves the event open. The
// addEventParam() calls must follow, then endEvent(); no flag keeps track of an open event, so the
// caller has to hold to this order.
void EventLogger::beginEvent(const std::string& name, world::IPlayer* player) {
    if (!isOpen())
        return;
    std::ostringstream text = logPiece();
    text << "<gw:event name=\"" << XmlEscaped{name} << "\" timestamp=\"" << exactTime() << "\">\n";
    if (player) {
        logParam(text, "int", "player_id");
        text << player->getId() << "</gw:param>\n";
        // The location is that of the player's vehicle, as three numbers with slashes between
        // them, such as 1.5/20/300. Without a vehicle the parameter changes its type to string, so
        // a reader must look at the type before it parses the value.
        if (world::IObject* vehicle = player->getVehicle()) {
            const Pos3 at = vehicle->getAbsolutePosition();
            logParam(text, "vec3", "player_location");
            text << at.x << "/" << at.y << "/" << at.z << "</gw:param>\n";
        } else {
            logParam(text, "string", "player_location");
            text << "(unknown)</gw:param>\n";
        }
    }
    write(text.str());
}

// The name and the value are both escaped, since either may come from outside the log code.
void EventLogger::addEventParam(const std::string& name, const std::string& value) {
    if (!isOpen())
        return;
    std::ostringstream text = logPiece();
    logParam(text, "string", name);
    text << XmlEscaped{value} << "</gw:param>\n";
    write(text.str());
}

void EventLogger::addEventParam(const std::string& name, int value) {
    if (!isOpen())
        return;
    std::ostringstream text = logPiece();
    logParam(text, "int", name);
    text << value << "</gw:param>\n";
    write(text.str());
}

// The parts have six significant digits: 1234.5678 is written as 1234.57.
void EventLogger::addEventParam(const std::string& name, const Vec3& value) {
    if (!isOpen())
        return;
    std::ostringstream text = logPiece();
    logParam(text, "vec3", name);
    text << value.x << "/" << value.y << "/" << value.z << "</gw:param>\n";
    write(text.str());
}

// Closes the element that beginEvent() opened; parameters written later would fall outside the
// event.
void EventLogger::endEvent() { write("</gw:event>\n"); }

// Writes the result and the players' figures as one element of its own, which depends on no open
// event. Parts whose source is missing are left out: no score manager means no winner, victory
// type or tickets, and a null player manager means no player entries.
void EventLogger::logRoundStats(world::IPlayerManager* players) {
    if (!isOpen())
        return;
    std::ostringstream text = logPiece();
    text << "<gw:roundstats timestamp=\"" << exactTime() << "\">\n";
    if (world::scoreManager) {
        // The winner and the victory type go out as plain numbers because of the conversion to
        // int.
        text << "  <gw:winningteam>" << int(world::scoreManager->getWinner()) << "</gw:winningteam>\n";
        text << "  <gw:victorytype>" << int(world::scoreManager->getVictoryType()) << "</gw:victorytype>\n";
        // Teams are numbered from 1, and one without a score is skipped, whereas a ticket event
        // writes 0 for it.
        for (unsigned int team = 1; team <= 2; ++team)
            if (const world::TeamScore* score = world::scoreManager->getTeamScore(team))
                text << "  <gw:teamtickets team=\"" << team << "\">" << score->getTickets() << "</gw:teamtickets>\n";
    }
    if (players)
        for (world::IPlayer* player : players->getPlayers())
            logPlayerStats(text, player);
    text << "</gw:roundstats>\n";
    write(text.str());
}

}  // namespace quor::gw
