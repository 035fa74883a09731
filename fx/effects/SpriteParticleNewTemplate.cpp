/*
 * Creates sprite particle objects and writes their template back as console commands. The settings
 * live in the particle system template that the constructor makes; makeScript() compares them with
 * their defaults and writes mostly those that differ. Its line order matters, because some
 * commands act on state that earlier ones set: the texture load reads the mip-map switch, and
 * building the template draws its time to live.
 */
#include "fx/effects/SpriteParticleNewTemplate.h"

#include "core/IModule.h"
#include "fx/effects/SpriteParticleNew.h"
#include "rend/api/BlendModeText.h"
#include "world/object/ScriptText.h"
#include "world/template/OverTimeDistributionText.h"
#include "world/template/RandomDistributionText.h"

namespace quor::tal2::world {

namespace {

using PST = geom::ParticleSystemTemplate;

// A fixed value is a CRD_NONE distribution with the value in mParam1 and the other fields at zero
// and false. Each field is set because addDistribution() compares against this whole distribution.
RandomDistribution constant(float value) {
    RandomDistribution distribution;
    distribution.mType = CRD_NONE;
    distribution.mParam1 = value;
    distribution.mParam2 = 0.0f;
    distribution.mRandomSign = false;
    return distribution;
}

// A distribution's line when any of its fields differs from the constant.
void addDistribution(ScriptLines& lines, const char* name, const RandomDistribution& value, float defaultValue) {
    lines.addIf(!sameDistribution(value, constant(defaultValue)), name, value);
}

// A curve without keys is the default and gets no line.
void addCurve(ScriptLines& lines, const char* name, const OverTimeDistribution& curve) {
    lines.addIf(hasKeys(curve), name, curve);
}

// Fits only switches that are off by default, since an off switch leaves no line to say so.
void addSwitch(ScriptLines& lines, const char* name, bool on) { lines.addIf(on, name, "1"); }

}  // namespace

SpriteParticleNewTemplate::SpriteParticleNewTemplate() : mParticleSystemTemplate(new PST()) {
    updateFlags(TFPreCacheObject, 0);
}

IBase* SpriteParticleNewTemplate::create(unsigned int iid, IBase* outer) {
    return standardFactory<SpriteParticleNewTemplate>(iid, outer);
}

IObjectTemplate* SpriteParticleNewTemplate::queryImplementation(unsigned int templateClassId) {
    // Answers for its own class id and passes any other id to the base, so the template can still
    // be reached as what the base knows.
    return templateClassId == CID_SpriteParticleNewTemplate ? this
                                                            : ObjectTemplate::queryImplementation(templateClassId);
}

IObject* SpriteParticleNewTemplate::createObject() { return new SpriteParticleNew(this); }

// The base's lines come first, and if they fail nothing of the settings is written.
bool SpriteParticleNewTemplate::makeScript(io::IStream* stream) {
    if (!ObjectTemplate::makeScript(stream))
        return false;
    const PST& s = *mParticleSystemTemplate;
    const rend::SpriteStateData& sprite = *mParticleSystemTemplate->getSpriteState();
    // A built template draws its time to live at its build: the line follows the lines that build it on
    // reload (texture, blend modes, UV rotation), so the range it holds now is the one that reloads.
    const bool built = s.isBuilt();
    ScriptLines lines;
    addSwitch(lines, "hasCollisionPhysics", s.mHasCollisionPhysics);
    addSwitch(lines, "hasResponsePhysics", s.mHasResponsePhysics);
    if (!built)
        addDistribution(lines, "timeToLive", s.mTimeToLive, 10.0f);
    // The last argument has to match the value a fresh template starts with: a size of constant 1
    // is left out, so a reload relies on the new template already holding it.
    addDistribution(lines, "size", s.mSize, 1.0f);
    addDistribution(lines, "gravityModifier", s.mGravityModifier, 1.0f);
    addDistribution(lines, "drag", s.mDrag, 0.0f);
    addCurve(lines, "sizeOverTime", s.mSizeOverTime);
    addCurve(lines, "gravityModifierOverTime", s.mGravityModifierOverTime);
    addCurve(lines, "dragOverTime", s.mDragOverTime);
    // The switch in force at the load and the switch now may differ, so up to two useMipMaps lines
    // surround the texture. A texture loaded without mip maps while the switch is now on gives
    // useMipMaps 0, the texture, then useMipMaps 1. One loaded with them and still on gives the
    // texture line alone, since a fresh template starts with the switch on.
    if (!s.getTexture().empty()) {
        lines.addIf(!mTextureHasMipMaps, "useMipMaps", "0");
        lines.add("texture", s.getTexture());
        lines.addIf(mTextureHasMipMaps != mUseMipMaps, "useMipMaps", mUseMipMaps ? "1" : "0");
    } else {
        // With no texture to load, only the switch's present value matters.
        lines.addIf(!mUseMipMaps, "useMipMaps", "0");
    }
    addSwitch(lines, "turnsInMovingDirection", s.mTurnsInMovingDirection);
    // Written whatever its value, as is colorRGBAOverTime below; neither is compared with a
    // default.
    lines.add("initRotation", s.mInitRotation);
    addSwitch(lines, "useUVRotation", s.getUseUVRotation());
    addDistribution(lines, "XYSizeRatio", s.mXYSizeRatio, 1.0f);
    // For a built template this line is written even when the mode is still BMSourceAlpha. Setting
    // a blend mode builds the template on reload, so at least one building line is sure to stand
    // before timeToLive.
    lines.addIf(built || sprite.mSrcBlend != rend::BMSourceAlpha, "srcBlendMode",
        rend::blendModeName(sprite.mSrcBlend));
    lines.addIf(sprite.mDestBlend != rend::BMInvSourceAlpha, "destBlendMode", rend::blendModeName(sprite.mDestBlend));
    // Exactly one of the two timeToLive places can write the line: the early one for an unbuilt
    // template, this one for a built template. Moved above the building lines, a built template's
    // range would be drawn anew on reload.
    if (built)
        addDistribution(lines, "timeToLive", s.mTimeToLive, 10.0f);
    addDistribution(lines, "rotationSpeed", s.mRotationSpeed, 1.0f);
    addCurve(lines, "XYSizeRatioOverTime", s.mXYSizeRatioOverTime);
    addCurve(lines, "rotationSpeedOverTime", s.mRotationSpeedOverTime);
    lines.add("colorRGBAOverTime", s.mColorRGBAOverTime);
    addDistribution(lines, "alphaTestRef", s.mAlphaTestRef, 0.0f);
    addCurve(lines, "alphaTestRefOverTime", s.mAlphaTestRefOverTime);
    addSwitch(lines, "hasStaticColor", s.mHasStaticColor);
    // Laid-out frames a command set; a self-animating texture brings its own count.
    lines.addIf(s.hasFrameGrid() && s.getNumAnimationFrames() != 0, "numAnimationFrames", s.getNumAnimationFrames());
    addDistribution(lines, "initAnimationFrame", s.mInitAnimationFrame, 1.0f);
    addDistribution(lines, "animationSpeed", s.mAnimationSpeed, 1.0f);
    addCurve(lines, "animationSpeedOverTime", s.mAnimationSpeedOverTime);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
