/*
 * Assembles a world object from its template's settings and then runs its life through collisions,
 * armour messages and updates. The constructor attaches physics, armour, the bots' object and
 * sound; init must follow, since the bots' weapon and the sector registration wait for the
 * finished object. Hits go from handleCollision to the game, the armour reports its state through
 * handleMessage, and the flags set there let handleUpdate start the countdown that removes or
 * resets the object. Hits and messages look for armour up the parent chain, while updates use only
 * the object's own.
 */
#include "world/template/SimpleObject.h"

#include "core/Debug.h"
#include "game/api/IMenuWorld.h"
#include "game/api/IArmor.h"
#include "game/api/IGame.h"
#include "game/ai/api/AITemplates.h"
#include "game/ai/api/IAIMain.h"
#include "game/ai/api/IAIObject.h"
#include "geom/api/IGeometry.h"
#include "sound/api/ISoundEngine.h"
#include "world/api/IAuthority.h"
#include "world/api/ICameraObject.h"
#include "world/api/IDecalEmitter.h"
#include "world/api/ILodObject.h"
#include "world/api/INetworkable.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/IPortalManager.h"
#include "world/api/ISoundObject.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"
#include "world/object/ObjectSearch.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"
#include "world/template/ProgramSound.h"
#include "world/template/SimpleObjectTemplate.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

// Only this class is measured, not those derived from it. A new field that takes the size past
// kObjectBlockSize stops the build here.
static_assert(sizeof(SimpleObject) <= kObjectBlockSize, "a simple object must fit a block of the object pool");

// Both switches are shared by all simple objects. The first makes initSound return before it
// touches anything, so a sound object made earlier stays in place.
bool SimpleObject::m_disableSoundScript = false;
bool SimpleObject::m_reloadSoundScript = false;

namespace {

bool isAiLevel() { return gw::game && gw::game->getIsAiLevel(); }

const std::string& templateName(const IObject* object) {
    // Static because the function returns a reference, which must stay valid when there is no
    // object or template to name.
    static const std::string none;
    const IObjectTemplate* objectTemplate = object ? object->getTemplate() : nullptr;
    return objectTemplate ? objectTemplate->getName() : none;
}

// An unknown name, a missing manager or a failed creation leaves the object as it was.
// gainBotsWeapon passes over the names known to this manager, so one name never yields both
// components.
void gainBotsObject(IObject& object, const std::string& name) {
    using namespace gw::ai;
    if (AITemplate* aiTemplate = aiTemplateManager ? aiTemplateManager->getTemplate(name) : nullptr) {
        SmartPtr<IAIObject> aiObject(aiTemplate->createObject(0, &object));
        if (aiObject)
            object.setComponent(IID_IAIObject, aiObject);
    }
}

// Made from the whole object: while a firearm is still being built it is no firearm yet, and the weapon
// template makes bot weapons of firearms only.
void gainBotsWeapon(IObject& object, const std::string& name) {
    using namespace gw::ai;
    if (object.queryComponent(IID_IWeapon, IID_IWeapon) || (aiTemplateManager && aiTemplateManager->getTemplate(name)))
        return;
    WeaponTemplate* weaponTemplate = weaponTemplateManager ? weaponTemplateManager->getTemplate(name) : nullptr;
    if (!weaponTemplate)
        return;
    SmartPtr<IWeapon> weapon(weaponTemplate->createWeapon(true, &object));
    if (weapon)
        object.setComponent(IID_IWeapon, weapon);
}

}  // namespace

