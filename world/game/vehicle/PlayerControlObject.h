#pragma once
// PlayerControlObject: a vehicle, or a position inside one, that a player takes over. The root of a
// vehicle wires the tree up once it is complete: it numbers the positions that have no id, gives every
// position its cameras, and keeps the positions by id and the spawn points it carries; every position
// gathers its own weapons and the driven parts that receive its occupant's input. It hands input on to
// the occupant and those parts, reacts to its armour's destruction, lets vehicles pass through obstacles
// and keeps the team of the players in it.
#include "core/RefCounted.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectPredicator.h"
#include "world/template/Bundle.h"

#include <list>
#include <map>
#include <vector>

namespace quor::tal2::world {

class ISeatObject;
class ISpawnerVehicleTerms;
class PlayerControlObjectTemplate;

// The line test of leaving: colliding objects that are neither part of the vehicle nor soldiers block.
class PCOPredicator final : public ObjectPredicator {
public:
    explicit PCOPredicator(IObject* root) : mRoot(root) {}

    bool predicate(IObject* object) override;
    unsigned int getFlags() const override { return kFlags; }
    bool performCulling(IObject*) override { return true; }

private:
    static constexpr unsigned int kFlags = OFHasCollision;
    IObject* mRoot;
};

class PlayerControlObject : public RefCountedExtends<Bundle, IPlayerControlObject> {
public:
    explicit PlayerControlObject(const PlayerControlObjectTemplate* objectTemplate);
    ~PlayerControlObject() override;

    void init() override;
    void destroy() override;
    void immediateDestroy() override;
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    // The vehicle's upkeep (a root only): a step whenever half a second has gathered.
    void handleFrameUpdate(float timeStep) override;
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& contact, int material,
        int otherMaterial) override;
    bool initNetworkableComp() override;

    IPlayer* getOccupingPlayer() override { return mOccupingPlayer; }
    IObject* getOccupingObject() override { return mOccupingObject; }
    bool isOccupied() override { return mOccupied; }
    int getLastOccupidePlayer() override { return mLastOccupidePlayer; }
    double getLastOccupideTime() override { return mLastOccupideTime; }
    // The player's soldier goes into the seat or hides in the position and leaves normal physics; the
    // vehicle takes the player's team. A refused entry leaves nothing behind.
    void enter(IPlayer* player, bool fake) override;
    // False for a submarine station whose exit lies under water, or a restricted exit blocked on both
    // sides.
    bool isAllowedToExit() override;
    // The soldier is put out at the exit placement and the player handed back to it.
    void exit(bool fake) override;
    // The player's control ends; the soldier stays inside, for the caller to deal with.
    IObject* exitPlayer() override;
    int getPcoId() override { return mPcoId; }
    void setPcoId(int id) override;
    std::list<ICameraObject*>& getCameras() override { return mCameras; }
    void nextCamera() override;
    ICameraObject* getActiveCamera() override;
    std::map<int, IPlayerControlObject*>& getPcos() override { return mPcos; }
    const std::vector<int>& getPcoPosId() override;
    IPlayerControlObject* getPreferredPco() override;
    void clearWeapons() override { mWeapons.clear(); }
    void addWeapon(IObject* weapon) override { mWeapons.push_back(weapon); }
    int getNWeapons() override { return static_cast<int>(mWeapons.size()); }
    std::vector<IObject*>& getWeapons() override { return mWeapons; }
    IObject* getWeapon(int index) override;
    bool getSubPos() override;
    bool getSonarPos() override;
    bool getArtPos() override;
    void setTeam(int team) override;
    void clearTeam() override;
    int getTeam() override { return mTeam; }
    void addPlayerInputObject(IPlayerObject* object) override;
    void removePlayerInputObject(IPlayerObject* object) override;
    void setTimeToLiveUnused(float seconds) override { mTimeToLiveUnused = mTimeToLiveLeft = seconds; }
    void setObjectSpawnerId(int id) override { mObjectSpawnerId = id; }
    int getObjectSpawnerId() override { return mObjectSpawnerId; }
    void setObjectSpawnerHolding(bool holding) override { mObjectSpawnerHolding = holding; }
    bool getObjectSpawnerHolding() override { return mObjectSpawnerHolding; }
    Vec3 getNameTagOffset() override;
    Vec3 getRidingWithOffset() override;
    float getRidingWithDistMod() override;
    int getVehicleCameraShake() override;
    float getVehicleFov() override;

