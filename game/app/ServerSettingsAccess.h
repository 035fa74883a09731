#pragma once
// The accessor pairs of the application object's server settings record, with the rules of its setters,
// and two plain settings of the application object (intensity scale, mouse look). The console's `game`
// server commands and the menus set the record through these.
//
// Every setter stores its argument unchanged except: the player limit is at most 64 (a warning says so when
// it is lowered), a port outside 1 to 65535 is refused with an error record, reserved slots are
// at least 0, an unknown connection type leaves the field, the dedicated switch also sets the program's
// dedicated flag, the game application stores content check 0, welcome messages come in order and unpure
// mod lists are reduced to words. The name, the passwords, the welcome messages and the address are
// written into a script run with full access: a text that a script cannot carry (ScriptSafeText.h: a
// double quote, a control character, a "c_" or "v_" at its start or "->"; a welcome message as stored, and
// a blank in the address) is refused with an error record and changes nothing.
// A refused password, or a password line of a settings file that failed before its setter ran
// (SettingsSecretLines.h), keeps hosting refused until a valid one is set.
#include "game/api/ServerSettings.h"

#include <string>

namespace quor::gw {

class InputProcessing;
class SetupMode;
class SetupRunningMod;
class SetupServerRecord;

class ServerSettingsAccess {
public:
    // The record and its game play mode, the program's dedicated switch, the running mod (whose content check
    // the unpure mods lift) and the input step's mouse look.
    ServerSettingsAccess(SetupServerRecord& record, SetupMode& mode, const SetupRunningMod& mod,
        InputProcessing& input);

    // Writes the defaults into the record, all but the kept fields (the count of welcome messages does go
    // back to 0); a copy of the result.
    static ServerSettings initServerSettings(ServerSettings& settings);