// The destroyed setting starts both damage flags as true, and handleUpdate then counts such an
// object down without any armour message.
SimpleObject::SimpleObject(const SimpleObjectTemplate* objectTemplate)
    : PlayerObject(objectTemplate), mMaterial(objectTemplate->settings().material),
      mIsDestroyed(objectTemplate->settings().destroyed), mIsCriticallyDamaged(objectTemplate->settings().destroyed),
      mTimeToLive(objectTemplate->settings().timeToLiveAfterDeath) {
    declarePlacedByCore<SimpleObject>();
    const SimpleObjectSettings& s = objectTemplate->settings();
    if (s.isBundable)
        objectTemplate->setPhysicsNodeComponent(this);
    else
        objectTemplate->setPhysicsComponent(this);
    // The setting is signed and the field is not, so a negative frequency would become a very
    // large number.
    mUpdateFrequency = static_cast<unsigned int>(s.physicsFrequency);
    if (s.hasCollisionPhysics)
        updateFlags(OFHasCollision, 0);
    objectTemplate->setResponsePhysicsComponent(this);
    if (s.hasDynamicShadow)
        updateFlags(OFHasDynamicShadow, 0);
    // The flag is set only once an emitter really exists, so mHasDecalEmitter can be false
    // although the template asks for one.
    if (s.hasDecalEmitter && decalManager) {
        SmartPtr<IDecalEmitter> emitter(decalManager->createEmitter());
        if (emitter) {
            setComponent(IID_IDecalEmitter, emitter);
            mHasDecalEmitter = true;
        }
    }
    if (!s.geometry.empty())
        setGeometry(this, s.geometry);
    // The countdown runs in handleUpdate, so an object that starts out destroyed needs the update
    // flag even if it has no armour.
    if (s.destroyed)
        updateFlags(OFHasUpdate, 0);
    if (s.hasArmor) {
        updateFlags(OFHasUpdate, 0);
        objectTemplate->setArmorComponent(this);
    }
    // Only the bots' object is made here; the weapon waits for init, when derived constructors
    // have run.
    if (isAiLevel() && gw::ai::aiMain && !s.aiTemplate.empty())
        gainBotsObject(*this, s.aiTemplate);
    initSound(objectTemplate);
    if (isAiLevel() && s.isPortalPassing && portalManager)
        portalManager->registerPortalPassingObject(this, s.portalPassingPosition);
}

// The template detaches its physics parts first, while mTemplate still holds it. The call to
// unregisterPortals is virtual, but inside a destructor it runs this class's version, so a derived
// class with its own version must call that from its own destructor.
SimpleObject::~SimpleObject() {
    if (const SimpleObjectTemplate* objectTemplate = getSimpleTemplate()) {
        objectTemplate->removeResponsePhysicsComponent(this);
        objectTemplate->removePhysicsNodeComponent(this);
    }
    setComponent(gw::ai::IID_IAIObject, nullptr);
    setComponent(gw::ai::IID_IWeapon, nullptr);
    deleteSoundObject();
    unregisterPortals();
}

// The cast is unchecked and relies on the constructor accepting nothing but a
// SimpleObjectTemplate. The result is null when mTemplate is empty.
const SimpleObjectTemplate* SimpleObject::getSimpleTemplate() const {
    return static_cast<const SimpleObjectTemplate*>(mTemplate.get());
}

void SimpleObject::init() {
    PlayerObject::init();
    if (!queryInterface(IID_IPlayerControlObject) && mAIObject)
        mAIObject->init();
    // Only root objects with at least one portal in their mesh become sectors; an object that has
    // a parent is not registered.
    if (isAiLevel() && !mParent && portalManager) {
        geom::IPortalMesh* portals = getPortalMesh(this);
        if (portals && portals->getPortalCount() != 0)
            portalManager->registerSectorObject(this);
    }
    const SimpleObjectTemplate* own = getSimpleTemplate();
    if (own && isAiLevel() && gw::ai::aiMain && !own->settings().aiTemplate.empty())
        gainBotsWeapon(*this, own->settings().aiTemplate);
    // Queried afresh instead of being handed over by gainBotsWeapon, so a weapon component set
    // elsewhere is initialised as well.
    if (auto* weapon = static_cast<gw::ai::IWeapon*>(queryComponent(gw::ai::IID_IWeapon, gw::ai::IID_IWeapon)))
        weapon->init();
}

IArmor* SimpleObject::ownArmor() { return static_cast<IArmor*>(queryComponent(IID_IArmor, IID_IArmor)); }

IArmor* SimpleObject::findArmor() {
    for (IObject* o = this; o; o = o->getParent()) {
        if (auto* armor = static_cast<IArmor*>(o->queryComponent(IID_IArmor, IID_IArmor)))
            return armor;
    }
    return nullptr;
}

