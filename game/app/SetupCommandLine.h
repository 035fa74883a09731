#pragma once
// The application object's "+" command line: the text it was started with and what its options set, the
// relaunch's join password beside it, and the requests the options gather. What an option does beyond its
// own values goes to a narrow target (the program's life, SetupLife).
#include "game/api/GamePlayMode.h"
#include "game/app/CommandLine.h"
#include "io/api/GamePath.h"

#include <string>

namespace quor::gw {

struct StartRequests;

// What the options ask of the rest of the program.
class ICommandLineTarget {
public:
    virtual void setDedicated(bool dedicated) = 0;
    virtual void setRunningMod(const std::string& modId) = 0;
    virtual void setGamePlayMode(GamePlayMode mode) = 0;
    // One-shot runs: each ends the options.
    virtual bool makeArchive(const std::string& value) = 0;
    virtual bool restoreFolder(const quor::tal2::io::GamePath& folder) = 0;
    virtual int traceShadows(const std::string& levelLine, int mode) = 0;
    // Checks for a patch (or for an available one) and ends the process.
    virtual void checkForPatchAndExit(bool available) = 0;
    // The options only one program knows.
    virtual void applyProgramOption(int option, const std::string& value) = 0;

protected:
    ~ICommandLineTarget() = default;
};

class SetupCommandLine {
public:
    // Applies the options of the line in order, gathering their requests. False when a one-shot run ended
    // them: the program does not start.
    bool apply(const std::string& commandLine, ICommandLineTarget& target, StartRequests& requests);
    // True when the one-shot run that ended the options did nothing (a lightmap run that traced nothing).
    bool getOneShotFailed() const { return mOneShotFailed; }

    const std::string& getText() const { return mText; }
    bool getRestart() const { return mRestart; }
    const std::string& getJoinPassword() const { return mJoinPassword; }
    const std::string& getPlayerNameOverride() const { return mPlayerNameOverride; }
    const std::string& getServerSettingsFileName() const { return mServerSettingsFile; }
    const std::string& getReconnectPassword() const { return mReconnectPassword; }
    int getReconnectSlots() const { return mReconnectSlots; }
    bool getContentCrc() const { return mGetContentCrc; }
    bool getGenerateMapListForCrcContent() const { return mGenerateMapListForCrcContent; }
    GamePlayMode getGamePlayMode() const { return mGamePlayMode; }
    const std::string& getLevel() const { return mLevel; }
    const std::string& getLevelMod() const { return mLevelMod; }
    void setLevelMod(const std::string& mod) { mLevelMod = mod; }

    // A value that names a path below the game's folders; false (reported) when it climbs out.
    static bool confined(const std::string& path);

private:
    // False when the option was a one-shot run.
    bool applyOption(const ParsedOption& option, ICommandLineTarget& target, StartRequests& requests);

    std::string mText;
    bool mRestart = false;
    std::string mJoinPassword;
    std::string mPlayerNameOverride;
    std::string mServerSettingsFile = "ServerSettings.con";
    std::string mReconnectPassword;
    int mReconnectSlots = 0;
    bool mGetContentCrc = false;
    bool mGenerateMapListForCrcContent = false;
    // Conquest unless the line names another.
    GamePlayMode mGamePlayMode = GPM_CQ;
    std::string mLevel;
    std::string mLevelMod;
    bool mOneShotFailed = false;
};

}  // namespace quor::gw
