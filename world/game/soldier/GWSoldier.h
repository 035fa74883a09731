#pragma once
// GWSoldier: the infantry soldier, a bundle of body parts that a player occupies the way he occupies a
// vehicle. It drives two copies of its template's skeleton (one posed for drawing, one for the
// collision mesh) from four animation layers (lower body, upper body, camera shake, hand signs), shows its
// first-person or third-person parts, and picks the parts drawn by its distance to the camera.
#include "anim/machine/AnimationStateMachineInstance.h"
#include "io/api/Input.h"
#include "sound/api/ITone.h"
#include "world/api/ICameraObject.h"
#include "world/api/IItemContainer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierHealth.h"
#include "world/api/ISoldierLatency.h"
#include "world/api/ISoldierProjectileHit.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/ISoldierView.h"
#include "world/api/ISoldierWeapons.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierHealth.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierLocomotion.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/game/soldier/SoldierView.h"
#include "world/game/soldier/SoldierVoice.h"
#include "world/services/sound/ISoldierSound.h"
#include "world/template/Bundle.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::anim {
class AnimationStateMachine;
class Skeleton;
}
namespace quor::tal2::geom {
class ISkeletonCollisionMesh;
}
namespace quor::gw {
class IGameServer;
}
namespace quor::tal2::world {
class IArmor;
class IFireArms;
class IFireArmsTemplate;
}

namespace quor::tal2::world {

// The point on the ladder's climbing line at the position's height, 0.48 in front of the ladder. lateral is
// the place across the ladder chosen at the first projection (-4711: none yet, then chosen here, kept 0.4
// inside the ladder's ends). Without a ladder geometry: (0, 0, 0) and lateral unchanged.
Vec3 getLadderClosestPosition(const Vec3& position, float& lateral, IObject* ladder);

class GWSoldier : public Bundle,
                  public IItemContainerObject,
                  public ISoldierView,
                  public ISoldierLatency,
                  public ISoldierWeapons,
                  public ISoldierKit,
                  public ISoldierHealth,
                  public ISoldierProjectileHit,
                  public ISoldierSeat {
public:
    explicit GWSoldier(const GWSoldierTemplate* objectTemplate);
    ~GWSoldier() override;

    // Soldiers need the world's object pool; without it none is made.
    static bool poolExists();
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    int addRef() override { return Bundle::addRef(); }
    int release() override { return Bundle::release(); }
    // The object (1, 50040), its item-container (50333) and player-control (50373) parts, its script writer.
    IBase* queryInterface(unsigned int iid) override;

    // IObject
    void init() override;
    void destroy() override;
    void immediateDestroy() override;
    void handleVisualUpdate(float timeStep, float distanceToCamera) override;
    void handleFrameUpdate(float timeStep) override;
    bool initNetworkableComp() override;
    // Kills on the kill material, takes obstacle damage, notices ladders, the ground and the platform; false
    // lets the soldier pass through.
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point, int ownMaterial,
        int material) override;

    // Damage already given to the armour (a negative amount heals): the hit or death reaction.
    void handleDamage(float amount) override;
    bool getIsDead() override { return mBody.mIsDead; }
    // A projectile of the team hit the soldier: his own team's hits sound now and then.
    void projectileHit(int team) override { mHealth.projectileHit(team); }
    // An explosion pushed the soldier: the tick turns a fast flight into a blast animation.
    void triggerFallingAnimation();

    // The occupant, through the player-control part (the seat).
    void enter(IPlayer* player, bool fake);
    void exit(bool fake);
    IObject* exitPlayer();

    // Input handling.
    // One tick of the occupant's input: aim and head, the pose keys, the smoothed movement with its pushes,
    // the movement state bits and the airborne timer. A dead soldier or one without physics ignores it.
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    // Whether an active kit part keeps the soldier's control in the air; in a vehicle none does.
    bool activeKitPartOverridesAir();
    // The item in hand gates fire for the animations and bends the look input by zoom and recoil.
    void handleItemInput(io::PlayerInput& input, float& lookX, float& lookY);
    // The smoothed forward and strafe inputs one tick further.
    void smoothInputs(float throttle, float strafe);
    // The walking velocity of the smoothed inputs in the pose, limited to the pose's top speed.
    Vec3 movementVector(float animSpeed, bool walk, const Vec3& direction);
    // Hands the movement to the physics: jump, air control, kit-part and swimming pushes, or the ladder.
    void applyMovement(IPlayer* player, const io::PlayerInput& input, unsigned int flags, bool jump, Vec3 move);
    // The movement state bits and the airborne timer; the ground contact bit is used up.
    void updateMovementBits(unsigned int flags, float timeStep);