// Steps the object's own armour, then the countdown after death. An ancestor's armour is left out
// on purpose of the lookup: with findArmor it would be stepped again through every child.
void SimpleObject::handleUpdate(float timeStep, unsigned int pass) {
    if (pass & 0x4)
        return;
    IArmor* armor = ownArmor();
    // A false result from the armour ends the update at once, before any member is read again.
    if (armor && !armor->update(timeStep))
        return;
    // Children count down only with armour of their own; their roots take them along otherwise.
    if ((mParent && !armor) || !mIsDestroyed || getSimpleTemplate()->settings().stayAsDestroyed)
        return;
    // The first update that finds the object destroyed only sets the flag, so its time step is not
    // taken off the time to live. Counting begins with the next update.
    if (!mDeathTimerStarted) {
        mDeathTimerStarted = true;
        return;
    }
    // Clients leave replicated objects to the server.
    if (!isAuthority() && mNetworkable)
        return;
    countDownAfterDeath(timeStep);
}

void SimpleObject::countDownAfterDeath(float timeStep) {
    const SimpleObjectSettings& s = getSimpleTemplate()->settings();
    // A time that is negative before the subtraction, for instance from a negative setting,
    // removes the object even when resetWhenRemoved is set.
    if (mTimeToLive < 0.0f) {
        if (gw::game)
            gw::game->destroyObject(this);
        // The object may not outlive destroyObject, so nothing of it may be used after that call.
        return;
    }
    mTimeToLive -= timeStep;
    if (mTimeToLive < 0.0f) {
        if (!s.resetWhenRemoved) {
            if (gw::game)
                gw::game->destroyObject(this);
            return;
        }
        // A reset needs armour on the object itself. The flags are written after the hit points,
        // so they end up cleared whatever the armour does while it is refilled.
        if (IArmor* armor = ownArmor()) {
            armor->setHitPoints(armor->getMaxHitPoints());
            mDeathTimerStarted = false;
            mTimeToLive = s.timeToLiveAfterDeath;
            mIsCriticallyDamaged = false;
            mIsDestroyed = false;
            // Whole again: shown in full, not as faded out at the end of the countdown.
            if (mFadeAlpha != 255)
                setFadeAlpha(1.0f);
        }
    }
    if (!s.fadeAtTimeToLiveAfterDeath)
        return;
    // The fade fills the last part of the countdown. With the defaults 10 and 8 the span is 2:
    // nothing changes until less than 2 seconds remain, and at 1.5 seconds f is 0.75. A zero span
    // is left out because it would divide by zero.
    const float span = s.timeToLiveAfterDeath - s.timeToStartFadeAfterDeath;
    if (span == 0.0f || !(mTimeToLive < span))
        return;
    const float f = mTimeToLive / span;
    if (f > 0.0f)
        setFadeAlpha(std::min(f, 1.0f));
}

// Expects f between 0 and 1, since the result must fit a byte: 0.75 gives 191.25, stored as 191.
// The selector value is changed around the whole lookup and set to 0 at the end, so an early
// return added in between would leave it at 1.
void SimpleObject::setFadeAlpha(float f) {
    DistCompareLodSelector2::m_comparisonLodSelectorValue = 1;
    ICompositeObject* lod =
        mChild ? internalFindFirstChildOfCID(mChild, CID_LodObjectTemplate, CID_PlayerControlObjectTemplate) : nullptr;
    IGeometry* geometry = nullptr;
    // The child of a level of detail object is faded in preference to the object's own geometry. A
    // child object without one is not faded, and mFadeAlpha then keeps its value.
    if (lod) {
        ICompositeObject* level = lod->getChild();
        geometry = level ? level->getGeometry() : nullptr;
    } else if (!mParent) {
        geometry = mGeometry;
    }
    if (geometry) {
        if (auto* mesh = static_cast<geom::IStandardMesh*>(geometry->queryInterface(geom::IID_IStandardMesh))) {
            const auto alpha = static_cast<unsigned char>(static_cast<int>(f * 255.0f));
            mesh->setAlpha(alpha);
            mFadeAlpha = alpha;
        }
    }
    DistCompareLodSelector2::m_comparisonLodSelectorValue = 0;
}

