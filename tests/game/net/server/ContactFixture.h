#pragma once
// A round in play with what the server's contacts and explosions read: a material manager whose damage, damage
// modifiers and effect the test gives, the bots' collision handler, soldiers that have a pose and kit damping,
// armoured objects with their settings, physics nodes, and projectiles of one shell template.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/net/server/PlayingFixture.h"

#include "world/api/ISoldierBlast.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <type_traits>

namespace tarvos::test {

// A soldier (template class 38035) of the pose the test gives; it logs the blast animation.
class BlastSoldier : public Seat, public quor::tal2::world::ISoldierBlast {
public:
    using Seat::Seat;
    int getPose() override { return pose; }
    float getDamageDampingFromActiveKitParts() override { return kitDamping; }
    void triggerFallingAnimation() override { ++falls; }
    int pose = 0;
    float kitDamping = 1.0f;
    int falls = 0;
};

class ContactFixture : public PlayingFixture {
protected:
    ContactFixture() {
        setup.dedicated = true;
        quor::tal2::world::Projectile::initMemory();
        shell->settings().material = kShellMaterial;
    }

    // An object with an armour of the settings (material, angle and speed modifiers), found by its id.
    template <class O = Seat>
    O* target(const quor::tal2::Pos3& at, float angleMod = 1.0f, float speedMod = 1.0f) {
        auto* made = static_cast<O*>((std::is_same_v<O, BlastSoldier> ? soldierKind : kind)->createObject());
        made->setAbsolutePosition(at);
        objects.inGrid[made->mId] = made;
        armour(made, false);
        FakeArmor& armoured = *armours.back();
        armoured.init(made);
        armoured.setMaterial(kTargetMaterial);
        armoured.setAngleMod(angleMod);
        armoured.setSpeedMod(speedMod);
        armoured.setExplosionForceMod(1.0f);
        armoured.setExplosionForceMax(1.0e6f);
        return made;
    }
    BlastSoldier* soldier(const quor::tal2::Pos3& at, int pose) {
        BlastSoldier* made = target<BlastSoldier>(at);
        made->pose = pose;
        return made;
    }
    FakePhysicsNode* node(quor::tal2::world::IObject* object, const quor::tal2::Vec3& speed = {0, 0, 0}) {
        SmartPtr<FakePhysicsNode>& made = nodes.emplace_back(new FakePhysicsNode());
        made->positionalSpeed = speed;
        object->mPhysicsNode = quor::tal2::addRefed<quor::tal2::world::IPhysicsNode>(made.get());
        return made.get();
    }
    FakeArmor& armourOf(quor::tal2::world::IObject* object) {
        return *static_cast<FakeArmor*>(
            static_cast<quor::tal2::world::IArmor*>(object->queryComponent(quor::tal2::world::IID_IArmor, 
                quor::tal2::world::IID_IArmor)));
    }
    // The object manager deletes the projectiles with the other objects it registered.
    quor::tal2::world::Projectile* shot(int shooter = 3, int team = 1, unsigned int weapon = 77) {
        auto* made = shots.emplace_back(new quor::tal2::world::Projectile(shell.get()));
        made->mOwnerPlayerId = shooter;
        made->mOwnerTeam = team;
        made->mFiredByTemplateId = weapon;
        made->mFirePosition = {0.0f, 0.0f, -50.0f};
        return made;
    }

    static constexpr int kShellMaterial = 3;
    static constexpr int kTargetMaterial = 5;
    FakeMaterialManager materialTable{log};
    ScopedSlot<quor::tal2::world::IMaterialManager*> materialSlot{quor::tal2::world::materialManager, &materialTable};
    FakeAICollisionHandler bots;
    ScopedSlot<quor::gw::ai::IAICollisionHandler*> botsSlot{quor::gw::ai::aiCollisionHandler, &bots};
    quor::tal2::SmartPtr<quor::tal2::world::SimpleObjectTemplate> soldierKind{
        new TemplateOf<BlastSoldier, quor::tal2::world::CID_GWSoldierTemplate>("soldier")};
    quor::tal2::SmartPtr<quor::tal2::world::ProjectileTemplate> shell{new quor::tal2::world::ProjectileTemplate()};
    std::vector<quor::tal2::world::Projectile*> shots;
    std::deque<SmartPtr<FakePhysicsNode>> nodes;
};

}  // namespace tarvos::test