    // Stores the index; the occupant then looks through the camera at it.
    void setCurrentCamera(int index);
    int getCurrentCamera() const { return mCurrentCamera; }
    float getSubmarineCurrentOxygenLevel() const { return mOxygenLevel; }
    // The physics node's depth under water; 0 without a node.
    float getSubmarineCurrentDepth() const;
    // The template's maxDepth; 0 without a template.
    float getSubmarineMaxDepth() const;
    // Writes nothing without a template.
    void getSubmarinePeriscopeDepth(float* minimum, float* maximum) const;
    const std::vector<IPlayerObject*>& getPlayerInputObjects() const { return mPlayerInputObjects; }
    const std::vector<unsigned int>& getInputObjectIds() const { return mInputObjectIds; }
    const std::vector<IObject*>& getSpawnPoints() const { return mSpawnPoints; }
    float getTimeToLiveUnused() const { return mTimeToLiveUnused; }
    float getTimeToLiveLeft() const { return mTimeToLiveLeft; }

    const PlayerControlObjectTemplate* getPcoTemplate() const;
    // The world placement of a point of this position's frame, turned by the exit rotation.
    Mat4 exitTransformation(const Vec3& localPoint);
    const Vec3& getAltSoldierExitPosition() const { return mAltSoldierExitPosition; }

private:
    // The parts of entering and leaving.
    ISeatObject* seatBelow();
    void hideOccupant(ISeatObject* seat, IPlayer* player);
    void releaseOccupant(ISeatObject* seat);
    void setLodCompareValue(float value);
    void setSonarUpdates(bool on);
    void switchSpawnPoints(bool on);
    bool lineBlocked(const Mat4& exitPlace);
    void clearRootTeam();
    void resetFloatingBundles();
    // The steps of the upkeep, with the time gathered since the last one.
    void runDownTimeToLive(float elapsed);
    // Near its spawner, near a living soldier on foot, or manned; spawnerTerms: its spawner's terms.
    bool isLookedAfter(const ISpawnerVehicleTerms*& spawnerTerms);
    bool isOutsideWorld();
    void useOxygen(float elapsed);

    // The wiring of a complete vehicle, on its root.
    void numberPositions();
    void wireCameras();
    void collectPositionsAndSpawnPoints();
    // The driven parts below this position (not below a nested one).
    void collectPlayerInputObjects();

    bool mOccupied = false;
    IPlayer* mOccupingPlayer = nullptr;
    IObject* mOccupingObject = nullptr;
    int mLastOccupidePlayer = -1;
    double mLastOccupideTime = 0.0;
    int mPcoId;
    std::list<ICameraObject*> mCameras;
    int mCurrentCamera = 0;
    std::map<int, IPlayerControlObject*> mPcos;
    std::vector<IPlayerObject*> mPlayerInputObjects;
    std::vector<unsigned int> mInputObjectIds;
    std::vector<IObject*> mWeapons;
    std::vector<IObject*> mSpawnPoints;
    int mTeam = 0;
    int mTeamCount = 0;
    float mOxygenLevel;
    float mTimeToLiveUnused = -1.0f;
    float mTimeToLiveLeft = -1.0f;
    int mObjectSpawnerId = -1;
    bool mObjectSpawnerHolding = false;
    Vec3 mAltSoldierExitPosition;
    bool mUseAltExit = false;
    float mUpkeepTimer = 0.0f;
};

// Damage to every soldier of the object, its later siblings and everything below them (server only).
void damageAllAttachedSoldiers(ICompositeObject* object, float amount);
// The occupant (and its tree) out of normal physics while it rides in a position, or back in.
void setOccupantRiding(ICompositeObject* occupant, bool riding);
// Empties the position's weapon list and gathers the weapons below it (not those of nested positions).
void collectWeapons(IPlayerControlObject* position);
void internalCollect(IPlayerControlObject* position, IObject* object);

}  // namespace quor::tal2::world
