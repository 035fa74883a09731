#pragma once
// What the world's objects and the game rules ask of the root menu: simple objects (a soldier's voice follows
// the team skin), the level loader and its archives, the game player, the armour and the spawning.
#include <string>

namespace quor::tal2::world {
class IPlayer;
}

namespace quor::gw {

class IMenuWorld {
public:
    // The sound folder of the soldier template's voice for its team skin.
    virtual std::string getSoundDirFromTeamSkin(const std::string& templateName) = 0;
    // The map chosen in the menus; empty when none.
    virtual std::string getCurrentMapId() = 0;
    // The map id of a level path.
    virtual std::string getMapId(const std::string& levelPath) = 0;
    // The loaded level's map is the one in play.
    virtual void setInGameMap() = 0;
    // The local player called for artillery by placing a scout camera.
    virtual void localPlayerPlacesScoutCamera() = 0;
    // The menus' local player, or null.
    virtual quor::tal2::world::IPlayer* getLocalPlayer() = 0;
    // Picks the voice folders again after the local player's team changed.
    virtual void checkLanguageSoundDir() = 0;
    // The player's vehicle lost hit points: the HUD's hook.
    virtual void playerLostHp(int playerId) = 0;

protected:
    ~IMenuWorld() = default;
};

// The root menu as these callers reach it (the gwMenu slot); null in a program without menus.
IMenuWorld* menuWorld();

}  // namespace quor::gw