// Here material belongs to this object and otherMaterial to the one it met; a null other is the
// terrain. The result is false only when a held vehicle touches its spawner's own objects.
bool SimpleObject::handleCollision(IObject* other, const Vec3& speed, const Vec3& second, const Vec3& relativePosition,
    int material, int otherMaterial) {
    if (std::isnan(speed.x) || std::isnan(speed.y) || std::isnan(speed.z)) {
        Debug record(DebugType::Error);
        record << "speed:" << speed.x << "/" << speed.y << "/" << speed.z;
        if (other)
            record << " other:" << templateName(other);
        else
            record << " other: terrain";
        record << " me:" << templateName(this) << " relPos:" << relativePosition.x << "/" << relativePosition.y << "/"
               << relativePosition.z << " mat:" << otherMaterial;
    }
    // Handled before the armour lookup and the collision list, so neither can hold this damage
    // back. It is dealt only where an authority exists.
    if (otherMaterial == 99) {
        if (authority)
            authority->giveDamage(this, 1.0e10f, Pos3(0, 0, 0));
        return true;
    }
    if (material == 37 || otherMaterial == 37 || hasTemplateClass(other, CID_ProjectileTemplate))
        return true;

    ICompositeObject* root = getRootParent(this);
    IArmor* armor = findArmor();
    const bool projectile = hasTemplateClass(this, CID_ProjectileTemplate);
    // A projectile needs no armour to report its hit; other objects without armour on themselves
    // or an ancestor ignore the collision.
    if (!armor) {
        if (projectile && gw::game)
            gw::game->handleCollisionForProjectile(this, other, speed, second, relativePosition, material,
                otherMaterial);
        return true;
    }
    // A vehicle waiting on its spawner takes nothing from the spawner's own objects.
    auto* controlObject =
        root ? static_cast<IPlayerControlObject*>(root->queryInterface(IID_IPlayerControlObject)) : nullptr;
    if (controlObject && controlObject->getObjectSpawnerHolding() && objectManager) {
        IObject* spawner = objectManager->getObjectSpawner(controlObject->getObjectSpawnerId());
        auto* hold = dynamic_cast<IObjectSpawnerHold*>(spawner);
        if (hold && hold->getHoldObjectId() == static_cast<int>(root->mId)) {
            ICompositeObject* otherRoot = other ? getRootParent(getCompositeObject(other)) : nullptr;
            if (getRootParent(getCompositeObject(spawner)) == otherRoot)
                return false;
        }
    }
    armor->collision();
    armor->setLastHitMaterialIndex(otherMaterial);
    // An object already listed by the armour is not passed to the game again, so lasting contact
    // does not bring a new hit with each call. The two game calls differ in order: the general one
    // takes other and its material first, the projectile one takes this object first.
    if (!armor->isInColList(other)) {
        if (gw::game) {
            if (projectile)
                gw::game->handleCollisionForProjectile(this, other, speed, second, relativePosition, material,
                    otherMaterial);
            else
                gw::game->handleCollision(other, this, speed, second, relativePosition, otherMaterial, material);
        }
        armor->addColObject(other);
    }
    // Setting the flag now spares handleUpdate the update it would otherwise spend on starting the
    // timer.
    if (armor->isDestroyed())
        mDeathTimerStarted = true;
    armor->setLastCollisionHeight(getAbsolutePosition().y);
    return true;
}

void SimpleObject::handleMessage(TemplateMessage message, IPlayer*) {
    IArmor* armor = findArmor();
    // The damage flags change only while the armour found is itself sending, so the same message
    // number from another source leaves them alone.
    const bool fromArmor = armor && armor->isSendingMessage();
    switch (static_cast<int>(message)) {
    case kArmorMessageRepaired:
        if (fromArmor) {
            mIsCriticallyDamaged = false;
            mIsDestroyed = false;
        }
        break;
    case kArmorMessageCriticallyDamaged:
        if (fromArmor) {
            mIsCriticallyDamaged = true;
            mIsDestroyed = false;
        }
        break;
    case kArmorMessageDestroyed:
        // The bots' components go on this message whoever sent it, unlike the flags below.
        setComponent(gw::ai::IID_IWeapon, nullptr);
        setComponent(gw::ai::IID_IAIObject, nullptr);
        if (fromArmor) {
            mIsDestroyed = true;
            if (getSimpleTemplate()->settings().noCollisionAsDestroyed)
                updateFlags(0, OFHasCollision);
        }
        // Soldiers keep their voices.
        if (mSoundObject && !hasTemplateClass(this, CID_GWSoldierTemplate))
            deleteSoundObject();
        break;
    default:
        break;
    }
}