    // ISoldierView
    void triggerCameraShake(int trigger, float first, float second) override {
        mView.triggerCameraShake(trigger, first, second);
    }
    void triggerCameraShake(int state) override { mView.triggerCameraShake(state); }
    void updateCameraShake(float timeStep) override { mView.updateCameraShake(timeStep); }
    const Mat4& getCameraShakeTransformation() override { return mView.getCameraShakeTransformation(); }
    void setFirstPerson(bool firstPerson) override {
        mView.setFirstPerson(firstPerson, mLocomotion.parachute().getParachute());
    }
    // The lower-body state's swimming flag.
    bool isSwimming() override;

    // ISoldierLatency: on the server, for a remote shooter, where the shooter's latency saw the soldier.
    const Pos3& getLatencyPosition(IPlayer* shooter) override { return mSeat.getLatencyPosition(shooter); }

    // Tick, parachute, seats.
    // The soldier's tick; pass bit 4 marks a replay, which leaves sound, timers, the position history, the
    // first-person camera and the collision skeleton alone.
    void handleUpdate(float timeStep, unsigned int pass) override;
    // Takes the seat's posture: parachute closed, legs hidden with flag 0x1, standing with flag 0x10.
    void setUseSeat(int seatFlags, const std::string& upperBodyState, const std::string& lowerBodyState) override;
    // Collisions with the vehicle are ignored until the message posted here clears it.
    void setExitedFromVehicle(IObject* vehicle) override { mSeat.setExitedFromVehicle(vehicle); }

    // IItemContainerObject and ISoldierKit: the inventory's.
    IObject* getItem(int slot) override { return mInventory.getItem(slot); }
    bool addItem(IPlayerObject* item, int slot) override { return mInventory.addItem(item, slot); }
    IPlayerObject* removeItem(IPlayerObject* item) override { return mInventory.removeItem(item); }
    bool pickupKit(IPlayerObject* kit) override { return mInventory.pickupKit(kit); }
    const std::vector<IPlayerObject*>& getActiveKitParts() override { return mInventory.getActiveKitParts(); }

    // Messages, packs and speech.
    // Fire, reload, slot choice and the parachute for the living; only the destroyed message for the dead.
    void handleMessage(TemplateMessage message, IPlayer* player) override;

    // The network's view: the replicated state bits, and the states the server forces on layers 0 and 1.
    void networkForceAnimationState(int layer, int state);

    // Recoil of the weapon in hand: the aim change of the current step, which the input handling takes
    // before it counts the recoil state down.
    void calcRecoil() override { mView.calcRecoil(); }
    void triggerFireAnimation() override { mAnimator.triggerFireAnimation(); }
    void selectBestLoadedWeapon() override { mInventory.selectBestLoadedWeapon(); }
    bool isInFirstPerson() override { return mView.isFirstPerson(); }
    void setZoomTargets(float fovFactor, const Vec3& handsOffset) override {
        mView.setZoomTargets(fovFactor, handsOffset);
    }

    unsigned short getStateBits();
    void setStateBits(unsigned short bits);

    // Ladders and water: the input hooks, called with the input's working copy and the movement direction.
    void handleClimbAction(io::PlayerInput& input, Vec3& direction);
    void handleSwimAction(io::PlayerInput& input, Vec3& direction);
    virtual void startClimbing();
    virtual void stopClimbing();
    void updateSwimming(float timeStep);
    void setIsSwimming(bool swimming) { mLocomotion.mSwim.mIsSwimming = swimming; }
    bool getIsSwimming() const { return mLocomotion.mSwim.mIsSwimming; }

    const GWSoldierTemplate* soldierTemplate() const;
    void refreshCollisionSkeleton(float timeStep);

    SoldierBody& body() { return mBody; }
    const SoldierBody& body() const { return mBody; }
    SoldierAnimator& animator() { return mAnimator; }
    SoldierLocomotion& locomotion() { return mLocomotion; }
    const SoldierLocomotion& locomotion() const { return mLocomotion; }
    SoldierView& view() { return mView; }
    const SoldierView& view() const { return mView; }
    SoldierInventory& inventory() { return mInventory; }
    const SoldierInventory& inventory() const { return mInventory; }
    SoldierHealth& health() { return mHealth; }
    SoldierVoice& voice() { return mVoice; }
    SoldierSeat& seat() { return mSeat; }
    const SoldierSeat& seat() const { return mSeat; }

private:
    Vec3 forwardAxis();
    void findPlatform(IObject* other);
    void landFromBlast(const Vec3& normal);
    void bindSkeletons(const GWSoldierTemplate* t);

    SoldierBody mBody;
    SoldierVoice mVoice;
    SoldierAnimator mAnimator;
    SoldierView mView;
    SoldierSeat mSeat;
    SoldierInventory mInventory;
    SoldierHealth mHealth;
    SoldierLocomotion mLocomotion;
};

}  // namespace quor::tal2::world
