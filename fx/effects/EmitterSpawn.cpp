/*
 * Turns one due emission into a child object or one more sprite. spawnChild draws speed, position
 * and turn along the axes of the working matrix. An emitter that already holds a sprite particle
 * object then only feeds it; otherwise a child is made, by the host for a spawn effect and from
 * the child template for the rest, and given its speeds. The matrix belongs to the caller, so what
 * is written into it is still there for the next child.
 */
#include "fx/effects/EmitterSpawn.h"

#include "core/Debug.h"
#include "fx/api/EffectTemplateIds.h"
#include "fx/api/FxHost.h"
#include "fx/effects/EffectMessages.h"
#include "fx/effects/Emitter.h"
#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/Particle.h"
#include "fx/effects/SpriteParticleNew.h"
#include "fx/effects/SpriteParticleNewTemplate.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kDegreesPerRadian = 57.2957763671875f;
constexpr float kAboveWater = 0.2f;
constexpr unsigned int kSpriteObjectFlags = OFIsVisible | OFIsInGrid | OFHasUpdate | OFHasVisualUpdate;
constexpr unsigned int kSimplePhysics = 0x4000000;

Vec3 alongAxes(const Mat4& w, float dof, float up, float right) {
    return w.at(2) * dof + w.at(1) * up + w.at(0) * right;
}

// The draws go into locals because C++ leaves the evaluation order of function arguments open;
// this fixes the order in which random numbers are used: forward, up, right.
Vec3 drawAlongAxes(const Mat4& w, const RandomDistribution& dof, const RandomDistribution& up,
    const RandomDistribution& right) {
    const float inDof = fx::drawFromRand(dof);
    const float inUp = fx::drawFromRand(up);
    const float inRight = fx::drawFromRand(right);
    return alongAxes(w, inDof, inUp, inRight);
}

// Up along the world's y axis, the forward axis kept as far as it can be; stops at the first zero vector.
void makeUpright(Mat4& w) {
    // A forward of (0, 0.6, 0.8) gives right (0.8, 0, 0), normalised to (1, 0, 0), then forward
    // (0, 0, 1) and up (0, 1, 0). The rows are written back only by finish, also on an early stop.
    Vec3 right(w.at(0));
    Vec3 up(0, 1, 0);
    Vec3 forward(w.at(2));
    const auto finish = [&] {
        w.at(0) = right;
        w.at(1) = up;
        w.at(2) = forward;
    };
    if (up.normalize() != 0 || forward.normalize() != 0)
        return finish();
    right.cross(up, forward);
    if (right.normalize() != 0)
        return finish();
    forward.cross(right, up);
    if (forward.normalize() != 0)
        return finish();
    up.cross(forward, right);
    up.normalize();
    finish();
}

// The rows turned about the forward axis by deg, in the sense in which roll turns them, by Rodrigues'
// formula: the same turn without a basis and two matrix products for every child.
void turnAboutForward(Mat4& w, float deg) {
    Vec3 axis(w.at(2));
    if (deg == 0.0f || axis.normalize() != 0)
        return;
    const float radians = deg / kDegreesPerRadian;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The forward row is the axis, so only right and up turn. With forward (0, 0, 1) and 90
    // degrees, right (1, 0, 0) becomes (0, 1, 0) and up (0, 1, 0) becomes (-1, 0, 0).
    for (int i = 0; i < 2; ++i) {
        const Vec3 v(w.at(i));
        Vec3 across;
        across.cross(axis, v);
        w.at(i) = v * c + across * s + axis * (axis.dot(v) * (1.0f - c));
    }
}

unsigned int templateClass(const IObject* object) {
    return object && object->getTemplate() ? object->getTemplate()->getClassID() : 0;
}

// The carrier's speed at a point, scaled, less the share of gravity of two simulation ticks.
void addCarrierSpeed(Vec3& v, IPhysicsNode& carrier, const Pos3& at, float scale) {
    // Only the carrier's speed is scaled, not the gravity term: at a simulation rate of 40 that is
    // 2 / 40 = 0.05 of gravity, whatever the scale.
    v += carrier.getTangentSpeed(at) * scale;
    const float gravity = basicPhysicsSystem ? basicPhysicsSystem->getGravity() : 0.0f;
    const float rate = fx::fxHost ? fx::fxHost->getSimulationRate() : fx::kDefaultSimulationRate;
    v.y -= 2.0f / rate * gravity;
}

// A spawn effect is made on every machine by the game server.
IObject* spawnEffect(IObjectTemplate* childTemplate, const Pos3& p, const Mat4& w) {
    return fx::fxHost ? fx::fxHost->spawnEffect(childTemplate, p, fx::spawnEffectAngles(w)) : nullptr;
}

