#pragma once
// SoldierSound: times a soldier's movement sounds by its sound trigger. Step intervals are drawn per step
// from class-wide base and random settings (seconds, set by the SoldierSound commands); the footstep
// patch follows the surface of the material last touched.
#include "world/services/sound/ISoldierSound.h"

#include <map>
#include <string>

namespace quor::tal2::world {

// The surface class of a material: the patch number of a footstep.
enum MovementSound : int {
    MSSand = 0,
    MSMetal = 1,
    MSWood = 2,
    MSConcrete = 3,
    MSGrass = 4,
    MSGravel = 5,
    MSFrozen = 6,
    MSMud = 7,
    MSWater = 10,
    MSNone = 11,
};

class SoldierSound final : public ISoldierSound {
public:
    void setMaterial(unsigned int material) override;
    void update(float timeStep, ISoundObject* sound, SoldierSoundTrigger trigger) override;

    // The material's surface: the first of the surface words (Sand, Metal, Wood, Concrete, Grass, Gravel,
    // Frozen, Mud, Water) the name contains, else none; a later call replaces it.
    static void addMaterialToSound(unsigned int material, std::string name);

    static float m_standFrequency;
    static float m_runFrequency;
    static float m_randomRunFrequency;
    static float m_walkFrequency;
    static float m_randomWalkFrequency;
    static float m_swimFrequency;
    static float m_randomSwimFrequency;
    static float m_crouchFrequency;
    static float m_randomCrouchFrequency;
    static float m_crawlFrequency;
    static float m_randomCrawlFrequency;
    static float m_ladderFrequency;
    static float m_randomLadderFrequency;
    static float m_hitDamageFrequency;
    static float m_randomHitDamageFrequency;
    static std::map<unsigned int, MovementSound>* m_triggerToSound;

private:
    // Whether the trigger sounds now; it may become a landing.
    bool triggerSound(SoldierSoundTrigger& trigger);
    // Fires when the timer passed the interval; then restarts it and draws the next interval.
    static bool timed(float& timer, float& interval, float base, float random);

    float m_standTimer = 0, m_runTimer = 0, m_walkTimer = 0, m_swimTimer = 0, m_crouchTimer = 0, m_crawlTimer = 0,
          m_ladderTimer = 0, m_hitDamageTimer = 0, m_refillTimer = 0, m_landTimer = 0;
    float m_runInterval = 0, m_walkInterval = 0, m_swimInterval = 0, m_crouchInterval = 0, m_crawlInterval = 0,
          m_ladderInterval = 0, m_hitDamageInterval = 0;
    SoldierSoundTrigger m_lastTrigger = SSTNothing;
    MovementSound m_movementSound = MSSand;
    bool m_grounded = true;
    bool m_airborne = false;
    bool m_groundContact = false;
};

}  // namespace quor::tal2::world
