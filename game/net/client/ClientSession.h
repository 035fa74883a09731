#pragma once
// The session the server announces to the game client: its mod (a relaunch into it when the client runs
// another), its level and the mod of the level, the session's id, and the check value of the content loaded.
#include <string>

namespace quor::gw {

class ClientSession {
public:
    const std::string& levelPath() const { return mGameLevelPath; }
    const std::string& modName() const { return mModName; }
    const std::string& sessionString() const { return mUniqueSessionString; }
    void setSessionString(const std::string& text) { mUniqueSessionString = text; }
    void clearLevel() { mGameLevelPath.clear(); }

    // The level and mod the server names, kept and told to the setup; false (nothing kept) when either is
    // refused.
    bool takeLevel(const std::string& path, const std::string& mod);
    // The loaded level's content value: the scripts' and the textures' checksums.
    void measureContent();
    unsigned int contentChecksum() const { return mContentChecksum; }
    // The server's mod: 0 while the client can stay (or relaunched into it), else the reason to disconnect.
    int serverMod(const std::string& mod, const std::string& serverAddress, const std::string& password);

private:
    // The relaunch into the server's mod; false (nothing started) for an address that is no host name.
    bool relaunchIntoMod(const std::string& mod, const std::string& serverAddress, const std::string& password);

    std::string mGameLevelPath;
    std::string mModName;
    std::string mUniqueSessionString;
    // The loaded level's content value XOR kContentCheckKey.
    unsigned int mContentChecksum = 0;
};

}  // namespace quor::gw
