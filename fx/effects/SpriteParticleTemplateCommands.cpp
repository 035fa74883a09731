/*
 * Builds the console table for sprite particle templates. Each command finds the active template
 * when it runs and then takes one of three paths: straight to a field of the particle system
 * template, through that template's own getter and setter, or through the sprite template itself
 * for mip maps and texture loads. Which path a row takes decides whether a command only stores a
 * value or also has further effects.
 */
#include "fx/effects/EffectCommandSlots.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "rend/api/BlendModeText.h"
#include "world/template/ActiveTemplate.h"
#include "world/template/OverTimeDistributionText.h"
#include "world/template/RandomDistributionText.h"
#include "world/template/SettingRows.h"

#include <string>

namespace quor::tal2::world {

namespace {

using PST = geom::ParticleSystemTemplate;
using T = SpriteParticleNewTemplate;

// Looked up anew on every call, because the table outlives any one choice of active template.
T* active() { return activeTemplateOf<T, CID_SpriteParticleNewTemplate>(); }
// Dereferences active() without a test, so it may run only while a sprite particle template is
// active. Every row that uses either helper is wrapped by onSprite() for that reason.
PST* settings() { return active()->particleSystemTemplate(); }

console::ConsoleRow onSprite(const console::ConsoleRow& row) { return onActive<T, CID_SpriteParticleNewTemplate>(row); }

// A setting the particle system template keeps as a field.
template <auto Field>
console::ConsoleRow fieldRow(const char* name) {
    // Field is a template argument, so the lambdas need no captures. The value is assigned with no
    // further work, so a setting whose change must build or refresh something belongs in
    // setterRow() instead.
    return onSprite(console::property(
        name, [] { return settings()->*Field; }, [](const ValueOf<Field>& value) { settings()->*Field = value; }));
}

// A setting behind the particle system template's own getter and setter (they build it first).
template <class V, V (*Get)(PST&), void (PST::*Set)(V)>
console::ConsoleRow setterRow(const char* name) {
    // Get is a plain function taking the template by reference and Set a member function, so both
    // can be template arguments and the lambdas again capture nothing. V has to be exactly the
    // setter's parameter type.
    return onSprite(console::property(
        name, [] { return Get(*settings()); }, [](const V& value) { (settings()->*Set)(value); }));
}

// These four adapt the getters to the signature that setterRow() takes; the blend modes have to be
// fetched from inside the sprite state.
rend::BlendMode srcBlend(PST& s) { return s.getSpriteState()->mSrcBlend; }
rend::BlendMode destBlend(PST& s) { return s.getSpriteState()->mDestBlend; }
bool uvRotation(PST& s) { return s.getUseUVRotation(); }
int animationFrames(PST& s) { return s.getNumAnimationFrames(); }

std::vector<console::ConsoleRow> spriteRows() {
    using namespace console;
    // useMipMaps and texture go through active() and not settings(), because the switch and the
    // load that obeys it belong to the sprite template. A script therefore has to give useMipMaps
    // before the texture it is meant for: "useMipMaps 0" after a texture command leaves that
    // texture as it was loaded.
    return {
        SetConsoleClassDefaults("ObjectTemplate", 2),
        fieldRow<&PST::mHasCollisionPhysics>("hasCollisionPhysics"),
        fieldRow<&PST::mHasResponsePhysics>("hasResponsePhysics"),
        onSprite(property(
            "useMipMaps", [] { return active()->getUseMipMaps(); }, [](bool on) { active()->setUseMipMaps(on); })),
        fieldRow<&PST::mTurnsInMovingDirection>("turnsInMovingDirection"),
        setterRow<bool, uvRotation, &PST::setUseUVRotation>("useUVRotation"),
        fieldRow<&PST::mHasStaticColor>("hasStaticColor"),
        fieldRow<&PST::mTimeToLive>("timeToLive"),
        fieldRow<&PST::mSize>("size"),
        fieldRow<&PST::mGravityModifier>("gravityModifier"),
        fieldRow<&PST::mDrag>("drag"),
        fieldRow<&PST::mInitRotation>("initRotation"),
        fieldRow<&PST::mInitAnimationFrame>("initAnimationFrame"),
        fieldRow<&PST::mAnimationSpeed>("animationSpeed"),
        fieldRow<&PST::mXYSizeRatio>("XYSizeRatio"),
        fieldRow<&PST::mRotationSpeed>("rotationSpeed"),
        fieldRow<&PST::mAlphaTestRef>("alphaTestRef"),
        fieldRow<&PST::mSizeOverTime>("sizeOverTime"),
        fieldRow<&PST::mGravityModifierOverTime>("gravityModifierOverTime"),
        fieldRow<&PST::mDragOverTime>("dragOverTime"),
        fieldRow<&PST::mAnimationSpeedOverTime>("animationSpeedOverTime"),
        fieldRow<&PST::mXYSizeRatioOverTime>("XYSizeRatioOverTime"),
        fieldRow<&PST::mRotationSpeedOverTime>("rotationSpeedOverTime"),
        fieldRow<&PST::mAlphaTestRefOverTime>("alphaTestRefOverTime"),
        onSprite(property(
            "texture", [] { return settings()->getTexture(); },
            [](const std::string& name) { active()->setTexture(name); })),
        setterRow<rend::BlendMode, srcBlend, &PST::setSrcBlendMode>("srcBlendMode"),
        setterRow<rend::BlendMode, destBlend, &PST::setDestBlendMode>("destBlendMode"),
        setterRow<int, animationFrames, &PST::setNumAnimationFrames>("numAnimationFrames"),
        fieldRow<&PST::mColorRGBAOverTime>("colorRGBAOverTime"),
    };
}

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

const ConsoleTable& spriteParticleTemplateCommands() {
    using namespace world;
    // Built once, on the first call; the rows hold no template, so the same table serves whichever
    // one is active.
    static const ConsoleTable table(spriteRows());
    return table;
}

}  // namespace quor::tal2::fx
