#pragma once
// The free camera: the view object of a player without a vehicle or soldier to look from. It is its own
// vehicle (a bundle that is a camera, an entry point and a player control object at once). With the
// free camera switched on it flies freely over the level; otherwise it is the death camera, which shows
// the player's death and then follows living teammates.
#include "core/RefCounted.h"
#include "world/template/Bundle.h"
#include "world/template/BundleTemplate.h"
#include "world/api/ICameraObject.h"
#include "world/api/IEntryPointObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectPredicator.h"

#include <list>
#include <map>
#include <vector>

namespace quor::tal2::world {

inline constexpr unsigned int CID_FreeCameraTemplate = 38027;

class FreeCameraTemplate : public BundleTemplate {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    unsigned int getClassID() const override { return CID_FreeCameraTemplate; }
    IObjectTemplate* queryImplementation(unsigned int templateClassId) override;
    // A FreeCamera on this template; null without the object pool.
    IObject* createObject() override;

    // The flying speed, and its factors while walk or run is held.
    static float m_freeCameraBaseSpeed;
    static float m_freeCameraSlowSpeed;
    static float m_freeCameraFastSpeed;

protected:
    ~FreeCameraTemplate() override = default;
};

// The view-blocking test of the follow view: objects with all the flags, except those of one tree and
// soldiers.
class FreeCameraPredicator final : public ObjectPredicator {
public:
    FreeCameraPredicator(IObject* ignoredRoot, unsigned int flags) : mIgnoredRoot(ignoredRoot), mFlags(flags) {}

    bool predicate(IObject* object) override;
    unsigned int getFlags() const override { return mFlags; }
    bool performCulling(IObject*) override { return true; }

private:
    IObject* mIgnoredRoot;
    unsigned int mFlags;
};

class FreeCamera : public RefCountedExtends<Bundle, ICameraObject, IEntryPointObject, IPlayerControlObject> {
public:
    explicit FreeCamera(const FreeCameraTemplate* objectTemplate);

    // Also lists itself as its one camera and seat 0.
    void init() override;
    // Runs the death time on the server and keeps the camera above the ground.
    void handleUpdate(float timeStep, unsigned int pass) override;
    // Free flight, or the death camera's switch to the next teammate.
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    bool initNetworkableComp() override;

    // The camera: its own place; the only mode it knows is 0.
    bool getTransformation(float timeStep, Mat4& transformation) override;
    bool setViewMode(CameraViewMode mode, IObject* object, bool useOutsideHudOffset) override;
    CameraViewMode getViewMode() override { return static_cast<CameraViewMode>(mViewMode); }
    bool getUseOutsideHudOffset() override { return false; }
    void setUseOutsideHudOffset(bool) override {}
    bool isActive() override { return mIsActive; }
    void setIsActive(bool active) override { mIsActive = active; }
    int getCameraId() override { return 0; }
    bool prevViewMode() override { return false; }
    void setTraceObjectId(unsigned int id) override { mTraceObjectId = id; }
    unsigned int getTraceObjectId() override { return mTraceObjectId; }
    void setExternCameraTrans(Mat4) override {}
    Mat4* getExternCameraTrans() override { return nullptr; }
    bool getToggleMouseLook() override { return false; }
    void applyShakeAnimation(int) override {}
    void setVehicleFOV(rend::IRenderView*) override {}
    void setTemporaryTransformation(const Mat4&, float) override {}

    // The entry point: one player at a time; the input id becomes the camera's own.
    bool enter(IPlayer* player, int& inputId) override;
    bool exit(IPlayer* player) override;
    IPlayer* getPlayer() override { return mPlayer; }

