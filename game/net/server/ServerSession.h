#pragma once
// ServerSession: what the game server hosts: the level folder and its game-mode script, the session's text,
// the checks a joining client's scripts and content are judged by, and what a level load registers: the
// level's networked objects in grid order, the spawn point and score managers, the bots' scripts.
#include <string>

namespace quor::gw {

class ServerSession {
public:
    const std::string& levelPath() const { return mLevelPath; }
    void setLevelPath(const std::string& path) { mLevelPath = path; }
    const std::string& startupScript() const { return mStartupScript; }
    void setStartupScript(const std::string& script) { mStartupScript = script; }
    const std::string& sessionString() const { return mSessionString; }
    void setSessionString(const std::string& text) { mSessionString = text; }
    unsigned char scriptCheck() const { return mScriptCheck; }
    // The loaded level's content value XOR kContentCheckKey; 0 where content is not checked.
    unsigned int contentChecksum() const { return mContentChecksum; }

    // After the level's load: the content checksum of a game that checks content, and the spawn point and
    // score managers registered alone, for every client.
    void levelLoaded();
    // The level's scripts' check, sent to every joining client.
    void checkScripts();
    // The level's networked objects registered in grid order, as every client does.
    static void findNetworkableObjects();
    // The level's single-player bots (mode 2) or its skirmish bots; false without a level or on a level
    // without bots.
    bool loadBots(int mode, bool aiLevel) const;
    // The console runs the script; false without a console or when it fails.
    static bool runScript(const std::string& path);

private:
    std::string mLevelPath;
    std::string mStartupScript;
    std::string mSessionString;
    unsigned char mScriptCheck = 0;
    unsigned int mContentChecksum = 0;
};

}  // namespace quor::gw
