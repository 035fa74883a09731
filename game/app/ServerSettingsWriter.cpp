/*
 * Turns a settings record into the console script that sets it again, one command to a line.
 * Nothing is escaped: unwritableServerSetting must have passed the record before
 * serverSettingsScript writes it, as a double quote in a text would end its argument early. The
 * two must stay in step, so a text added to the script needs its check, strict or loose according
 * to whether it is written with quotes.
 */
#include "game/app/ServerSettingsWriter.h"

#include "core/ScriptArg.h"
#include "game/app/ScriptSafeText.h"
#include "game/rules/GameWords.h"

#include <sstream>

namespace quor::gw {

namespace {

// Collects the script's lines. Each method ends its line itself, so the calls' order is the order
// in which the console will run them.
class Lines {
public:
    template <class T>
    void plain(const char* command, const T& value) {
        mOut << command << ' ' << value << '\n';
    }
    void flag(const char* command, bool on) { plain(command, on ? 1 : 0); }
    // Adds the quotes only; a text with a quote of its own must have been turned away before.
    void quoted(const char* command, const std::string& text) { plain(command, '"' + text + '"'); }
    // Floats go through writeFloat because the stream's default keeps six significant digits:
    // 0.12345678 would come out as 0.123457.
    void number(const char* command, float value) {
        mOut << command << ' ';
        quor::tal2::writeFloat(mOut, value);
        mOut << '\n';
    }
    std::string text() const { return mOut.str(); }

private:
    std::ostringstream mOut;
};

}  // namespace

// Writes the stored fields, not the accessors' answers: contentCheck keeps its mode even while the
// running mod is listed as unpure. officialStatsReporting has no line, as a load switches it off
// anyway.
std::string serverSettingsScript(const ServerSettings& s) {
    Lines out;
    out.quoted("game.serverName", s.serverName);
    out.flag("game.serverDedicated", s.serverDedicated);
    out.plain("game.serverGameTime", s.gameTime);
    out.plain("game.serverMaxPlayers", s.maxPlayers);
    out.plain("game.serverScoreLimit", s.scoreLimit);
    out.flag("game.serverInternet", s.internet);
    out.plain("game.serverNumberOfRounds", s.numberOfRounds);
    out.plain("game.serverSpawnTime", s.spawnTime);
    out.plain("game.serverSpawnDelay", s.spawnDelay);
    out.plain("game.serverGameStartDelay", s.gameStartDelay);
    out.plain("game.serverGameRoundStartDelay", s.gameRoundStartDelay);
    out.plain("game.serverSoldierFriendlyFire", s.soldierFriendlyFire);
    out.plain("game.serverVehicleFriendlyFire", s.vehicleFriendlyFire);
    out.plain("game.serverTicketRatio", s.ticketRatio);
    out.plain("game.serverAlliedTeamRatio", s.alliedTeamRatio);
    out.plain("game.serverAxisTeamRatio", s.axisTeamRatio);
    out.plain("game.serverCoopAiSkill", s.coopAiSkill);
    out.plain("game.serverCoopCpu", s.coopCpu);
    out.quoted("game.serverPassword", s.password);
    out.quoted("game.serverReservedPassword", s.reservedPassword);
    out.plain("game.serverNumReservedSlots", s.numReservedSlots);
    // The index is part of the command, as in game.setServerWelcomeMessage 0 "Hi". The messages
    // must go out in rising order from 0, since the setter takes only the next one. The second
    // limit keeps a count that is too high inside the array.
    for (int i = 0; i < s.welcomeMessageCount && i < kMaxWelcomeMessages; ++i)
        out.quoted(("game.setServerWelcomeMessage " + std::to_string(i)).c_str(),
            s.welcomeMessages[static_cast<std::size_t>(i)]);
    out.plain("game.serverBandwidthChokeLimit", s.bandwidthChokeLimit);
    out.plain("game.serverMaxAllowedConnectionType", s.maxAllowedConnectionType);
    out.flag("game.serverAllowNoseCam", s.allowNoseCam);
    out.flag("game.serverFreeCamera", s.freeCamera);
    out.flag("game.serverExternalViews", s.externalViews);
    out.flag("game.serverAutoBalanceTeams", s.autoBalanceTeams);
    out.plain("game.serverNameTagDistance", s.nameTagDistance);
    out.plain("game.serverNameTagDistanceScope", s.nameTagDistanceScope);
    out.number("game.serverKickBack", s.kickBack);
    out.number("game.serverKickBackOnSplash", s.kickBackOnSplash);
    out.plain("game.serverSoldierFriendlyFireOnSplash", s.soldierFriendlyFireOnSplash);
    out.plain("game.serverVehicleFriendlyFireOnSplash", s.vehicleFriendlyFireOnSplash);
    out.plain("game.serverIP", s.serverIP);
    out.plain("game.serverPort", s.serverPort);
    out.plain("game.matchnetLANPort", s.matchnetLANPort);
    out.plain("game.matchnetPort", s.matchnetPort);
    out.plain("game.ASEPort", s.asePort);
    out.flag("game.serverHitIndication", s.hitIndication);
    out.flag("game.serverTKPunishMode", s.tkPunishMode);
    out.flag("game.serverCrossHairCenterPoint", s.crossHairCenterPoint);
    out.plain("game.serverDeathCameraType", s.deathCameraType);
    out.plain("game.serverContentCheck", s.contentCheck);
    out.flag("game.serverEventLogging", s.eventLogging);
    out.flag("game.serverEventLogCompression", s.eventLogCompression);
    out.plain("game.objectiveAttackerTicketsMod", s.objectiveAttackerTicketsMod);
    // Quoted because the joined list holds blanks; without quotes "a, b" would reach the command
    // as two arguments.
    out.quoted("game.serverUnpureMods", joinUnpureMods(s.unpureMods));
    return out.text();
}

// The separator goes before each word but the first, so an empty set gives an empty text and a
// single mod stands alone. setServerUnpureMods splits the result at the same commas and blanks.
std::string joinUnpureMods(const std::set<std::string>& mods) {
    std::string list;
    for (const std::string& mod : mods)
        list += (list.empty() ? "" : ", ") + mod;
    return list;
}

// The record may come from a caller that filled it without the setters, so their checks are
// repeated here. Gives the command of the first text that fails, or null when the script can be
// written.
const char* unwritableServerSetting(const ServerSettings& s) {
    if (!carriesInScript(s.serverName))
        return "game.serverName";
    if (!carriesInScript(s.password))
        return "game.serverPassword";
    if (!carriesInScript(s.reservedPassword))
        return "game.serverReservedPassword";
    // The same bounds as the writing loop: a text left in a slot past the count is not written and
    // must not block a save.
    for (int i = 0; i < s.welcomeMessageCount && i < kMaxWelcomeMessages; ++i) {
        if (!carriesInScript(s.welcomeMessages[static_cast<std::size_t>(i)]))
            return "game.setServerWelcomeMessage";
    }
    // The address is written without quotes, so a blank or a leading "v_", harmless in the quoted
    // server name, is a fault here.
    if (!carriesUnquoted(s.serverIP))
        return "game.serverIP";
    for (const std::string& mod : s.unpureMods) {
        // A blank or a comma inside a name would split it on reading: "my mod" would come back as
        // "my" and "mod".
        if (!carriesUnquoted(mod) || mod.find(',') != std::string::npos)
            return "game.serverUnpureMods";
    }
    return nullptr;
}

}  // namespace quor::gw
