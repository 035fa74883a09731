#pragma once
// GWSoldierTemplate: the template of the infantry soldier, a bundle template whose members are the body
// meshes, first-person arms, parachute and cameras. It owns the skeleton its soldiers copy, says which
// children follow which bone and which are drawn in which view, and resolves the animation states and
// item templates its soldiers use (init, once per template while the item templates exist).
#include "core/Vector.h"
#include "io/api/GamePath.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IItemContainer.h"
#include "world/template/BundleTemplate.h"
#include "world/template/TemplateKind.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace quor::anim {
class Skeleton;
}

namespace quor::tal2::world {

class GWSoldier;
template <class S>
class SettingRows;

// A skeleton of the skeleton pool, given back to it when the holder goes.
void freeSkeleton(anim::Skeleton* skeleton);
using SkeletonPtr = std::unique_ptr<anim::Skeleton, void (*)(anim::Skeleton*)>;

// One child bound to a bone of the skeleton.
struct ChildToSkeleton {
    int childIndex = -1;  // the member's index in the template
    IObject* object = nullptr;  // the child (soldier side)
    int boneIndex = -1;
    // 0: the child follows the bone; n > 0: an animated bundle whose first n bones copy n skeleton bones.
    int boneCount = 0;
};

// How one member is drawn.
struct SoldierPartInfo {
    int isFirstPersonPart = 0;
    float lodValue = 1.0f;
};

// The settings of a soldier template, each with its default; the soldier reads them by name.
struct SoldierTemplateSettings {
    static constexpr int kPoseCount = 3;