void SimpleObject::handleDamage(float amount) {
    IArmor* armor = findArmor();
    if (!armor)
        return;
    // An amount of -5 heals by 5, and 0 reaches heal as 0.
    if (amount > 0.0f)
        armor->damage(amount);
    else
        armor->heal(0.0f - amount);
}

bool SimpleObject::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_SimpleObjectNetworkable);
}

void SimpleObject::unregisterPortals() {
    if (!isAiLevel() || !portalManager)
        return;
    // The components show what was registered, so an object that never took part in portals makes
    // no call to the manager.
    if (queryComponent(IID_IPortalPassing, IID_IPortalPassing))
        portalManager->unRegisterPortalPassingObject(this);
    if (queryComponent(IID_ISector, IID_ISector))
        portalManager->unRegisterSectorObject(this);
}

void SimpleObject::deleteSoundObject() {
    delete mSoundObject;
    mSoundObject = nullptr;
}

void SimpleObject::initSound(const SimpleObjectTemplate* objectTemplate) {
    if (!programHasSound() || m_disableSoundScript || !objectTemplate)
        return;
    // The old sound object goes before the checks below, so an object whose scripts all failed to
    // parse ends with none.
    deleteSoundObject();
    if (gw::menuWorld() && gw::soundEngine && objectTemplate->getClassID() == CID_GWSoldierTemplate)
        gw::soundEngine->addRunTimeDirectory("Language",
            gw::menuWorld()->getSoundDirFromTeamSkin(objectTemplate->getName()));
    // The template's sound part is shared by its objects; reloading it changes no setting.
    SimpleSoundTemplate& sounds = const_cast<SimpleObjectTemplate*>(objectTemplate)->getSoundTemplate();
    if (m_reloadSoundScript)
        sounds.reloadSoundScript();
    // An empty list also counts as having no parsed script, and no sound object is made for it.
    const auto& scripts = sounds.getSoundScript();
    // Scripts that did not parse keep their places as null entries; they give no performance.
    if (std::none_of(scripts.begin(), scripts.end(), [](auto* parsed) { return parsed != nullptr; }))
        return;
    mSoundObject = ISoundObject::create();
    if (!mSoundObject)
        return;
    for (gw::IPerformanceTemplate* parsed : scripts) {
        if (parsed)
            mSoundObject->add(parsed);
    }
    mSoundObject->setObject(this);
    mSoundObject->play();
}

// The switch is raised just for this call and then put back, so a value set from outside survives.
// initSound leaves the new sound object playing, hence the stop.
void SimpleObject::reloadSoundScript() {
    const bool previous = m_reloadSoundScript;
    m_reloadSoundScript = true;
    initSound(getSimpleTemplate());
    m_reloadSoundScript = previous;
    if (mSoundObject)
        mSoundObject->stop();
}

bool SimpleObject::attachToListener() {
    const SimpleObjectTemplate* objectTemplate = getSimpleTemplate();
    if (!objectTemplate || !objectTemplate->getSoundTemplate().getAttachToListener())
        return false;
    IPlayer* local = playerManager ? playerManager->getLocalHumanPlayer() : nullptr;
    IObject* vehicle = local ? local->getVehicle() : nullptr;
    // Comparing the player control objects, not the objects themselves, lets a part of the vehicle
    // match as well as its root.
    if (!vehicle || getPlayerControlObject(vehicle) != getPlayerControlObject(this))
        return false;
    ICameraObject* camera = local->getCamera();
    if (!camera)
        return false;
    const int mode = camera->getViewMode();
    return mode == CVMInside || mode == 0;
}

}  // namespace quor::tal2::world
