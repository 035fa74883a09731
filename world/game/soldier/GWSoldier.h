#pragma once
// GWSoldier: the infantry soldier, a bundle of parts that a player occupies the way he occupies a vehicle. It owns
// its parts and runs them in order: the body (the shared pose), the voice, the animator and its pose, the view and
// its shake, the seat (its player-control part), the inventory, the health and its packs, and the locomotion with
// its ground, ladder, swimming and parachute parts. Its interfaces answer from the part that owns the matter.
#include "world/api/IItemContainer.h"
#include "world/api/ISoldierHealth.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierLatency.h"
#include "world/api/ISoldierProjectileHit.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/ISoldierView.h"
#include "world/api/ISoldierWeapons.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/soldier/GWSoldierTemplate.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierHealth.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/game/soldier/SoldierLocomotion.h"
#include "world/game/soldier/SoldierSeat.h"
#include "world/game/soldier/SoldierView.h"
#include "world/game/soldier/SoldierVoice.h"
#include "world/template/Bundle.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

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
    // The object (1, 50040), its item-container (50333) and player-control (50373, the seat) parts, its
    // script writer.
    IBase* queryInterface(unsigned int iid) override;

    void init() override;
    void destroy() override;
    void immediateDestroy() override;
    // The zoom eased, then the pose.
    void handleVisualUpdate(float timeStep, float distanceToCamera) override;
    // Camera shake, speech, the layers' states, the parts drawn and the item in hand.
    void handleFrameUpdate(float timeStep) override;
    bool initNetworkableComp() override;
    // One tick of the occupant's input: aim and head, the pose keys, the smoothed movement with its pushes,
    // the movement state bits and the airborne timer. A dead soldier or one without physics ignores it.
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    // The soldier's tick; pass bit 4 marks a replay, which leaves sound, timers, the position history, the
    // first-person camera and the collision skeleton alone.
    void handleUpdate(float timeStep, unsigned int pass) override;
    // Kills on the kill material, takes obstacle damage, notices ladders, the ground and the platform; false
    // lets the soldier pass through.
    bool handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point, int ownMaterial,
        int material) override;
    // Fire, reload, slot choice and the parachute for the living; only the destroyed message for the dead.
    void handleMessage(TemplateMessage message, IPlayer* player) override;
    // Damage already given to the armour (a negative amount heals): the hit or death reaction.
    void handleDamage(float amount) override;

    // The occupant, through the player-control part (the seat).
    void enter(IPlayer* player, bool fake);
    void exit(bool fake);
    IObject* exitPlayer();

    // What the network reads and forces: the replicated state bits, and the states the server forces on
    // layers 0 and 1 (climbing starts and stops with them).
    unsigned short getStateBits();
    void setStateBits(unsigned short bits);
    void networkForceAnimationState(int layer, int state);

    IObject* getItem(int slot) override { return mInventory.getItem(slot); }
    bool addItem(IPlayerObject* item, int slot) override { return mInventory.addItem(item, slot); }
    IPlayerObject* removeItem(IPlayerObject* item) override { return mInventory.removeItem(item); }
    bool pickupKit(IPlayerObject* kit) override { return mInventory.kit().pickupKit(kit); }
    const std::vector<IPlayerObject*>& getActiveKitParts() override { return mInventory.kit().getActiveKitParts(); }
    void debugAddWeapon(const std::string& templateName) override { mInventory.kit().debugAddWeapon(templateName); }
    bool getIsDead() override { return mBody.getIsDead(); }
    void projectileHit(int team) override { mHealth.projectileHit(team); }
    const Pos3& getLatencyPosition(IPlayer* shooter) override { return mSeat.getLatencyPosition(shooter); }
    void setUseSeat(int seatFlags, const std::string& upperBodyState, const std::string& lowerBodyState) override;
    void setExitedFromVehicle(IObject* vehicle) override { mSeat.setExitedFromVehicle(vehicle); }
    void triggerCameraShake(int trigger, float a, float b) override { mView.triggerCameraShake(trigger, a, b); }
    void triggerCameraShake(int state) override { mView.triggerCameraShake(state); }
    void updateCameraShake(float timeStep) override { mView.updateCameraShake(timeStep); }
    const Mat4& getCameraShakeTransformation() override { return mView.getCameraShakeTransformation(); }
    void setFirstPerson(bool firstPerson) override {
        mView.setFirstPerson(firstPerson, mLocomotion.parachute().getParachute());
    }
    bool isSwimming() override { return mLocomotion.swim().isSwimming(); }
    void calcRecoil() override { mView.shake().calcRecoil(); }
    void triggerFireAnimation() override { mAnimator.triggerFireAnimation(); }
    void selectBestLoadedWeapon() override { mInventory.selectBestLoadedWeapon(); }
    int getActiveItemIndex() override { return mInventory.getActiveItemIndex(); }
    bool isInFirstPerson() override { return mView.isFirstPerson(); }
    void setZoomTargets(float fov, const Vec3& hands) override { mView.setZoomTargets(fov, hands); }
    int getKitId() override { return mInventory.kit().getKitId(); }
    bool dropKit() override { return mInventory.kit().dropKit(); }
    int getItemContainerType() const override { return mInventory.getItemContainerType(); }

    // The soldier's interfaces: ISoldierReplay is the body's, ISoldierSpeech the voice's, ISoldierBlast the
    // locomotion's, the others the soldier's own.
    void* answeringPart(const void* interfaceTag) override;

    const GWSoldierTemplate* soldierTemplate() const;
    SoldierBody& body() { return mBody; }
    const SoldierBody& body() const { return mBody; }
    SoldierVoice& voice() { return mVoice; }
    SoldierAnimator& animator() { return mAnimator; }
    SoldierView& view() { return mView; }
    SoldierSeat& seat() { return mSeat; }
    const SoldierSeat& seat() const { return mSeat; }
    SoldierInventory& inventory() { return mInventory; }
    SoldierHealth& health() { return mHealth; }
    SoldierLocomotion& locomotion() { return mLocomotion; }

private:
    Vec3 forwardAxis() { return Vec3(getAbsoluteTransformation().at(2)); }
    // The meshes onto the two skeletons, the parachute child and the template's bound children.
    void bindSkeletons(const GWSoldierTemplate* t);
    void refreshCollisionSkeleton(float timeStep);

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