    void setServerName(const std::string& name);
    const std::string& getServerName() const { return mRecord.serverName; }
    void setServerDedicated(bool dedicated);
    bool getServerDedicated() const { return mRecord.serverDedicated; }
    // The application's game play mode and the record's (with the content checksum switch, the command
    // line's mode replaces the one given).
    void setServerGamePlayMode(GamePlayMode mode);
    void setServerGameTime(int minutes) { mRecord.gameTime = minutes; }
    int getServerGameTime() const { return mRecord.gameTime; }
    void setServerMaxPlayers(int players);
    int getServerMaxPlayers() const { return mRecord.maxPlayers; }
    void setServerScoreLimit(int limit) { mRecord.scoreLimit = limit; }
    int getServerScoreLimit() const { return mRecord.scoreLimit; }
    void setServerNumberOfRounds(int rounds) { mRecord.numberOfRounds = rounds; }
    int getServerNumberOfRounds() const { return mRecord.numberOfRounds; }
    void setServerSpawnTime(int time) { mRecord.spawnTime = time; }
    int getServerSpawnTime() const { return mRecord.spawnTime; }
    void setServerSpawnDelay(int delay) { mRecord.spawnDelay = delay; }
    int getServerSpawnDelay() const { return mRecord.spawnDelay; }
    void setServerGameStartDelay(int delay) { mRecord.gameStartDelay = delay; }
    int getServerGameStartDelay() const { return mRecord.gameStartDelay; }
    void setServerGameRoundStartDelay(int delay) { mRecord.gameRoundStartDelay = delay; }
    int getServerGameRoundStartDelay() const { return mRecord.gameRoundStartDelay; }
    void setServerSoldierFriendlyFire(int percent) { mRecord.soldierFriendlyFire = percent; }
    int getServerSoldierFriendlyFire() const { return mRecord.soldierFriendlyFire; }
    void setServerVehicleFriendlyFire(int percent) { mRecord.vehicleFriendlyFire = percent; }
    int getServerVehicleFriendlyFire() const { return mRecord.vehicleFriendlyFire; }
    void setServerTicketRatio(int percent) { mRecord.ticketRatio = percent; }
    int getServerTicketRatio() const { return mRecord.ticketRatio; }
    void setServerInternet(bool internet) { mRecord.internet = internet; }
    bool getServerInternet() const { return mRecord.internet; }
    void setServerAlliedTeamRatio(int ratio) { mRecord.alliedTeamRatio = ratio; }
    int getServerAlliedTeamRatio() const { return mRecord.alliedTeamRatio; }
    void setServerAxisTeamRatio(int ratio) { mRecord.axisTeamRatio = ratio; }
    int getServerAxisTeamRatio() const { return mRecord.axisTeamRatio; }
    void setServerCoopAiSkill(int skill) { mRecord.coopAiSkill = skill; }
    int getServerCoopAiSkill() const { return mRecord.coopAiSkill; }
    void setServerCoopCpu(int percent) { mRecord.coopCpu = percent; }
    int getServerCoopCpu() const { return mRecord.coopCpu; }
    void setServerPassword(const std::string& password);
    const std::string& getServerPassword() const { return mRecord.password; }
    void setServerReservedPassword(const std::string& password);
    const std::string& getServerReservedPassword() const { return mRecord.reservedPassword; }
    void setServerNumReservedSlots(int slots);
    int getServerNumReservedSlots() const { return mRecord.numReservedSlots; }
    void setServerAutoBalanceTeams(bool on) { mRecord.autoBalanceTeams = on; }
    bool getServerAutoBalanceTeams() const { return mRecord.autoBalanceTeams; }
    void setServerNameTagDistance(int distance) { mRecord.nameTagDistance = distance; }
    int getServerNameTagDistance() const { return mRecord.nameTagDistance; }
    void setServerNameTagDistanceScope(int distance) { mRecord.nameTagDistanceScope = distance; }
    int getServerNameTagDistanceScope() const { return mRecord.nameTagDistanceScope; }
    void setServerBandwidthChokeLimit(int limit) { mRecord.bandwidthChokeLimit = limit; }
    int getServerBandwidthChokeLimit() const { return mRecord.bandwidthChokeLimit; }
    void setServerMaxAllowedConnectionType(ConnectionType type);
    ConnectionType getServerMaxAllowedConnectionType() const { return mRecord.maxAllowedConnectionType; }
    void setServerAllowNoseCam(bool on) { mRecord.allowNoseCam = on; }
    bool getServerAllowNoseCam() const { return mRecord.allowNoseCam; }
    void setServerFreeCamera(bool on) { mRecord.freeCamera = on; }
    bool getServerFreeCamera() const { return mRecord.freeCamera; }
    void setServerExternalViews(bool on) { mRecord.externalViews = on; }
    bool getServerExternalViews() const { return mRecord.externalViews; }
    void setServerKickBack(float kickBack) { mRecord.kickBack = kickBack; }
    float getServerKickBack() const { return mRecord.kickBack; }
    void setServerKickBackOnSplash(float kickBack) { mRecord.kickBackOnSplash = kickBack; }
    float getServerKickBackOnSplash() const { return mRecord.kickBackOnSplash; }
    void setServerSoldierFriendlyFireOnSplash(int percent) { mRecord.soldierFriendlyFireOnSplash = percent; }
    int getServerSoldierFriendlyFireOnSplash() const { return mRecord.soldierFriendlyFireOnSplash; }
    void setServerVehicleFriendlyFireOnSplash(int percent) { mRecord.vehicleFriendlyFireOnSplash = percent; }
    int getServerVehicleFriendlyFireOnSplash() const { return mRecord.vehicleFriendlyFireOnSplash; }
    // Underscores become blanks; stored only as the next message (index equal to the count, below 10).
    void setServerWelcomeMessage(int index, const std::string& text);
    // The empty text for an index outside 0 to 9.
    std::string getServerWelcomeMessage(int index) const;
    void setServerIP(const std::string& address);
    const std::string& getServerIP() const { return mRecord.serverIP; }
    // A number outside 1 to 65535 names no port: refused with an error record, changing nothing.
    void setServerPort(int port);
    int getServerPort() const { return mRecord.serverPort; }
    void setServerHitIndication(bool on) { mRecord.hitIndication = on; }
    bool getServerHitIndication() const { return mRecord.hitIndication; }
    void setServerTKPunishMode(bool on) { mRecord.tkPunishMode = on; }
    bool getServerTKPunishMode() const { return mRecord.tkPunishMode; }
    void setServerCrossHairCenterPoint(bool on) { mRecord.crossHairCenterPoint = on; }
    bool getServerCrossHairCenterPoint() const { return mRecord.crossHairCenterPoint; }
    void setServerDeathCameraType(int type) { mRecord.deathCameraType = type; }
    int getServerDeathCameraType() const { return mRecord.deathCameraType; }
    // The game application stores 0 whatever the mode; the server program stores it.
    void setServerContentCheck(int mode);
    // The stored mode, or 0 when the running mod is listed as unpure.
    int getServerContentCheck() const;
    // Words of ASCII letters and digits, lower-cased; blanks and commas end a word, anything else is
    // skipped. The list reads back in byte order, joined by ", ".
    void setServerUnpureMods(const std::string& text);
    std::string getServerUnpureMods() const;
    void setServerEventLogging(bool on) { mRecord.eventLogging = on; }
    bool getServerEventLogging() const { return mRecord.eventLogging; }
    void setServerEventLogCompression(bool on) { mRecord.eventLogCompression = on; }
    bool getServerEventLogCompression() const { return mRecord.eventLogCompression; }
    void setServerOfficialStatsReporting(bool on) { mRecord.officialStatsReporting = on; }
    bool getServerOfficialStatsReporting() const { return mRecord.officialStatsReporting; }
    void setMatchnetLANPort(int port) { mRecord.matchnetLANPort = port; }
    int getMatchnetLANPort() const { return mRecord.matchnetLANPort; }
    void setMatchnetPort(int port) { mRecord.matchnetPort = port; }
    int getMatchnetPort() const { return mRecord.matchnetPort; }
    // Kept and written back; nothing else reads it.
    void setServerASEPort(int port) { mRecord.asePort = port; }
    int getServerASEPort() const { return mRecord.asePort; }
    void setObjectiveAttackerTicketsMod(int percent) { mRecord.objectiveAttackerTicketsMod = percent; }
    int getObjectiveAttackerTicketsMod() const { return mRecord.objectiveAttackerTicketsMod; }

