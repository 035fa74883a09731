/*
 * Measures the physical, unit and armament plug-in templates from a live world object. The
 * physical one takes health, mass and size, the unit one the ammunition and best battle strengths
 * of the object's weapons, and the armament one writes into the weapons' own templates. Weapons
 * are found through a player-control object; measureWeapons also descends into the object's
 * children, while the unit looks only at the object it is given.
 */
#include "game/ai/templates/AITemplatePlugIns.h"

#include "core/Debug.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/FirstGeometry.h"
#include "game/api/IArmor.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObject.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/firearms/FireArmsBundle.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/projectile/ProjectileTemplate.h"

#include <algorithm>

namespace quor::gw::ai {

using namespace quor::tal2::world;

namespace {

// The 6 here and the 2 below size the tables when no settings are loaded. They are read as a unit
// template is constructed, so settings that arrive later do not change the size of its tables.
int battleStrengthCount() { return aiSettings ? aiSettings->getNBattleStrengths() : 6; }
int strategicStrengthCount() { return aiSettings ? aiSettings->getNStrategicStrengths() : 2; }

quor::tal2::Vec3 extents(const quor::tal2::LocalBoundingBox& box) { return box.getMax() - box.getMin(); }

// The weapon objects of a player-control object; none for any other object.
const std::vector<IObject*>* weaponsOf(IObject* object) {
    auto* controlled =
        object ? static_cast<IPlayerControlObject*>(object->queryInterface(IID_IPlayerControlObject)) : nullptr;
    // Null means no player-control object, which callers treat differently from an empty list.
    return controlled ? &controlled->getWeapons() : nullptr;
}

Weapon* botWeaponOf(IObject* weaponObject) {
    quor::tal2::IBase* component = weaponObject ? weaponObject->queryComponent(IID_IWeapon, IID_IWeapon) : nullptr;
    // A weapon component of another class comes out as null, as does a missing one, so callers
    // need a single test.
    return dynamic_cast<Weapon*>(static_cast<IWeapon*>(component));
}

// The template of what the weapon fires: a firearm's own, a bundle's; none for other weapons.
IObjectTemplate* projectileTemplateOf(IObject* weaponObject) {
    // The static_cast holds only while the object behind the interface is a FireArms.
    if (IFireArms* fireArms = getFireArms(weaponObject))
        return static_cast<FireArms*>(fireArms)->getProjectileTemplate();
    if (auto* bundle = objectOfKind<FireArmsBundle>(weaponObject, CID_FireArmsBundleTemplate))
        return bundle->getProjectileTemplate();
    return nullptr;
}

// A sample projectile far above the level: its physics drag times the x-y face of its geometry's box.
float sampleDrag(ProjectileTemplate& projectileTemplate) {
    IObject* sample = projectileTemplate.createObject();
    if (!sample)
        return 0.0f;
    sample->setAbsolutePosition(quor::tal2::Pos3(0.0f, 20000000.0f, 0.0f));
    float drag = 0.0f;
    IPhysicsNode* node = sample->getPhysicsNode();
    quor::tal2::geom::IGeometry* geometry = firstGeometryOf(sample);
    if (node && geometry) {
        const quor::tal2::Vec3 size = extents(geometry->getBoundingBox());
        // A drag of 0.5 and a box face of 0.2 by 0.1 give 0.01. Without a physics node or a
        // geometry the result stays 0.
        drag = node->getDrag() * (size.x * size.y);
    }
    // The sample is a real world object, so it has to be destroyed on this path whether or not it
    // could be measured.
    sample->immediateDestroy();
    return drag;
}

void measureWeapons(IObject* object) {
    if (!object)
        return;
    if (const std::vector<IObject*>* weapons = weaponsOf(object)) {
        for (IObject* weaponObject : *weapons) {
            Weapon* weapon = botWeaponOf(weaponObject);
            // Weapons can share a template; one that already reports itself initialised is passed
            // over, which spares making another sample projectile.
            if (!weapon || weapon->getTemplate()->isInitialised())
                continue;
            IObjectTemplate* found = projectileTemplateOf(weaponObject);
            // The query confirms the class before the cast; a weapon that fires something else is
            // left unmeasured.
            auto* projectileTemplate =
                found ? static_cast<ProjectileTemplate*>(found->queryImplementation(CID_ProjectileTemplate)) : nullptr;
            if (!projectileTemplate)
                continue;
            weapon->getTemplate()->setProjectileRadius(static_cast<float>(projectileTemplate->getRadius()));
            weapon->getTemplate()->setDrag(sampleDrag(*projectileTemplate));
        }
    }
    // Goes through the whole tree, so weapons on a seat mounted below the object are measured as
    // well.
    for (IObject* child = object->getChild(); child; child = child->getSibling())
        measureWeapons(child);
}

}  // namespace

void AITemplatePhysical::initFromObject(IAIObject* aiObject) {
    IObject* object = aiObject ? aiObject->getObject() : nullptr;
    if (mInitialised || !object)
        return;
    auto* armor = static_cast<IArmor*>(object->queryComponent(IID_IArmor, IID_IArmor));
    // Health counts down to the critical damage, not to zero: 500 hit points with a critical
    // damage of 100 give 400.
    mHealth = armor ? armor->getHitPoints() - armor->getCriticalDamage() : 1000000.0f;
    if (IPhysicsNode* node = object->getPhysicsNode())
        mMass = node->getMass();
    // Without a physics node or a geometry, mass or volume and radius keep their earlier values,
    // and the template still counts as measured.
    if (quor::tal2::geom::IGeometry* geometry = firstGeometryOf(object)) {
        const quor::tal2::Vec3 size = extents(geometry->getBoundingBox());
        mVolume = size.x * size.y * size.z;
        mRadius = geometry->getRadius();
    }
    mInitialised = true;
}

AITemplateUnit::AITemplateUnit() : mBattle(battleStrengthCount()), mStrategic(strategicStrengthCount()) {}

namespace {

// Scripts name the entries by number; one past the table would write what the template does not own.
bool setUnitStrength(Strengths& table, const char* kind, int index, int value) {
    // The table's size is itself out of range: with 6 entries, index 6 is refused and the table
    // stays as it was.
    if (index < 0 || index >= table.size()) {
        quor::tal2::debugError() << "AITemplateUnit: no " << kind << " strength " << index << " (the table holds "
                                 << table.size() << ")";
        return false;
    }
    table.set(index, value);
    return true;
}

}  // namespace

bool AITemplateUnit::setBattleStrength(int index, int value) {
    return setUnitStrength(mBattle, "battle", index, value);
}

bool AITemplateUnit::setStrategicStrength(int index, int value) {
    return setUnitStrength(mStrategic, "strategic", index, value);
}

void AITemplateUnit::initFromObject(IObject* object) {
    // Measured once: a later object leaves the values of the first.
    if (mInitialised)
        return;
    mAmmo = 0;
    mBattle.clear();
    const std::vector<IObject*>* weapons = weaponsOf(object);
    if (!weapons)
        return;
    // Set only once a weapon list is found, so an object without player control leaves the
    // template open for a later one. An empty list counts as measured.
    mInitialised = true;
    for (IObject* weaponObject : *weapons) {
        Weapon* weapon = botWeaponOf(weaponObject);
        const int ammo = weapon ? weapon->getAmmo() : 0;
        // A null weapon was given 0 above, so this test also protects the use of weapon below.
        if (ammo == 0)
            continue;
        // A negative count adds nothing to the total, yet the weapon's strengths still count:
        // ammunition of 30, -1 and 0 gives 30, with strengths from the first two.
        if (ammo > 0)
            mAmmo += ammo;
        // Keeps the best value per entry, not the sum: strengths of 3 and 5 leave 5.
        for (int i = 0; i < mBattle.size(); ++i)
            mBattle.set(i, std::max(mBattle.get(i), weapon->getTemplate()->getStrength(i)));
    }
}

// Does not test mInitialised, so each call walks the tree again; the check on the weapon templates
// limits the repeated work.
void AITemplateArmament::initFromObject(IObject* object) {
    measureWeapons(object);
    mInitialised = true;
}

}  // namespace quor::gw::ai
