#pragma once
// ActiveKitPartTemplate: a kit part the soldier fires in bursts by an input (a jump pack): the pushes of a
// burst and of the passive phase, heat and cooling, the inputs that fire and switch it, the animation
// flags it needs or refuses, its effect, and the soldier's animation states it replaces per pose. Rates
// are kept per tick of 1/30 s and the effect's persistence in ticks; their accessors take and give
// per-second values and seconds. Include ActiveKitPart.h, which makes its objects.
#include "core/Vector.h"
#include "io/api/Input.h"
#include "world/api/IActiveKitPart.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/kit/KitPartTemplate.h"

#include <string>

namespace quor::tal2::world {

class ActiveKitPart;

class ActiveKitPartTemplate
    : public TemplateKind<ActiveKitPartTemplate, ActiveKitPart, CID_ActiveKitPartTemplate, KitPartTemplate>,
      public IActiveKitPartTemplate {
public:
    // A lower- and an upper-body state name; empty: no override.
    struct AnimPair {
        std::string lower;
        std::string upper;
    };
    enum Pose { Standing, InAir, Crouching, Lying };

    ActiveKitPartTemplate() { mIsActiveKitPart = true; }

    // The kit part's lines, then every setting that differs from its default, in its command's units.
    bool makeScript(io::IStream* stream) override;

    void setActiveAcceleration(const Vec3& acceleration) { mActiveAcceleration = acceleration; }
    const Vec3& getActiveAcceleration() const { return mActiveAcceleration; }
    void setPassiveAcceleration(const Vec3& acceleration) { mPassiveAcceleration = acceleration; }
    const Vec3& getPassiveAcceleration() const { return mPassiveAcceleration; }
    void setTrigger(io::PlayerInputMap input) { mTrigger = input; }
    io::PlayerInputMap getTrigger() const { return mTrigger; }
    void setActivater(io::PlayerInputMap input) { mActivater = input; }
    io::PlayerInputMap getActivater() const { return mActivater; }
    void addToPossitiveMask(AsmFlags flag) { mPositiveMask |= static_cast<unsigned int>(flag); }
    unsigned int getPositiveMask() const { return mPositiveMask; }
    void addToNegativeMask(AsmFlags flag) { mNegativeMask |= static_cast<unsigned int>(flag); }
    unsigned int getNegativeMask() const { return mNegativeMask; }
    void setOverrideAirMovementInhibitations(bool on) { mOverrideAirMovementInhibitations = on; }
    bool getOverrideAirMovementInhibitations() const { return mOverrideAirMovementInhibitations; }
    void setBurstTime(float seconds) { mBurstTime = seconds; }
    float getBurstTime() const { return mBurstTime; }
    // Bursts per second; 0 gives an endless pause, read back as 0.
    void setBurstFrequency(float perSecond) { mBurstPeriod = 1.0f / perSecond; }
    float getBurstFrequency() const { return 1.0f / mBurstPeriod; }
    float getBurstPeriod() const { return mBurstPeriod; }
    void setActiveHeatIncrement(float perSecond) { mActiveHeatIncrement = perSecond / kTicksPerSecond; }
    float getActiveHeatIncrement() const { return mActiveHeatIncrement * kTicksPerSecond; }
    float getActiveHeatPerTick() const { return mActiveHeatIncrement; }
    void setPassiveHeatIncrement(float perSecond) { mPassiveHeatIncrement = perSecond / kTicksPerSecond; }
    float getPassiveHeatIncrement() const { return mPassiveHeatIncrement * kTicksPerSecond; }
    float getPassiveHeatPerTick() const { return mPassiveHeatIncrement; }
    void setCoolingFactor(float perSecond) { mCoolingFactor = perSecond / kTicksPerSecond; }
    float getCoolingFactor() const { return mCoolingFactor * kTicksPerSecond; }
    float getCoolingPerTick() const { return mCoolingFactor; }
    void setDamping(float damping) { mDamping = damping; }
    float getDamping() const { return mDamping; }
    void setActiveEffectPersistance(float seconds) { mActiveEffectPersistance = seconds * kTicksPerSecond; }
    float getActiveEffectPersistance() const { return mActiveEffectPersistance / kTicksPerSecond; }
    float getActiveEffectPersistanceTicks() const { return mActiveEffectPersistance; }
    void setDefaultEffectTemplate(const std::string& name) { mDefaultEffectTemplate = name; }
    const std::string& getDefaultEffectTemplate() const { return mDefaultEffectTemplate; }

    // The fall-back states, stored as given.
    void setDefaultFallbackAnimOverride(const std::string& name) { mFallbacks[Standing] = name; }
    void setInAirFallbackAnimOverride(const std::string& name) { mFallbacks[InAir] = name; }
    void setCrouchingFallbackAnimOverride(const std::string& name) { mFallbacks[Crouching] = name; }
    void setLyingFallbackAnimOverride(const std::string& name) { mFallbacks[Lying] = name; }
    const std::string& getFallbackAnimOverride(Pose pose) const { return mFallbacks[pose]; }
    // The override pairs: "Empty" or "empty" clears its half.
    void setDefaultAnims(const std::string& lower, const std::string& upper) { setAnims(Standing, lower, upper); }
    void setInAirAnims(const std::string& lower, const std::string& upper) { setAnims(InAir, lower, upper); }
    void setCrouchingAnims(const std::string& lower, const std::string& upper) { setAnims(Crouching, lower, upper); }
    void setLyingAnims(const std::string& lower, const std::string& upper) { setAnims(Lying, lower, upper); }
    const AnimPair& getAnims(Pose pose) const { return mAnims[pose]; }

    // The soldier's pose from its lower-body flags and state bits: in the air while airborne without free
    // fall or parachute, else lying, crouching or standing.
    static Pose poseOf(unsigned int asmFlags, unsigned short stateBits);
    bool fallBackAnimOverride(std::string& out, unsigned int asmFlags, unsigned short stateBits) const override;
    // Copies the pose's non-empty names out; bit 1: lower set, bit 2: upper set.
    int animOverride(std::string& lower, std::string& upper, unsigned int asmFlags, unsigned short stateBits) const;

    static constexpr float kTicksPerSecond = 30.0f;
    static const Vec3 m_zeroAcceleration;

protected:
    ~ActiveKitPartTemplate() override = default;

private:
    void setAnims(Pose pose, const std::string& lower, const std::string& upper);

    Vec3 mActiveAcceleration{0, 0, 0};
    Vec3 mPassiveAcceleration{0, 0, 0};
    io::PlayerInputMap mTrigger = io::PINone;
    io::PlayerInputMap mActivater = io::PINone;
    unsigned int mPositiveMask = 0;
    unsigned int mNegativeMask = 0;
    bool mOverrideAirMovementInhibitations = false;
    float mBurstTime = 0.0f;
    float mBurstPeriod = 0.0f;
    float mActiveHeatIncrement = 0.0f;
    float mPassiveHeatIncrement = 0.0f;
    float mCoolingFactor = 0.0f;
    float mDamping = 1.0f;
    float mActiveEffectPersistance = 0.0f;
    std::string mDefaultEffectTemplate;
    std::string mFallbacks[4];
    AnimPair mAnims[4];
};

// The active kit part template of the object, or null.
inline const ActiveKitPartTemplate* activeKitPartTemplateOf(const IObject* part) {
    return part ? dynamic_cast<const ActiveKitPartTemplate*>(part->getTemplate()) : nullptr;
}

}  // namespace quor::tal2::world
