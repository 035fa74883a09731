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

#include <array>
#include <string>

namespace quor::tal2::world {

class ActiveKitPart;

// A lower- and an upper-body state name; empty: no override.
struct KitPartAnimPair {
    std::string lower;
    std::string upper;
};

// Rates are kept per tick and the effect's persistence in ticks.
struct ActiveKitPartSettings {
    static constexpr int kPoses = 4;

    Vec3 activeAcceleration{0, 0, 0};
    Vec3 passiveAcceleration{0, 0, 0};
    io::PlayerInputMap trigger = io::PINone;
    io::PlayerInputMap activater = io::PINone;
    unsigned int positiveMask = 0;
    unsigned int negativeMask = 0;
    bool overrideAirMovementInhibitations = false;
    float burstTime = 0.0f;
    float burstPeriod = 0.0f;
    float activeHeatIncrement = 0.0f;
    float passiveHeatIncrement = 0.0f;
    float coolingFactor = 0.0f;
    float damping = 1.0f;
    float activeEffectPersistance = 0.0f;
    std::string defaultEffectTemplate;
    // Per pose (ActiveKitPartTemplate::Pose).
    std::array<std::string, kPoses> fallbacks;
    std::array<KitPartAnimPair, kPoses> anims;
};
// In the order of the saved lines, which follow the kit part's.
const SettingRows<ActiveKitPartSettings>& activeKitPartSettingRows();

class ActiveKitPartTemplate
    : public TemplateKind<ActiveKitPartTemplate, ActiveKitPart, CID_ActiveKitPartTemplate, KitPartTemplate>,
      public IActiveKitPartTemplate {
public:
    using AnimPair = KitPartAnimPair;
    enum Pose { Standing, InAir, Crouching, Lying };

    ActiveKitPartTemplate() { mIsActiveKitPart = true; }

    // The kit part's lines, then every setting that differs from its default, in its command's units.
    bool makeScript(io::IStream* stream) override;

    const ActiveKitPartSettings& activeSettings() const { return mActive; }
    ActiveKitPartSettings& activeSettings() { return mActive; }
    // Read by the soldier.
    bool getOverrideAirMovementInhibitations() const { return mActive.overrideAirMovementInhibitations; }
    float getDamping() const { return mActive.damping; }

    void addToPossitiveMask(AsmFlags flag) { mActive.positiveMask |= static_cast<unsigned int>(flag); }
    void addToNegativeMask(AsmFlags flag) { mActive.negativeMask |= static_cast<unsigned int>(flag); }
    // Bursts per second; 0 gives an endless pause, read back as 0.
    void setBurstFrequency(float bursts) { mActive.burstPeriod = 1.0f / bursts; }
    float getBurstFrequency() const { return burstFrequency(mActive.burstPeriod); }
    void setActiveHeatIncrement(float rate) { mActive.activeHeatIncrement = perTick(rate); }
    float getActiveHeatIncrement() const { return perSecond(mActive.activeHeatIncrement); }
    void setPassiveHeatIncrement(float rate) { mActive.passiveHeatIncrement = perTick(rate); }
    float getPassiveHeatIncrement() const { return perSecond(mActive.passiveHeatIncrement); }
    void setCoolingFactor(float rate) { mActive.coolingFactor = perTick(rate); }
    float getCoolingFactor() const { return perSecond(mActive.coolingFactor); }
    void setActiveEffectPersistance(float seconds) { mActive.activeEffectPersistance = seconds * kTicksPerSecond; }
    float getActiveEffectPersistance() const { return inSeconds(mActive.activeEffectPersistance); }

    // The fall-back states, stored as given.
    void setDefaultFallbackAnimOverride(const std::string& name) { mActive.fallbacks[Standing] = name; }
    void setInAirFallbackAnimOverride(const std::string& name) { mActive.fallbacks[InAir] = name; }
    void setCrouchingFallbackAnimOverride(const std::string& name) { mActive.fallbacks[Crouching] = name; }
    void setLyingFallbackAnimOverride(const std::string& name) { mActive.fallbacks[Lying] = name; }
    const std::string& getFallbackAnimOverride(Pose pose) const { return mActive.fallbacks[pose]; }
    // The override pairs: "Empty" or "empty" clears its half.
    void setDefaultAnims(const std::string& lower, const std::string& upper) { setAnims(Standing, lower, upper); }
    void setInAirAnims(const std::string& lower, const std::string& upper) { setAnims(InAir, lower, upper); }
    void setCrouchingAnims(const std::string& lower, const std::string& upper) { setAnims(Crouching, lower, upper); }
    void setLyingAnims(const std::string& lower, const std::string& upper) { setAnims(Lying, lower, upper); }
    const AnimPair& getAnims(Pose pose) const { return mActive.anims[pose]; }

    // The soldier's pose from its lower-body flags and state bits: in the air while airborne without free
    // fall or parachute, else lying, crouching or standing.
    static Pose poseOf(unsigned int asmFlags, unsigned short stateBits);
    bool fallBackAnimOverride(std::string& out, unsigned int asmFlags, unsigned short stateBits) const override;
    // Copies the pose's non-empty names out; bit 1: lower set, bit 2: upper set.
    int animOverride(std::string& lower, std::string& upper, unsigned int asmFlags, unsigned short stateBits) const;

    static constexpr float kTicksPerSecond = 30.0f;
    static const Vec3 m_zeroAcceleration;
    // A rate per tick as the commands give it, per second, and back; ticks as seconds; a period as its
    // frequency.
    static float perSecond(float rate) { return rate * kTicksPerSecond; }
    static float perTick(float rate) { return rate / kTicksPerSecond; }
    static float inSeconds(float ticks) { return ticks / kTicksPerSecond; }
    static float burstFrequency(float period) { return 1.0f / period; }

protected:
    ~ActiveKitPartTemplate() override = default;

private:
    void setAnims(Pose pose, const std::string& lower, const std::string& upper);

    ActiveKitPartSettings mActive;
};

// The active kit part template of the object, or null.
inline const ActiveKitPartTemplate* activeKitPartTemplateOf(const IObject* part) {
    return part ? dynamic_cast<const ActiveKitPartTemplate*>(part->getTemplate()) : nullptr;
}

}  // namespace quor::tal2::world
