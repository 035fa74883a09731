#pragma once
// LevelLoader: the game's level loading, shared by the game server and client. A level is a folder of
// content scripts in the level's archives; loading runs them in a fixed order with the content checksum
// (the console's running CRC-32 and the DDS loader's) switched on for what must be identical on server
// and clients. It also writes the level's object pre-cache script, computes the check value over all
// template names and gives the program's version text.
#include <string>

namespace quor::gw {

class IGame;

class LevelLoader {
public:
    // The game whose settings (play mode, team skins, kits, level path) the load reads.
    explicit LevelLoader(IGame& game) : mGame(game) {}

    // levelPath ends with a separator; the game-mode script ("conquest.con") lies in its "GameTypes/"
    // folder and gets argument ("host" or "join") as its first script argument. Always true: missing
    // scripts are reported and skipped.
    bool load(const std::string& levelPath, const std::string& gameModeScript, const std::string& argument);
    // Runs every non-empty script below the folder whose name contains ".con", in case-insensitive order
    // of the lower-cased paths; "ai" folders only on AI levels and always outside the console checksum.
    void loadAllConFiles(const std::string& folder);
    // Warms the caches of the team skins (three objects made and destroyed each), the kits and the
    // object manager's pre-cache list.
    void preCacheLevelObjects();
    // Writes the level's "PreCache.con": creates and deletes one object of every template the network
    // manager has seen. False when the file cannot be opened or is written short.
    bool writePrecache();
    // The 8-bit check value over every template's name.
    static unsigned char checkAllConFiles();
    static std::string getVersionNumber();
    static std::string getFullVersion();

    // When the last load started (the exact clock).
    double getLevelLoadStart() const { return mLevelLoadStart; }

private:
    // Runs a script on the main console, its result discarded; false when it could not run.
    static bool run(const std::string& path, const std::string& firstArgument = std::string());
    // The level's archives: the map the game's menu chose (nothing without a menu), or the server's own map
    // (game/rules/client and server: the one step whose form depends on the program).
    void mountArchives(const std::string& levelPath);
    void runInitScript(const std::string& levelPath);
    // The level's scripts that only the game program runs, after every checksum is off: its sky's meshes and
    // its sky (game/rules/client and server, as the archives).
    void runViewScripts(const std::string& levelPath);
    // A level script run when the level has it; false when it has none or it could not run.
    static bool runIfPresent(const std::string& path);
    void runScoreSettings();
    static void setTextureChecksumActive(bool active);

    IGame& mGame;
    double mLevelLoadStart = 0.0;
};

}  // namespace quor::gw
