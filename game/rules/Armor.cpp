/*
 * Turns changes of hit points into damage states. Setting, damaging and healing each work out a
 * new value and hand it to one shared step, which compares it with the stored one, tells the
 * object and, on destruction, sets off the explosion; only then is the value stored. Damage and
 * healing count only where a game server runs, while setting works anywhere. The hitter has to be
 * recorded before the damage, since destruction reads it. Armours come from a shared pool that
 * must be opened before the first is made.
 */
#include "game/rules/Armor.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "game/api/IMenuWorld.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "geom/api/ITerrain.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ILodObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierView.h"
#include "world/object/ObjectSearch.h"
#include "world/services/LodSelectors.h"

namespace quor::tal2::world {

namespace {

constexpr int kArmorsPerBlockArray = 128;

enum : int { kMessageIntact = 19, kMessageCriticallyDamaged = 20, kMessageDestroyed = 21 };

// A tiny remainder such as 0.0005, or a negative one, becomes exactly 0.
float zeroWhenDead(float hitPoints) { return hitPoints <= Armor::kDead ? 0.0f : hitPoints; }

}  // namespace

IMemoryPool* Armor::m_armorMemoryPool = nullptr;

Armor::Armor() { debugError() << "Not in use any more!"; }

Armor::Armor(const DamageEffectMap& effects) : mDamageEffects(&effects) {}

// Being noexcept, a null from here makes the new expression skip the constructor and yield null,
// which is why create tests its result.
void* Armor::operator new(std::size_t size) noexcept {
    if (!m_armorMemoryPool || size > sizeof(Armor)) {
        debugError() << "mem err";
        return nullptr;
    }
    return m_armorMemoryPool->alloc(size);
}

void Armor::operator delete(void* p) noexcept {
    if (p && m_armorMemoryPool)
        m_armorMemoryPool->free(p);
    else if (p)
        debugError() << "mem err";
}

// Call this with no armour alive: one from the earlier pool would later be given back to the new
// one.
bool Armor::initMemory() {
    closeMemory();
    m_armorMemoryPool = createMemoryPool(int(sizeof(Armor)), int(sizeof(Armor)) * kArmorsPerBlockArray, false, 0);
    return m_armorMemoryPool != nullptr;
}

void Armor::closeMemory() { safeRelease(m_armorMemoryPool); }

IBase* Armor::create(unsigned int iid, IBase* outer) {
    if (outer)
        return nullptr;
    Armor* armor = new Armor();
    if (!armor)
        return nullptr;
    IBase* answer = armor->queryInterface(iid);
    // The caller's reference is added before the first one is released, so the armour survives; if
    // the interface is not found, that release ends it.
    if (answer)
        answer->addRef();
    armor->release();
    return answer;
}

IArmor* Armor::createWithEffects(const DamageEffectMap& effects) { return new Armor(effects); }

// Lowering the maximum leaves the current hit points as they are, even when they are above it.
void Armor::setMaxHitPoints(float hitPoints) { mMaxHitPoints = hitPoints > 128.0f ? 128.0f : hitPoints; }

void Armor::setHitPoints(float hitPoints) {
    if (mDestroyed && !mSettings.canBeRepairedAndDestroyed)
        return;
    hitPoints = zeroWhenDead(hitPoints);
    // Anything that asks for the hit points while the messages go out still gets the old value.
    status(hitPoints);
    mHitPoints = hitPoints;
    // A value above the maximum raises the maximum instead of being cut to it.
    if (hitPoints > mMaxHitPoints)
        mMaxHitPoints = hitPoints;
}

void Armor::damage(float amount) {
    // Clients take their hit points from the server's replication.
    if (mDestroyed || !gw::getGameServer())
        return;
    const float hitPoints = zeroWhenDead(mHitPoints - amount);
    status(hitPoints);
    mHitPoints = hitPoints;
}

void Armor::heal(float amount) {
    if ((mDestroyed && !mSettings.canBeRepairedAndDestroyed) || !gw::getGameServer())
        return;
    float hitPoints = mHitPoints + amount;
    if (hitPoints > mMaxHitPoints)
        hitPoints = mMaxHitPoints;
    status(hitPoints);
    mHitPoints = hitPoints;
}

void Armor::setHpLostWhileCriticalDamage(float value) {
    if (!mDestroyed)
        mSettings.hpLostWhileCriticalDamage = value;
}

void Armor::setLastHitMaterialIndex(int material) {
    if (mDestroyed)
        return;
    mLastHitMaterialIndex = material;
    // Materials from 16 up leave the last ground material as it was.
    if (material < 16)
        mLastGroundHitMaterialIndex = material;
    if (material != 1)
        return;
    // Water: a soldier only touches it while swimming.
    if (isSoldier()) {
        ISoldierView* soldier = getSoldierView(mObject);
        mWaterContact = soldier && soldier->isSwimming();
    } else {
        mWaterContact = true;
    }
}

void Armor::setLastHitPlayer(int playerId) {
    // An unknown hitter does not wipe out the known one, and after destruction the hitter stays
    // fixed.
    if (playerId == -1 || mDestroyed)
        return;
    mLastHitPlayer = playerId;
    mLastHitTimer = 2.0f;
}

bool Armor::isSoldier() const {
    return mObject && mObject->getTemplate() && mObject->getTemplate()->getClassID() == CID_GWSoldierTemplate;
}

void Armor::useDestroyedLod(bool use) {
    ICompositeObject* root = getCompositeObject(mObject);
    ICompositeObject* found =
        root ? findFirstChildOfCID(root, CID_LodObjectTemplate, CID_PlayerControlObjectTemplate) : nullptr;
    auto* lod = found ? static_cast<ILodObject*>(found->queryInterface(IID_ILodObject)) : nullptr;
    ILodSelector* selector = lod ? lod->getLodSelector() : nullptr;
    // The class id is checked first because the cast itself checks nothing; other kinds of
    // selector are left alone.
    if (selector && selector->getClassID() == CID_DistCompareLodSelector2)
        static_cast<DistCompareLodSelector2Impl*>(selector)->setUseDestroyedLod(use);
}

void Armor::explode() {
    if (mSettings.explosionDamage <= kDead || !gw::game)
        return;
    gw::game->handleExplosion(mObject->getAbsolutePosition(), mSettings.explosionRadius, mSettings.explosionMaterial,
        mSettings.explosionDamage, mLastHitPlayer, nullptr, -1, -1, mSettings.explosionForce, mObject, 1.0f,
        mLastHitCanTK, false);
}

// With critical damage at 3, going from 10 to 5 sends nothing, 5 to 2 sends 20, 2 to 0 sends 21
// and 0 to 10 sends 19. The sending flag is up throughout, so every way out has to lower it.
void Armor::status(float newHitPoints) {
    mSendingMessage = true;
    const float old = mHitPoints;
    if (newHitPoints < old && mObject) {
        IObject* control = getPlayerControlObject(mObject);
        auto* pco =
            control ? static_cast<IPlayerControlObject*>(control->queryInterface(IID_IPlayerControlObject)) : nullptr;
        IPlayer* occupant = pco ? pco->getOccupingPlayer() : nullptr;
        if (occupant && gw::menuWorld())
            gw::menuWorld()->playerLostHp(occupant->getId());
    }
    // Without an object there is nobody to tell, so the damage states stay as they are though the
    // caller still stores the new value.
    if (!mObject) {
        mSendingMessage = false;
        return;
    }
    const auto send = [this](int message) { mObject->handleMessage(TemplateMessage(message), nullptr); };
    if (newHitPoints <= kDead) {
        // Set before the message and the explosion, so that damage either brings back to this
        // armour is ignored instead of destroying it again.
        mDestroyed = true;
        mCriticalDamaged = true;
        IPlayer* hitter = playerManager ? playerManager->getPlayerFromId(mLastHitPlayer) : nullptr;
        gw::IGWPlayer* gamePlayer = gw::getGWPlayer(hitter);
        if (gamePlayer && !isSoldier() && mObject->getTemplate())
            gamePlayer->addVehicleDestroyed(mObject->getTemplate()->getId());
        useDestroyedLod(true);
        send(kMessageDestroyed);
        explode();
    } else if ((old > mSettings.criticalDamage || old <= kDead) && newHitPoints <= mSettings.criticalDamage) {
        // Coming back from destroyed, the object must stop showing its destroyed model.
        if (old <= kDead)
            useDestroyedLod(false);
        send(kMessageCriticallyDamaged);
        mDestroyed = false;
        mCriticalDamaged = true;
        mFinalEffectShown = false;
    } else if ((old <= mSettings.criticalDamage || old <= kDead) && newHitPoints > mSettings.criticalDamage) {
        if (old < kDead)
            useDestroyedLod(false);
        send(kMessageIntact);
        mDestroyed = false;
        mCriticalDamaged = false;
        mFinalEffectShown = false;
    }
    mSendingMessage = false;
}

}  // namespace quor::tal2::world