IObject* makeChild(IObjectTemplate* childTemplate, const Mat4& w) {
    IObject* child = childTemplate->createObject();
    if (!child)
        return nullptr;
    child->setAbsoluteTransformation(w);
    child->init();
    return child;
}

void setFirstPersonFov(IObject& child, float fov) {
    IGeometry* geometry = child.getGeometry();
    auto* view =
        geometry ? static_cast<geom::IViewModifier*>(geometry->queryInterface(geom::IID_IViewModifier)) : nullptr;
    if (view)
        view->setFieldOfView(fov);
}

// The child joins the emitter's tree, turned about its own forward axis by the start rotation.
void attach(Emitter& emitter, IObject& child, float rotation) {
    ICompositeObject* composite = getCompositeObject(child.queryInterface(IID_IObject));
    if (!child.queryInterface(IID_IObject) || templateClass(&child) == CID_SpriteParticleNewTemplate)
        return;
    if (composite)
        emitter.addChild(composite);
    if (!child.getParent())
        debugError() << "Emitter add child on non composite object";
    // Read only after the child has joined, since a relative transformation depends on the parent.
    Mat4 relative = child.getRelativeTransformation();
    roll(relative, rotation);
    child.setRelativeTransformation(relative);
}

void feedSprite(SpriteParticleNew& sprites, Emitter& emitter, const fx::EmitterSettings& s, IObject* root,
    IPhysicsNode* carrier, const Vec3& p, Vec3 v) {
    sprites.updateFlags(kSpriteObjectFlags, 0);
    if (s.addEmitterSpeed && carrier)
        addCarrierSpeed(v, *carrier, emitter.getAbsolutePosition(), s.emitterSpeedScale);
    const auto* spriteTemplate = static_cast<const SpriteParticleNewTemplate*>(sprites.getTemplate());
    const bool staticColor = spriteTemplate && spriteTemplate->particleSystemTemplate() &&
                             spriteTemplate->particleSystemTemplate()->mHasStaticColor;
    // The damage is looked up only when the sprites have a static colour and the emitter sets
    // hasOverDamage; otherwise the sprite is added with 0.
    if (!staticColor || !s.hasOverDamage) {
        sprites.addParticle(p, v, 0.0f);
        return;
    }
    // The colour of the carrier's damage; a carrier without armour shows none.
    if (const std::optional<float> damage = root && fx::fxHost ? fx::fxHost->getDamage(root) : std::nullopt)
        sprites.addParticle(p, v, *damage);
}

void giveSpeeds(IObject& child, IPhysicsNode& node, const fx::EmitterSettings& s, IPhysicsNode* carrier, const Mat4& w,
    Vec3 v) {
    if (s.addEmitterSpeed && carrier)
        addCarrierSpeed(v, *carrier, node.getAbsolutePosition(), s.emitterSpeedScale);
    node.setPositionalSpeed(v);
    // Such a child keeps its linear speed but gets no spin, and no random numbers are drawn for
    // one.
    if (child.getFlags() & kSimplePhysics)
        return;
    Vec3 spin = drawAlongAxes(w, s.rotationalSpeedInDof, s.rotationalSpeedInUp, s.rotationalSpeedInRight);
    if (s.addEmitterSpeed && carrier)
        spin += carrier->getRotationalSpeed() * s.emitterSpeedScale;
    node.setRotationalSpeed(spin);
}

}  // namespace

}  // namespace quor::tal2::world

