#include "world/game/kit/ActiveKitPartTemplate.h"

#include "world/game/kit/ActiveKitPart.h"
#include "world/template/PlayerInputNames.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

// The soldier's state bits the pose reads.
constexpr unsigned short kParachuteBit = 0x0010;
constexpr unsigned short kFreeFallBit = 0x2000;
constexpr unsigned short kAirborneBit = 0x4000;

// The word that clears a half of an override pair, also how an empty half is written back.
constexpr const char* kEmptyWord = "Empty";

std::string anim(const std::string& name) { return name == kEmptyWord || name == "empty" ? std::string() : name; }
std::string animWord(const std::string& name) { return name.empty() ? std::string(kEmptyWord) : name; }

// An input by its bare name, which the command reads; an id without a name reads back from any other word.
std::string inputWord(io::PlayerInputMap id) {
    const char* name = getPlayerInputName(id);
    return name ? std::string(name) : std::to_string(static_cast<int>(id));
}

constexpr AsmFlags kMaskFlags[] = {AsmHideWeapon, AsmLockFreeLook, AsmIsSwimming, AsmIsClimbing, AsmIsCrouching,
    AsmIsLying, AsmIsJumping};

void addMaskLines(ScriptLines& lines, const char* command, unsigned int mask) {
    for (AsmFlags flag : kMaskFlags)
        lines.addIf((mask & static_cast<unsigned int>(flag)) != 0, command, flag);
}

}  // namespace

const Vec3 ActiveKitPartTemplate::m_zeroAcceleration(0, 0, 0);

void ActiveKitPartTemplate::setAnims(Pose pose, const std::string& lower, const std::string& upper) {
    mAnims[pose].lower = anim(lower);
    mAnims[pose].upper = anim(upper);
}

ActiveKitPartTemplate::Pose ActiveKitPartTemplate::poseOf(unsigned int asmFlags, unsigned short stateBits) {
    if ((stateBits & kAirborneBit) && !(stateBits & (kFreeFallBit | kParachuteBit)))
        return InAir;
    if (asmFlags & AsmIsLying)
        return Lying;
    if (asmFlags & AsmIsCrouching)
        return Crouching;
    return Standing;
}

bool ActiveKitPartTemplate::fallBackAnimOverride(std::string& out, unsigned int asmFlags,
    unsigned short stateBits) const {
    const std::string& name = mFallbacks[poseOf(asmFlags, stateBits)];
    if (name.empty())
        return false;
    out = name;
    return true;
}

int ActiveKitPartTemplate::animOverride(std::string& lower, std::string& upper, unsigned int asmFlags,
    unsigned short stateBits) const {
    const AnimPair& pair = mAnims[poseOf(asmFlags, stateBits)];
    int set = 0;
    if (!pair.lower.empty()) {
        lower = pair.lower;
        set |= 1;
    }
    if (!pair.upper.empty()) {
        upper = pair.upper;
        set |= 2;
    }
    return set;
}

bool ActiveKitPartTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    addKitPartLines(lines);
    const Vec3 zero(0, 0, 0);
    lines.addIf(!(mActiveAcceleration == zero), "setActiveAcceleration", mActiveAcceleration);
    lines.addIf(!(mPassiveAcceleration == zero), "setPassiveAcceleration", mPassiveAcceleration);
    lines.addIf(mTrigger != io::PINone, "setTrigger", inputWord(mTrigger));
    lines.addIf(mActivater != io::PINone, "setActivater", inputWord(mActivater));
    addMaskLines(lines, "addToPossitiveMask", mPositiveMask);
    addMaskLines(lines, "addToNegativeMask", mNegativeMask);
    lines.addIf(mOverrideAirMovementInhibitations, "overrideAirMovementInhibitations", 1);
    lines.addIf(mBurstTime != 0.0f, "burstTime", mBurstTime);
    lines.addIf(mBurstPeriod != 0.0f, "burstFrequency", getBurstFrequency());
    lines.addIf(mActiveHeatIncrement != 0.0f, "activeHeatIncrement", getActiveHeatIncrement());
    lines.addIf(mPassiveHeatIncrement != 0.0f, "passiveHeatIncrement", getPassiveHeatIncrement());
    lines.addIf(mCoolingFactor != 0.0f, "coolingFactor", getCoolingFactor());
    lines.addIf(mDamping != 1.0f, "damping", mDamping);
    lines.addIf(mActiveEffectPersistance != 0.0f, "activeEffectPersistance", getActiveEffectPersistance());
    lines.addIf(!mDefaultEffectTemplate.empty(), "defaultEffectTemplate", mDefaultEffectTemplate);
    static const char* const kFallbackCommands[] = {"setDefaultFallbackAnimOverride", "setInAirFallbackAnimOverride",
        "setCrouchingFallbackAnimOverride", "setLyingFallbackAnimOverride"};
    static const char* const kAnimCommands[] = {"setDefaultAnims", "setInAirAnims", "setCrouchingAnims",
        "setLyingAnims"};
    for (int pose = Standing; pose <= Lying; ++pose) {
        lines.addIf(!mFallbacks[pose].empty(), kFallbackCommands[pose], mFallbacks[pose]);
        const AnimPair& pair = mAnims[pose];
        lines.addIf(!pair.lower.empty() || !pair.upper.empty(), kAnimCommands[pose], animWord(pair.lower),
            animWord(pair.upper));
    }
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