    // True while the password or the reserved password last given was refused (by its setter, or its line in a
    // settings file failed before the setter ran): hosting must fail then.
    bool getServerPasswordRefused() const { return !mPasswordRefusal.empty() || !mReservedPasswordRefusal.empty(); }
    // Why, for the alert that ends a start: where and what was refused, never the text; empty when nothing is.
    const std::string& getServerPasswordRefusal() const {
        return mPasswordRefusal.empty() ? mReservedPasswordRefusal : mPasswordRefusal;
    }
    // Hosting refused until a valid password (or reserved password) is set, for the reason given.
    void refusePassword(bool reserved, std::string why);
    // Values refused so far (each with its error record): what a settings file's run refused is the difference
    // across it.
    int getRefusedValueCount() const { return mRefusedValues; }

    // Read by the effect emitters; nothing saves it.
    void setIntensityScale(float scale) { mIntensityScale = scale; }
    float getIntensityScale() const { return mIntensityScale; }
    // Input processing's own switch, so the one it reads is the one set; nothing saves it.
    void setMouseLook(bool on);
    bool getMouseLook() const;

private:
    // The defaults of this program's record (the server program's is dedicated).
    static ServerSettings programDefaults();
    // What setServerContentCheck stores in this program.
    static int programContentCheck(int mode);
    // False, counted and with an error record naming the value (never the text), for a text a script cannot carry.
    bool acceptText(const std::string& text, const char* what);
    void setPassword(const std::string& password, bool reserved, std::string& stored);

    SetupServerRecord& mServer;
    SetupMode& mMode;
    InputProcessing& mInput;
    ServerSettings& mRecord;
    const SetupRunningMod& mMod;
    std::string mPasswordRefusal;  // empty while none is refused
    std::string mReservedPasswordRefusal;
    int mRefusedValues = 0;
    float mIntensityScale = 1.0f;
};

}  // namespace quor::gw