namespace quor::tal2::fx {

void spawnChild(world::Emitter& emitter, Mat4& w, const Vec3& lastPosition, const Vec3& movement, float timeOffset,
    float timeStep) {
    using namespace world;
    const EmitterSettings& s = static_cast<const EmitterTemplate*>(emitter.getTemplate())->emitterSettings();
    IObjectTemplate* childTemplate = emitter.getChildTemplate();
    if (!childTemplate)
        return;
    // Drawn before this child's own turn, so that turn does not bend its path. The carrier's speed
    // is added later, in feedSprite or giveSpeeds, and has no part in the position below.
    const Vec3 v = drawAlongAxes(w, s.positionalSpeedInDof, s.positionalSpeedInUp, s.positionalSpeedInRight);
    // A step of no time puts every child where the emitter was.
    const Vec3 path = timeStep != 0.0f ? movement * (timeOffset / timeStep) : Vec3(0, 0, 0);
    // With movement (0, 0, 2), a step of 0.04 and an offset of 0.01, path is a quarter of the
    // movement, 0.5 along z. The drawn offset and 0.01 seconds of flight at the drawn speed come
    // on top.
    Vec3 p = lastPosition + path +
             drawAlongAxes(w, s.relativePositionInDof, s.relativePositionInUp, s.relativePositionInRight) +
             v * timeOffset;
    const float r = drawFromRand(s.startRotation);
    // The turns add up within an update: with a constant start rotation of 10 degrees the first
    // child is turned by 10, the second by 20. With addChild the matrix stays unturned and attach
    // applies the rotation to the child alone.
    if (!s.addChild) {
        turnAboutForward(w, r);
        // Once a sprite particle object is held, the matrix is no longer set upright, but the
        // height is still replaced for each sprite: water at 12 puts it at 12.2.
        if (s.moveToWaterSurface) {
            if (!emitter.getSpriteParticleObject())
                makeUpright(w);
            if (geom::terrainBase)
                p.y = geom::terrainBase->getWaterLevel(0.0f, 0.0f) + kAboveWater;
        }
    }
    w.at(3) = p;

    // While the emitter holds a sprite particle object no further child is made, so the field of
    // view and attaching below apply only when a child is created.
    IObject* child = emitter.getSpriteParticleObject();
    if (!child) {
        child = s.isSpawnEffect ? spawnEffect(childTemplate, Pos3(p), w) : makeChild(childTemplate, w);
        if (!child)
            return;
        if (emitter.getFirstPersonFov() != -1.0f)
            setFirstPersonFov(*child, emitter.getFirstPersonFov());
        if (s.addChild)
            attach(emitter, *child, r);
        // Holding the object here lets the emission that created it also feed it its first sprite
        // below.
        if (templateClass(child) == CID_SpriteParticleNewTemplate)
            emitter.setSpriteParticleObject(dynamic_cast<SpriteParticleNew*>(child));
    }

    IObject* root = getRootParent(static_cast<IObject*>(&emitter));
    IPhysicsNode* carrier = root ? root->getPhysicsNode() : nullptr;
    if (SpriteParticleNew* sprites = emitter.getSpriteParticleObject()) {
        feedSprite(*sprites, emitter, s, root, carrier, p, v);
        return;
    }
    if (IPhysicsNode* node = child->getPhysicsNode(); node && !s.noPhysics)
        giveSpeeds(*child, *node, s, carrier, w, v);
    // The start message comes last, when the child already has its place and speeds.
    const unsigned int childClass = templateClass(child);
    if (childClass != CID_SpriteParticleNewTemplate && childClass != CID_ParticleTemplate)
        child->handleMessage(kMessageStart, nullptr);
}

Vec3 spawnEffectAngles(const Mat4& w) {
    const Vec3 right(w.at(0));
    const Vec3 up(w.at(1));
    const Vec3 forward(w.at(2));
    Vec3 horizontal;
    // For right (1, 0, 0) and forward (0, 0, 1) this gives (-1, 0, 0), opposite to right. The
    // angle between them is 180 degrees, so 180 minus it yields a roll of 0.
    horizontal.cross(forward, Vec3(0, 1, 0));
    horizontal.normalize();
    float roll = 180.0f - std::acos(std::clamp(right.dot(horizontal), -1.0f, 1.0f)) * world::kDegreesPerRadian;
    if (right.y < 0.0f)
        roll = -roll;
    const float pitch = -std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * world::kDegreesPerRadian;
    // From 0.95 on, about 72 degrees of pitch, little of forward is left on the ground to take a
    // heading from. The negated test also counts a NaN as vertical.
    const bool vertical = !(std::fabs(forward.y) < 0.95f);
    Vec3 ground = vertical ? Vec3(up.x, 0, up.z) : Vec3(forward.x, 0, forward.z);
    ground.normalize();
    float yaw = std::acos(std::clamp(ground.z, -1.0f, 1.0f)) * world::kDegreesPerRadian;
    // When forward points up, the up axis leans backwards, so the heading is turned round: up (0,
    // 0, -1) gives 180 + 180 = 360, which the wrap below brings to 0.
    if (vertical && pitch < 0.0f)
        yaw += 180.0f;
    // acos gives only 0 to 180, so the sign of x picks the side: ground (-1, 0, 0) gives 90, then
    // 270, and -90 after the wrap.
    if (ground.x < 0.0f)
        yaw = 360.0f - yaw;
    if (yaw > 180.0f)
        yaw -= 360.0f;
    if (yaw < -180.0f)
        yaw += 360.0f;
    return Vec3(yaw, pitch, roll);
}

}  // namespace quor::tal2::fx
