#pragma once
// A level of a game root loaded without a window, a renderer or sound, as the dedicated server loads one: the
// server's modules started, the machine's files under the file manager with the packed-archive handler, the
// mod's archives mounted in the application's layout, the game's Init.con run, then the level with its mode
// script. For build-time tools that compute what a level needs from the level itself.
#include "core/ClassManager.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/app/ModuleTable.h"
#include "game/rules/Game.h"
#include "io/api/ArchiveIds.h"
#include "io/console/OldConsole.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::tool {

// The game base alone: nothing joins, nothing is shown, the level path is the one given.
class HeadlessGame : public RefCountedOn<gw::Game, gw::IGame> {
public:
    explicit HeadlessGame(std::string levelPath) : mLevelPath(std::move(levelPath)) {}
    void handleExplosion(const Pos3&, float, int, float, int, world::IArmor*, int, int, float, world::IObject*, float,
        bool, bool) override {}
    std::string getGameLevelPath() override { return mLevelPath; }
    bool changePlayerName(const std::string&) override { return false; }
    void handleChatMessage(const gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void setTeam(gw::GWPlayer*, int) override {}

private:
    std::string mLevelPath;
};

// Mounts the mod path's archives as the application mounts those of its running mod (the table of
// game/app/ArchiveMounts.h, then the menu and every level archive); false when the table's archives were
// mounted none.
bool mountModArchives(const std::string& modPath);

// The game's own archive ids, which the game's setup hands the archive reader (the server accepts any).
class GameArchiveIdList : public io::IArchiveIdList {
public:
    int getArchiveIdCount() override;
    int getArchiveId(int index) override;
};

class HeadlessLevel {
public:
    HeadlessLevel();
    // The objects go before the modules close, as when a level is unloaded.
    ~HeadlessLevel();
    HeadlessLevel(const HeadlessLevel&) = delete;
    HeadlessLevel& operator=(const HeadlessLevel&) = delete;

    // Loads the level ("tarvos/levels/<name>/") of the mod ("mods/<id>/") below the root, which becomes the
    // working folder; false (reported) when the engine did not start or the mod has no archives. Lines only
    // the game application answers (its console settings) are refused and reported as warnings. The bot
    // scripts run after the game's Init.con and before the level, as a hosted game with bots runs them.
    bool load(const std::string& root, const std::string& modPath, const std::string& levelName,
        const std::string& modeScript, gw::GamePlayMode mode = gw::GPM_CQ,
        const std::vector<std::string>& botScripts = {});

private:
    class QuietConsole : public io::OldConsole {
    public:
        QuietConsole() : OldConsole(false) {}
        void output(const std::string& text) override;
    };

    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    IClassManager* mPreviousRegistry;
    QuietConsole mConsole;
    GameArchiveIdList mIds;
    gw::ModuleTable mModules{true};
    SmartPtr<HeadlessGame> mGame;
    bool mStarted = false;
};

}  // namespace quor::tal2::tool
