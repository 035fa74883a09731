#pragma once
// SoldierSeat: the soldier as a position a player occupies, and its player-control part: the occupant and
// his input, the cameras, the team, the vehicle just left, and the positions of the last ticks that remote
// shooters' hits are tested against. What the soldier does on entering and leaving, and the weapons, are
// the soldier's own; the part hands those calls on.
#include "core/Vector.h"
#include "io/api/Input.h"
#include "world/api/IPlayerControlObject.h"

#include <array>
#include <list>
#include <map>
#include <vector>

namespace quor::tal2::world {

class GWSoldier;

class SoldierSeat : public IPlayerControlObject {
public:
    static constexpr int kHistorySize = 16;

    explicit SoldierSeat(GWSoldier& soldier);

    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;

    IPlayer* getOccupingPlayer() override { return mOccupyingPlayer; }
    IPlayer* getOccupingPlayer() const { return mOccupyingPlayer; }
    void setOccupingPlayer(IPlayer* player) { mOccupyingPlayer = player; }
    bool isOccupied() override { return mOccupied; }
    void setOccupied(bool occupied) { mOccupied = occupied; }
    int getLastOccupidePlayer() override { return -1; }
    double getLastOccupideTime() override { return -1.0; }
    void enter(IPlayer* player, bool fake) override;
    void exit(bool fake) override;
    IObject* exitPlayer() override;
    int getPcoId() override { return 0; }
    void setPcoId(int) override {}
    std::list<ICameraObject*>& getCameras() override { return mCameras; }
    void nextCamera() override {}
    ICameraObject* getActiveCamera() override { return mCameras.empty() ? nullptr : mCameras.front(); }
    ICameraObject* getActiveCamera() const { return mCameras.empty() ? nullptr : mCameras.front(); }
    // The first camera as a world object, null without one.
    IObject* getActiveCameraObject() const;
    std::map<int, IPlayerControlObject*>& getPcos() override { return mPcos; }
    const std::vector<int>& getPcoPosId() override { return mPcoPosIds; }
    IPlayerControlObject* getPreferredPco() override { return this; }
    void clearWeapons() override;
    void addWeapon(IObject* weapon) override;
    int getNWeapons() override;
    std::vector<IObject*>& getWeapons() override;
    IObject* getWeapon(int index) override;
    bool getSubPos() override { return false; }
    bool getSonarPos() override { return false; }
    bool getArtPos() override { return false; }
    void setTeam(int team) override { mTeam = team; }
    void clearTeam() override {}
    int getTeam() override { return mTeam; }
    int getTeam() const { return mTeam; }
    void addPlayerInputObject(IPlayerObject* object) override;
    void removePlayerInputObject(IPlayerObject* object) override;
    void setTimeToLiveUnused(float) override {}
    void setObjectSpawnerId(int) override {}
    int getObjectSpawnerId() override { return -1; }
    void setObjectSpawnerHolding(bool) override {}
    bool getObjectSpawnerHolding() override { return false; }
    Vec3 getNameTagOffset() override;
    Vec3 getRidingWithOffset() override;
    float getRidingWithDistMod() override;

    // The soldier's cameras of position 0 below it, ordered by camera id.
    void findCameras();
    // The record the input handling copies in, and that the weapon in hand reads.
    const io::PlayerInput& getPlayerInput() const { return mPlayerInput; }
    void setPlayerInput(const io::PlayerInput& input) { mPlayerInput = input; }
    const std::list<IPlayerObject*>& getPlayerInputObjects() const { return mPlayerInputObjects; }
    // Collisions with the vehicle are ignored until the message posted here clears it.
    void setExitedFromVehicle(IObject* vehicle);
    IObject* getExitedVehicle() const { return mExitedVehicle; }
    void setExitedVehicle(IObject* vehicle) { mExitedVehicle = vehicle; }

    // The soldier's absolute position into the history.
    void recordPosition();
    // On the server, for a remote shooter, where the shooter's latency saw the soldier.
    const Pos3& getLatencyPosition(IPlayer* shooter);
    // The absolute positions of the last ticks; the next one goes to the index.
    const std::array<Vec3, kHistorySize>& getPositionHistory() const { return mPositionHistory; }
    int getPositionHistoryIndex() const { return mPositionHistoryIndex; }

private:
    GWSoldier& mSoldier;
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
