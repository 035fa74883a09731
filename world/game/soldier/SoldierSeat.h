#pragma once
// SoldierSeat: the soldier as a position a player occupies: the occupant and his input, the cameras, the
// team, the vehicle just left, and the positions of the last ticks that remote shooters' hits are tested
// against.
#include "core/Vector.h"
#include "io/api/Input.h"

#include <array>
#include <list>
#include <map>
#include <vector>

namespace quor::tal2::world {

class GWSoldier;
class ICameraObject;
class IObject;
class IPlayer;
class IPlayerControlObject;
class IPlayerObject;

class SoldierSeat {
public:
    static constexpr int kHistorySize = 16;

    IPlayer* getOccupingPlayer() const { return mOccupyingPlayer; }
    void setOccupingPlayer(IPlayer* player) { mOccupyingPlayer = player; }
    bool isOccupied() const { return mOccupied; }
    int getTeam() const { return mTeam; }
    void setTeam(int team) { mTeam = team; }
    // The record the input handling copies in, and that the weapon in hand reads.
    const io::PlayerInput& getPlayerInput() const { return mPlayerInput; }
    void setPlayerInput(const io::PlayerInput& input) { mPlayerInput = input; }
    const std::list<IPlayerObject*>& getPlayerInputObjects() const { return mPlayerInputObjects; }
    // Collisions with it are ignored until the exit delay is over.
    IObject* getExitedVehicle() const { return mExitedVehicle; }
    void setExitedVehicle(IObject* vehicle) { mExitedVehicle = vehicle; }

    // The absolute positions of the last ticks; the next one goes to the index.
    const std::array<Vec3, kHistorySize>& getPositionHistory() const { return mPositionHistory; }
    int getPositionHistoryIndex() const { return mPositionHistoryIndex; }

private:
    friend class GWSoldier;

    bool mOccupied = false;
    IPlayer* mOccupyingPlayer = nullptr;
    std::list<ICameraObject*> mCameras;
    std::map<int, IPlayerControlObject*> mPcos;
    std::vector<int> mPcoPosIds;
    std::list<IPlayerObject*> mPlayerInputObjects;
    int mTeam = 0;
    io::PlayerInput mPlayerInput;
    IObject* mExitedVehicle = nullptr;
    int mPositionHistoryIndex = 0;
    std::array<Vec3, kHistorySize> mPositionHistory{};
};

}  // namespace quor::tal2::world
