#pragma once
// The engine-level world every game runs in: loading it (the game's start-up script "Tarvos/Game/Init.con")
// and unloading it again (the game unloaded, closed and released, the sky closed, every world object
// deleted), the tree billboards of a loaded level, the world grid's size, the pause of a game this program
// serves, and the music files the pre-start-up step hands to the menu.
#include <array>
#include <string>

namespace quor::gw {

class MainLoop;

class WorldLoading {
public:
    enum Music { MenuMusic, LoadMusic, WinMusic, LoseMusic, CampaignLoseMusic, DebriefingMusic, MusicCount };

    // The frames apply the pause it asks for.
    explicit WorldLoading(MainLoop& frames) : mFrames(frames) {}

    // Unloads a loaded world first; always true.
    bool loadWorld();
    // False when no world is loaded.
    bool unloadWorld();
    bool getWorldLoaded() const { return mWorldLoaded; }
    // One billboard per tree mesh template the level's trees use (the game application's only).
    void createBillboards();

    // The side of the square world grid: the world's sizes and the object grid over (0, 0)-(size, size).
    static void setWorldSize(int size);
    static int getWorldSize();

    // The first call records a request that the main loop applies after its frame: served games only, never
    // at the end of a game, and not before pre-game is over. Applying it pauses or resumes; resuming brings
    // back the status in force before the pause.
    void toggleGamePause(bool showMessage);

    void setMusicFilename(Music which, const std::string& name) { mMusic[which] = name; }
    const std::string& getMusicFilename(Music which) const { return mMusic[which]; }

private:
    // Where the programs differ (client/, server/): the trees, the sky, and what a pause shows and silences.
    void prepareTrees();
    void closeSky();
    void showPaused(bool paused, bool showMessage);

    // The game's statuses the pause looks at.
    static constexpr int kEndOfGame = 2;
    static constexpr int kPreGame = 3;
    static constexpr int kPaused = 4;
    // The status in force when the game was paused, for the resume; one for the process.
    static int sSavedGameStatus;

    MainLoop& mFrames;
    bool mWorldLoaded = false;
    std::array<std::string, MusicCount> mMusic;
};

}  // namespace quor::gw