    float characterHeight = -0.9f;
    Vec3 center1pHands{0, 0, 0};
    Vec3 nameTagOffset{0, 0, 0};
    Vec3 ridingWithOffset{0, 0, 0};
    float ridingWithDistMod = 1.0f;
    // Scripts set the limits; a template they leave alone allows no turning or aiming.
    std::array<float, 2> turnLeftRightAngle{0.0f, 0.0f};
    std::array<float, 2> pointUpDownAngle{0.0f, 0.0f};
    std::array<float, 2> liePointUpDownAngle{0.0f, 0.0f};  // upper, lower
    float lodDistance = 500.0f;
    float firstPersonFov = 0.45f;
    std::array<Vec3, kPoseCount> poseCameraPos{};
    // The two layers' first states, in the active machine.
    std::array<int, 2> defaultStates{0, 0};
    int itemContainerType = -1;
    int inventorySize = 12;
    float healFactor = 0.1f;
    float selfHealFactor = 0.1f;
    float repairFactor = 0.1f;
    float parachuteDrag = 1.0f;
    float parachuteSpeed = 1.0f;
    float repairDistance = 3.0f;
    float disarmMinesDistance = 2.0f;
    float healDistance = 5.0f;
    float slowDownMod = 0.4f;
    std::string soldierStandingIcon, soldierCrouchIcon, soldierProneIcon, controlPointIcon, minimapIcon, ticketIcon,
        teamFlagIcon, radioLanguage;
};
// In the order of the saved lines.
const SettingRows<SoldierTemplateSettings>& soldierTemplateSettingRows();

class GWSoldierTemplate : public TemplateKind<GWSoldierTemplate, GWSoldier, CID_GWSoldierTemplate, BundleTemplate>,
                          public IItemContainerTemplate,
                          public SoldierTemplateSettings {
public:
    // The flag bits an animation state carries for the soldier.
    enum AsmFlags : unsigned int {
        HideWeapon = 0x02,
        LockFreeLook = 0x04,
        IsSwimming = 0x08,
        IsClimbing = 0x10,
        IsCrouching = 0x20,
        IsLying = 0x40,
        IsJumping = 0x80,
    };
    static constexpr int kDieStateCount = 20;

    GWSoldierTemplate();

    int addRef() override { return BundleTemplate::addRef(); }
    int release() override { return BundleTemplate::release(); }
    // The bundle template's answers and its item-container part (50331).
    IBase* queryInterface(unsigned int iid) override;

    // A soldier on this template; none without the object pool.
    IObject* createObject() override;
    // The bundle lines, then one line per soldier setting that differs from its default.
    bool makeScript(io::IStream* stream) override;
    // A member's lines, then its part information and bone bindings (the skeleton before the first).
    bool makeMemberScript(const TemplateInfo* member, io::IStream* stream) override;

    // Loads the skeleton file; a file that does not load leaves the template without one.
    void createSkeleton(const io::GamePath& file);
    // "_" in the bone name stands for a blank; binds the member added last. Ignored without a skeleton or bone.
    void bindToSkeletonPart(const std::string& boneName, int boneCount);
    void setSkeletonCollisionBone(const std::string& boneName, float radius, float extension, int id);
    void setIsFirstPersonPart(int firstPerson);
    void setLodValue(float lodValue);
    // The part information of the member added last (grown to one entry per member); null without members.
    SoldierPartInfo* getActivePartInfo();
    // Layer 0 or 1's default state by name, from the active state machine.
    void setAnimationState(int layer, const std::string& stateName);
    // Resolves bones, item templates and states; skipped once "ExpPackProjectile" has been found.
    void init();

    const SoldierTemplateSettings& soldierSettings() const { return *this; }
    SoldierTemplateSettings& soldierSettings() { return *this; }

    // False (and nothing written) for a pose outside 0 to 2.
    bool setPoseCameraPos(int pose, const Vec3& position);
    const Vec3& getPoseCameraPos(int pose) const;
    // Read by the soldier.
    float getSlowDownMod() const { return slowDownMod; }
    int getItemContainerType() const override { return itemContainerType; }
    virtual int getIventorySize() const { return inventorySize; }
    virtual Vec3 getNameTagOffset() const { return nameTagOffset; }
    virtual Vec3 getRidingWithOffset() const { return ridingWithOffset; }
    virtual float getRidingWithDistMod() const { return ridingWithDistMod; }

    anim::Skeleton* getSkeleton() const { return skeleton.get(); }

    // The settings every soldier shares. A pose outside 0 to 2 is refused (false, nothing written).
    static void setLatency(float seconds) { latency = seconds; }
    static float getLatency() { return latency; }
    static bool setForwardSpeed(int pose, float forward, float backward);
    static bool setStrafeSpeed(int pose, float speed);
    static void setWalkSpeedFactor(float factor) { walkSpeedFactor = factor; }
    // Kept within -1 to 1.
    static void setCameraShakeFactor(float factor);
    static float getCameraShakeFactor() { return cameraShakeFactor; }

    static float latency;
    static std::array<std::array<float, 2>, kPoseCount> directionalSpeed;
    static std::array<float, kPoseCount> strafeSpeed;
    static float walkSpeedFactor;
    // Steps per tick of the smoothed movement inputs (-127 to 127) towards the pressed end and back to 0.
    static signed char moveAcceleration;
    static signed char moveDeacceleration;
    static float cameraShakeFactor;

    // State ids in the active machine; -1 where the name was not found.
    std::array<int, 2> strafeStates{-1, -1};
    std::array<int, 3> climbStates{-1, -1, -1};
    std::array<int, 2> parachuteStates{-1, -1};
    std::array<int, 2> explosionStates{-1, -1};
    std::array<int, 4> shakeStates{-1, -1, -1, -1};
    std::array<int, 9> hitStates{};
    std::array<int, kDieStateCount> dieStates{};
    std::array<int, kPoseCount> upperBodyBaseStates{-1, -1, -1};

    SkeletonPtr skeleton;
    int spineBone = -1;
    int rightHandBone = -1;
    int headBone = -1;
    std::array<int, 3> sitInVehicleStates{-1, -1, -1};
    // "ExpPackProjectile", "ExpPack", "Detonator", "MedPack", "RepairPack", "LandmineProjectile".
    std::array<int, 6> itemTemplateIds{-1, -1, -1, -1, -1, -1};
    std::vector<SoldierPartInfo> partInfos;
    std::vector<ChildToSkeleton> childToSkeleton;

protected:
    ~GWSoldierTemplate() override;

private:
    // The bone-name index of a script's bone name ("_" for blanks), -1 when the registry lacks it.
    static short boneNameIndex(const std::string& scriptName);
    void resolveStates();
};

}  // namespace quor::tal2::world
