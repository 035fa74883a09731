/*
 * Turns the settings of an active kit part into script lines and picks the animation states that
 * replace the soldier's in the current pose. A table built once pairs the settings with their
 * command words and, where the stored unit differs, with a conversion back to the command's unit.
 * makeScript sends the bundle's lines out first, then the kit part's rows and this table's rows
 * together. Both override lookups index their arrays through poseOf, so they agree on the pose for
 * the same flags and bits.
 */
#include "world/game/kit/ActiveKitPartTemplate.h"

#include "world/game/kit/ActiveKitPart.h"
#include "world/template/PlayerInputNames.h"
#include "world/game/GameObjectConsoleTypes.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

// The soldier's state bits the pose reads.
constexpr unsigned short kParachuteBit = 0x0010;
constexpr unsigned short kFreeFallBit = 0x2000;
constexpr unsigned short kAirborneBit = 0x4000;

// The word that clears a half of an override pair, also how an empty half is written back.
constexpr const char* kEmptyWord = "Empty";

// Both spellings become an empty string, while animWord writes only "Empty". A lower half of
// "empty" with an upper half "run" is stored as an empty string and "run", and written back as
// "Empty" and "run".
std::string anim(const std::string& name) { return name == kEmptyWord || name == "empty" ? std::string() : name; }
std::string animWord(const std::string& name) { return name.empty() ? std::string(kEmptyWord) : name; }

// An input by its bare name, which the command reads; an id without a name reads back from any other word.
std::string inputWord(io::PlayerInputMap id) {
    // The name can be null, and a std::string must not be built from a null pointer, hence the
    // number as text.
    const char* name = getPlayerInputName(id);
    return name ? std::string(name) : std::to_string(static_cast<int>(id));
}

// Mask lines come out in this order, and a mask bit that is not listed here gets no line.
constexpr AsmFlags kMaskFlags[] = {AsmHideWeapon, AsmLockFreeLook, AsmIsSwimming, AsmIsClimbing, AsmIsCrouching,
    AsmIsLying, AsmIsJumping};

// Writes one line per set bit, since each add command ORs in a flag. A mask of AsmIsLying and
// AsmIsCrouching gives two lines, crouching first.
void addMaskLines(ScriptLines& lines, const char* command, unsigned int mask) {
    for (AsmFlags flag : kMaskFlags)
        lines.addIf((mask & static_cast<unsigned int>(flag)) != 0, command, flag);
}

void addMasksLines(ScriptLines& lines, const ActiveKitPartSettings& s, const ActiveKitPartSettings&) {
    addMaskLines(lines, "addToPossitiveMask", s.positiveMask);
    addMaskLines(lines, "addToNegativeMask", s.negativeMask);
}

// Per pose its fall-back state and its override pair, an empty half as the word that clears it.
void addPoseLines(ScriptLines& lines, const ActiveKitPartSettings& s, const ActiveKitPartSettings&) {
    // Both tables are indexed by Pose, so their order must stay Standing, InAir, Crouching, Lying;
    // the "Default" commands belong to Standing.
    static const char* const kFallbackCommands[] = {"setDefaultFallbackAnimOverride", "setInAirFallbackAnimOverride",
        "setCrouchingFallbackAnimOverride", "setLyingFallbackAnimOverride"};
    static const char* const kAnimCommands[] = {"setDefaultAnims", "setInAirAnims", "setCrouchingAnims",
        "setLyingAnims"};
    for (int pose = 0; pose < ActiveKitPartSettings::kPoses; ++pose) {
        lines.addIf(!s.fallbacks[pose].empty(), kFallbackCommands[pose], s.fallbacks[pose]);
        const KitPartAnimPair& pair = s.anims[pose];
        // The command takes two words, so one named half is enough to write both; a pair with two
        // empty halves writes nothing.
        lines.addIf(!pair.lower.empty() || !pair.upper.empty(), kAnimCommands[pose], animWord(pair.lower),
            animWord(pair.upper));
    }
}

}  // namespace

const SettingRows<ActiveKitPartSettings>& activeKitPartSettingRows() {
    using S = ActiveKitPartSettings;
    using T = ActiveKitPartTemplate;
    // The order of the rows is the order of the saved lines. The text conversions undo the
    // setters: a heat increment of 0.01 per tick is written as 0.3 per second, and a burst period
    // of 0.5 as a frequency of 2.
    static const SettingRows<S> rows{
        row<&S::activeAcceleration>("setActiveAcceleration").command().shownAs("tal2::Vec3"),
        row<&S::passiveAcceleration>("setPassiveAcceleration").command().shownAs("tal2::Vec3"),
        row<&S::trigger>("setTrigger").command().text<inputWord>(),
        row<&S::activater>("setActivater").command().text<inputWord>(),
        extraLines<S, addMasksLines>(),
        row<&S::overrideAirMovementInhibitations>("overrideAirMovementInhibitations"),
        row<&S::burstTime>("burstTime"),
        savedRow<&S::burstPeriod>("burstFrequency").text<&T::burstFrequency>(),
        savedRow<&S::activeHeatIncrement>("activeHeatIncrement").text<&T::perSecond>(),
        savedRow<&S::passiveHeatIncrement>("passiveHeatIncrement").text<&T::perSecond>(),
        savedRow<&S::coolingFactor>("coolingFactor").text<&T::perSecond>(),
        row<&S::damping>("damping"),
        savedRow<&S::activeEffectPersistance>("activeEffectPersistance").text<&T::inSeconds>(),
        row<&S::defaultEffectTemplate>("defaultEffectTemplate"),
        extraLines<S, addPoseLines>(),
    };
    return rows;
}

const Vec3 ActiveKitPartTemplate::m_zeroAcceleration(0, 0, 0);

void ActiveKitPartTemplate::setAnims(Pose pose, const std::string& lower, const std::string& upper) {
    mActive.anims[pose].lower = anim(lower);
    mActive.anims[pose].upper = anim(upper);
}

ActiveKitPartTemplate::Pose ActiveKitPartTemplate::poseOf(unsigned int asmFlags, unsigned short stateBits) {
    // The air test comes before the flags, so an airborne soldier whose flags still say lying
    // counts as InAir. State bits 0x4000 give InAir; 0x6000 adds free fall, and the flags then
    // decide.
    if ((stateBits & kAirborneBit) && !(stateBits & (kFreeFallBit | kParachuteBit)))
        return InAir;
    if (asmFlags & AsmIsLying)
        return Lying;
    if (asmFlags & AsmIsCrouching)
        return Crouching;
    return Standing;
}

// A pose without a name does not borrow the one for Standing: the result is false and out keeps
// its value.
bool ActiveKitPartTemplate::fallBackAnimOverride(std::string& out, unsigned int asmFlags,
    unsigned short stateBits) const {
    const std::string& name = mActive.fallbacks[poseOf(asmFlags, stateBits)];
    if (name.empty())
        return false;
    out = name;
    return true;
}

// An empty half leaves the caller's string untouched, so the result must be checked before a
// string is used. A pair with only an upper name returns 2, one with both returns 3, and one with
// neither returns 0.
int ActiveKitPartTemplate::animOverride(std::string& lower, std::string& upper, unsigned int asmFlags,
    unsigned short stateBits) const {
    const AnimPair& pair = mActive.anims[poseOf(asmFlags, stateBits)];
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
    // Calls the bundle's version, not the kit part's, because the kit part's rows are written
    // below; calling the kit part's version would put those lines in the script twice.
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    kitPartSettingRows().write(lines, kitPartSettings());
    activeKitPartSettingRows().write(lines, mActive);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
