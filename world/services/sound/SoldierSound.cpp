/*
 * Decides on each update whether a soldier's trigger is due to sound, and plays the matching
 * performance. Every timer advances first; triggerSound then tests the trigger against its timer
 * or the previous trigger and may turn it into a landing. A trigger that fires selects a
 * performance, and for steps and landings the last known surface selects the patch. The
 * frequencies and the material table are shared by all soldiers, while timers and ground state
 * belong to each one.
 */
#include "world/services/sound/SoldierSound.h"

#include "platform/mac/CRuntime.h"
#include "sound/api/IPerformance.h"
#include "world/api/ISoundObject.h"

namespace quor::tal2::world {

// These are intervals in the unit of timeStep, not rates: a larger value means fewer sounds. The
// random value is the most that can be added, so running steps come 0.37 to 0.395 apart.
float SoldierSound::m_standFrequency = 1.5f;
float SoldierSound::m_runFrequency = 0.37f;
float SoldierSound::m_randomRunFrequency = 0.025f;
float SoldierSound::m_walkFrequency = 0.66f;
float SoldierSound::m_randomWalkFrequency = 0.04f;
float SoldierSound::m_swimFrequency = 0.66f;
float SoldierSound::m_randomSwimFrequency = 0.025f;
float SoldierSound::m_crouchFrequency = 0.66f;
float SoldierSound::m_randomCrouchFrequency = 0.025f;
float SoldierSound::m_crawlFrequency = 0.66f;
float SoldierSound::m_randomCrawlFrequency = 0.025f;
float SoldierSound::m_ladderFrequency = 0.66f;
float SoldierSound::m_randomLadderFrequency = 0.025f;
float SoldierSound::m_hitDamageFrequency = 0.0f;
float SoldierSound::m_randomHitDamageFrequency = 0.0f;
// Never freed: soldiers may still ask while the program ends.
std::map<unsigned int, MovementSound>* SoldierSound::m_triggerToSound = new std::map<unsigned int, MovementSound>();

namespace {

constexpr float kLandTime = 1.0f;
constexpr float kRefillTime = 3.0f;
// The performance stopped whenever another sound fires.
constexpr unsigned int kFireEntry = 16;
// Played on top of the surface or ladder patch.
constexpr unsigned int kLayerPatches[] = {8, 9};

void playPatch(gw::IPerformance& performance, unsigned int patch) {
    if (gw::ISoundPatch* sound = performance.getSoundPatch(patch))
        sound->play();
}

}  // namespace

ISoldierSound* ISoldierSound::create() { return new SoldierSound(); }

void SoldierSound::addMaterialToSound(unsigned int material, std::string name) {
    static const std::pair<const char*, MovementSound> kSurfaces[] = {{"Sand", MSSand}, {"Metal", MSMetal},
        {"Wood", MSWood}, {"Concrete", MSConcrete}, {"Grass", MSGrass}, {"Gravel", MSGravel}, {"Frozen", MSFrozen},
        {"Mud", MSMud}, {"Water", MSWater}};
    MovementSound surface = MSNone;
    // The first word in table order wins, whatever its place in the name: "GravelSand" gives
    // MSSand. The search is case-sensitive, and a name without a match is stored as MSNone.
    for (const auto& [word, sound] : kSurfaces) {
        if (name.find(word) != std::string::npos) {
            surface = sound;
            break;
        }
    }
    (*m_triggerToSound)[material] = surface;
}

void SoldierSound::setMaterial(unsigned int material) {
    auto it = m_triggerToSound->find(material);
    // An unlisted material keeps the previous surface but still counts as ground contact.
    if (it != m_triggerToSound->end())
        m_movementSound = it->second;
    m_groundContact = true;
}

// Tells whether the timer has passed its interval and, if so, restarts it and draws the next
// interval, so steps do not sound mechanical. Time beyond the interval is dropped, not carried
// over.
bool SoldierSound::timed(float& timer, float& interval, float base, float random) {
    if (!(timer > interval))
        return false;
    timer = 0.0f;
    const float r = static_cast<float>(crtRand() / static_cast<double>(CRT_RAND_MAX));
    interval = base + random * r;
    return true;
}

// The trigger is passed by reference because a landing replaces it, and update must then pick the
// landing's performance.
bool SoldierSound::triggerSound(SoldierSoundTrigger& trigger) {
    // Touching ground after a take-off counts as a landing, whatever the animation state says.
    if (m_airborne && m_groundContact) {
        m_airborne = false;
        trigger = SSTLand;
    }
    // Contact lasts for one call, so setMaterial has to come again before the next update to
    // count.
    m_groundContact = false;
    bool fires = false;
    switch (trigger) {
    case SSTNothing:
        m_grounded = true;
        break;
    case SSTStand:
        m_grounded = true;
        // Standing sounds once on coming to a halt, not while it goes on, and not within 1.5 of
        // the last such sound.
        if (m_lastTrigger != SSTStand && m_standTimer > m_standFrequency) {
            m_standTimer = 0.0f;
            fires = true;
        }
        break;
    case SSTWalk:
        // In the air the step is silent and its timer is not reset; the soldier also stays
        // ungrounded until it lands.
        if (!m_airborne) {
            m_grounded = true;
            fires = timed(m_walkTimer, m_walkInterval, m_walkFrequency, m_randomWalkFrequency);
        }
        break;
    case SSTRun:
        if (!m_airborne) {
            m_grounded = true;
            fires = timed(m_runTimer, m_runInterval, m_runFrequency, m_randomRunFrequency);
        }
        break;
    case SSTTakeOff:
        fires = trigger != m_lastTrigger;
        // Only a take-off from the ground starts a flight; the flag is cleared so that a repeated
        // trigger cannot start another.
        if (fires && m_grounded) {
            m_airborne = true;
            m_grounded = false;
        }
        break;
    case SSTLand:
        m_grounded = true;
        // Landings close together sound once: a second one 0.6 after the first is silent.
        if (m_landTimer > kLandTime) {
            m_landTimer = 0.0f;
            fires = true;
        }
        break;
    case SSTCrouch:
        m_grounded = true;
        fires = timed(m_crouchTimer, m_crouchInterval, m_crouchFrequency, m_randomCrouchFrequency);
        break;
    case SSTCrawl:
        m_grounded = true;
        fires = timed(m_crawlTimer, m_crawlInterval, m_crawlFrequency, m_randomCrawlFrequency);
        break;
    case SSTSwim:
        m_grounded = true;
        fires = timed(m_swimTimer, m_swimInterval, m_swimFrequency, m_randomSwimFrequency);
        break;
    case SSTHitDamage:
        m_grounded = true;
        fires = timed(m_hitDamageTimer, m_hitDamageInterval, m_hitDamageFrequency, m_randomHitDamageFrequency);
        break;
    case SSTLadder:
        m_grounded = true;
        fires = timed(m_ladderTimer, m_ladderInterval, m_ladderFrequency, m_randomLadderFrequency);
        break;
    case SSTContinuous:
        fires = true;
        break;
    case SSTRefill:
        m_grounded = true;
        if (m_refillTimer > kRefillTime) {
            m_refillTimer = 0.0f;
            fires = true;
        }
        break;
    default:
        // The remaining triggers, such as SSTFire, sound once when they begin and not again while
        // they are held.
        fires = trigger != m_lastTrigger;
        break;
    }
    // Stores the trigger after any change to a landing, so a take-off in the next update counts as
    // new.
    m_lastTrigger = trigger;
    return fires;
}

void SoldierSound::update(float timeStep, ISoundObject* sound, SoldierSoundTrigger trigger) {
    // All timers run whatever the trigger is, so the first step after a long stand is due at once.
    for (float* timer : {&m_standTimer, &m_runTimer, &m_walkTimer, &m_swimTimer, &m_crouchTimer, &m_crawlTimer,
             &m_ladderTimer, &m_hitDamageTimer, &m_refillTimer, &m_landTimer})
        *timer += timeStep;
    // The trigger is evaluated before the sound object is tested, so ground state and timers stay
    // current even without one.
    if (!triggerSound(trigger) || !sound)
        return;
    if (trigger != SSTFire)
        if (gw::IPerformance* firing = sound->getPerformance(kFireEntry))
            firing->stop();
    // Triggers count from 1 and performances from 0: SSTRun, 3, uses entry 2, and SSTFire, 17,
    // uses entry 16, which is kFireEntry.
    gw::IPerformance* performance =
        trigger >= 1 ? sound->getPerformance(static_cast<unsigned int>(trigger) - 1) : nullptr;
    if (!performance)
        return;
    switch (trigger) {
    case SSTStand:
    case SSTWalk:
    case SSTRun:
    case SSTLand:
        // The surface's enum value is itself the patch index within the performance.
        playPatch(*performance, static_cast<unsigned int>(m_movementSound));
        break;
    case SSTLadder:
        playPatch(*performance, 0);
        break;
    default:
        // Other triggers play their whole performance and return before the extra layers.
        performance->play();
        return;
    }
    for (unsigned int layer : kLayerPatches)
        playPatch(*performance, layer);
}

}  // namespace quor::tal2::world
