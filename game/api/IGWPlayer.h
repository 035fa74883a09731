#pragma once
// The game's side of a player, as far as the world's cameras and the player manager ask it: its team,
// whether it lives, its statistics for the score order and whether it is connected. The game's players
// derive from it and hand it out as the world's player's game side.
#include "world/api/IPlayer.h"

namespace quor::tal2::world {
class ICameraObject;
class IPlayerObject;
}
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw {

class GWPlayer;

class IGWPlayer {
public:
    virtual int getTeam() = 0;
    virtual bool getIsAlive() = 0;
    virtual int getScore() = 0;
    virtual int getKills() = 0;
    virtual int getDeaths() = 0;
    // The connected mark, and the exact time at which it was last set.
    virtual bool getIsConnected() = 0;
    virtual double getConnectionTime() = 0;
    // Credits the player with destroying a vehicle of the template (its template id).
    virtual void addVehicleDestroyed(unsigned int templateId) = 0;
    // Counts a shot of the weapon (template id) in the player's statistics.
    virtual void addBulletsFired(unsigned int) {}
    // A vehicle projectile took the player out of the vehicle (object id) at the world time.
    virtual void setVehicleLeft(int, double) {}
    // The object the game puts the player back into after it leaves one; -1 when none.
    virtual int getReturnObjectId() = 0;
    // The camera the player looks through.
    virtual void setCamera(quor::tal2::world::ICameraObject* camera) = 0;
    // The game's player class behind this part, for the game's operations that take one; null for players
    // of other classes.
    virtual GWPlayer* asGWPlayer() = 0;
    // The carrier mark: set while the player carries a flag.
    virtual bool getCarriesFlag() = 0;
    virtual void setCarriesFlag(bool carries) = 0;
    // The object that becomes the player's vehicle when he leaves his soldier; none by default.
    virtual quor::tal2::world::IPlayerObject* getDefaultCamera() { return nullptr; }
    // The player's own soldier (its default vehicle), or null.
    virtual quor::tal2::world::IObject* getDefaultVehicle() { return nullptr; }
    // The round trip to the player's machine in milliseconds, as the player record replicates it.
    virtual int getPing() { return 0; }
    // The view the player's frame is drawn into; none for players without one.
    virtual quor::tal2::rend::IRenderView* getRenderView() { return nullptr; }
    // The calls for a medic and for an engineer.
    virtual bool getCallForMedic() { return false; }
    virtual bool getCallForEngineer() { return false; }
    // The name tags' values of the player: its visibility (1 just spotted through the scope, fading to 0)
    // and the seconds it was aimed at (at most 1); both 0 at first.
    virtual float getNameTagVisibility() { return 0.0f; }
    virtual void setNameTagVisibility(float) {}
    virtual float getNameTagAimTime() { return 0.0f; }
    virtual void setNameTagAimTime(float) {}
    // A change of team resets the spawn group.
    virtual void setTeam(int) {}
    // The spawn group (control point) and the kit index the player spawns with next.
    virtual int getSpawnGroup() const { return 0; }
    virtual void setSpawnGroup(int) {}
    virtual int getKit() const { return 0; }
    virtual void setKit(int) {}
    // The round's count of shots fired with weapons of the object template (its id); 0 for none.
    virtual int getBulletsFiredCount(unsigned int) const { return 0; }
    // Packs the input into an action, numbered one above the newest in the player's action buffer, and
    // queues it there as a computer player's action; false without a buffer.
    virtual bool queueInput(const quor::tal2::io::PlayerInput&) { return false; }

protected:
    ~IGWPlayer() = default;
};

// The game player behind the world's player, or null (for null and for the engine's own players).
inline IGWPlayer* getGWPlayer(quor::tal2::world::IPlayer* player) { return player ? player->getGamePlayer() : nullptr; }

}  // namespace quor::gw