    // The player control object: the player gets in (and the player's vehicle becomes the camera) or out.
    // It is position 0 of itself, with no weapons, team or stations.
    void enter(IPlayer* player, bool fake) override;
    void exit(bool fake) override;
    IObject* exitPlayer() override;
    bool isOccupied() override { return true; }
    IPlayer* getOccupingPlayer() override { return mPlayer; }
    int getLastOccupidePlayer() override { return -1; }
    double getLastOccupideTime() override { return -1.0; }
    int getPcoId() override { return 0; }
    void setPcoId(int) override {}
    std::list<ICameraObject*>& getCameras() override { return mCameras; }
    void nextCamera() override {}
    ICameraObject* getActiveCamera() override { return this; }
    std::map<int, IPlayerControlObject*>& getPcos() override { return mPcos; }
    const std::vector<int>& getPcoPosId() override { return mPcoPosIds; }
    IPlayerControlObject* getPreferredPco() override { return this; }
    void clearWeapons() override { mWeapons.clear(); }
    void addWeapon(IObject*) override {}
    int getNWeapons() override { return static_cast<int>(mWeapons.size()); }
    std::vector<IObject*>& getWeapons() override { return mWeapons; }
    IObject* getWeapon(int) override { return nullptr; }
    bool getSubPos() override { return false; }
    bool getSonarPos() override { return false; }
    bool getArtPos() override { return false; }
    void setTeam(int) override {}
    void clearTeam() override {}
    int getTeam() override { return 0; }
    void addPlayerInputObject(IPlayerObject*) override {}
    void removePlayerInputObject(IPlayerObject*) override {}
    void setTimeToLiveUnused(float) override {}
    void setObjectSpawnerId(int) override {}
    int getObjectSpawnerId() override { return -1; }
    void setObjectSpawnerHolding(bool) override {}
    bool getObjectSpawnerHolding() override { return false; }
    Vec3 getNameTagOffset() override { return mRidingOffset; }
    Vec3 getRidingWithOffset() override { return mRidingOffset; }
    float getRidingWithDistMod() override { return 0.0f; }

    // On: the death view starts at the object (none: stopped), following nobody; off: it ends.
    void setDeathCamera(bool on, IObject* object);
    // The death view of this frame; the game server calls it for every dead human player.
    void updateDeathCamera();
    // The next living human teammate after the one followed, round the player list (backwards in
    // reverse); the first one when the followed one is not found.
    void followNextPlayer(bool reverse);

    int getFollowedPlayerId() const { return mFollowedPlayerId; }
    // The server's choice, on a client.
    void setFollowedPlayerId(int id) { mFollowedPlayerId = id; }
    float getDeathTime() const { return mDeathTime; }
    bool getDeathCameraOn() const { return mDeathCameraOn; }

    static bool getEnableFreeCamera() { return m_enableFreeCamera; }
    static void setEnableFreeCamera(bool enable) { m_enableFreeCamera = enable; }

    // Free flight instead of the death camera.
    static bool m_enableFreeCamera;

private:
    void flyFreely(const io::PlayerInput& input, float timeStep);
    // The view of the death place: rising over it, then turning towards the killer.
    void viewDeathPlace(float time);
    // Chasing the followed player's view.
    void followView(IPlayer* followed);
    // Raises the camera to the height when it is lower.
    void keepAbove(float height);

    IPlayer* mPlayer = nullptr;  // no reference
    bool mIsActive = false;
    std::list<ICameraObject*> mCameras;
    std::map<int, IPlayerControlObject*> mPcos;
    std::vector<int> mPcoPosIds;   // always empty
    std::vector<IObject*> mWeapons;  // always empty
    int mViewMode = CVMInside;
    // Since the death view started; -1: stopped.
    float mDeathTime = -1.0f;
    // The camera-mode key is up.
    bool mToggleReleased = true;
    Vec3 mRidingOffset{0, 0, 0};
    int mFollowedPlayerId = -1;
    // Where the death view started; its translation is the death place.
    Mat4 mDeathTransformation;
    unsigned int mTraceObjectId = ~0u;
    bool mDeathCameraOn = true;
    // The last eye relative to the followed view.
    Vec3 mFollowOffset{0, 0, 0};
};

}  // namespace quor::tal2::world
