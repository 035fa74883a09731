#pragma once
// The movement sounds of one soldier: when a step, landing, hit or refill sound is due and which patches
// of the soldier's sound performances it plays. The soldier owns it and deletes it with itself.
namespace quor::tal2::world {

class ISoundObject;

// What the soldier does in this update: its animation state's sound trigger, or one it sends itself.
enum SoldierSoundTrigger : int {
    SSTNothing = 0,
    SSTStand = 1,
    SSTWalk = 2,
    SSTRun = 3,
    SSTTakeOff = 4,
    SSTLand = 5,
    SSTCrouch = 8,
    SSTCrawl = 11,
    SSTSwim = 13,
    SSTFire = 17,
    SSTHitDamage = 19,
    SSTDamage = 22,
    SSTLadder = 23,
    SSTContinuous = 24,
    SSTRefill = 26,
};

class ISoldierSound {
public:
    virtual ~ISoldierSound() = default;

    // The ground the soldier touched: its footsteps use the material's surface (when it has one).
    virtual void setMaterial(unsigned int material) = 0;
    // Advances the timers and plays what is due on the soldier's sound object.
    virtual void update(float timeStep, ISoundObject* sound, SoldierSoundTrigger trigger) = 0;

    // A soldier sound in its start state.
    static ISoldierSound* create();
};

}  // namespace quor::tal2::world
