#pragma once
// ActiveKitPart: a worn kit part the player fires in bursts. Each tick the soldier updates it with its
// input (server, and the local player's own soldier) or plainly (everyone else's soldiers, whose state
// comes over the network); it then asks for the push to apply. A burst pushes, heats the part and shows
// its effect; between bursts a passive push and heat apply; heat cools every tick; a part at full heat,
// or whose soldier's animation flags do not fit its masks, is blocked. Its first performance plays one
// sound patch per state; its direct children are switched on (message 1) and off (message 0).
#include "core/Vector.h"
#include "io/api/Input.h"
#include "world/api/IActiveKitPart.h"
#include "world/api/ObjectKindCast.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/kit/KitPart.h"

namespace quor::gw {
class IPerformance;
}

namespace quor::tal2::world {

class IPlayer;

class ActiveKitPart;

// The object as an active kit part, or null.
ActiveKitPart* asActiveKitPart(IObject* object);

// Nothing collidable of another tree than the object's lies within 5 units above the position.
bool hasRoomForJump(const Vec3& position, IObject* object);

class ActiveKitPart : public KitPart, public IActiveKitPart {
public:
    enum State { Burst = 0, Passive = 1, Overheated = 2, Blocked = 3, SwitchedOff = 4 };

    explicit ActiveKitPart(const ActiveKitPartTemplate* objectTemplate);

    // The part answers its own class: the soldier runs its active parts every tick.
    void* answeringPart(const void* interfaceTag) override {
        return interfaceTag == partTag<ActiveKitPart>() ? this : nullptr;
    }

    // Finds the active effect among the children and stops the sound.
    void init() override;

    // One tick with the soldier's input, its lower-body animation flags and its player.
    virtual void update(const io::PlayerInput& input, unsigned int asmFlags, IPlayer* player);
    // One tick of a part whose state comes from the network; nothing without an occupied position above.
    virtual void simpleUpdate();

    // A burst received also marks it fresh, so the next plain tick plays it once.
    void setCurrentState(int state);
    int getCurrentState() const { return mState; }
    // The push of the current state, in the soldier's frame.
    const Vec3& getAcceleration() const;
    // Whether the part heats at all (the HUD shows a heat bar then).
    bool hasHeat() const;
    // The kit is dropped: the sound stops.
    void handleDrop() override;

    float getHeat() const { return mHeat; }
    float getBurstTimer() const { return mBurstTimer; }
    int getSoundState() const { return mSoundState; }
    int getPersistence() const { return mPersistence; }
    bool getActive() const { return mActive; }
    // The replicated flag.
    void setActive(bool active) { mActive = active; }
    bool getHasRoom() const { return mHasRoom; }
    IObject* getActiveEffect() const { return mActiveEffect; }

    const ActiveKitPartTemplate* getActiveTemplate() const { return mTemplate; }

private:
    // Tests for room above the player's vehicle; the result stays for the passive push.
    bool tryBurst(IPlayer* player);
    void burst(IPlayer* player);
    // endsActive: an updated part clears its active flag when the effect ends; a plain one keeps the
    // replicated flag.
    void passive(IPlayer* player, bool endsActive);
    void showBlocked();
    void cool();
    // Message 1 to the active effect and 0 to the other children, or the reverse.
    void switchEffects(bool active, IPlayer* player);
    gw::IPerformance* performance() const;
    void playPatch(unsigned int patch);
    void stopSound();

    const ActiveKitPartTemplate* mTemplate;
    int mState;
    int mSoundState = 0;
    float mHeat = 0.0f;
    float mFreshBurst = 0.0f;
    float mBurstTimer = -1.0f;
    IObject* mActiveEffect = nullptr;
    int mPersistence = 0;
    bool mActive = false;
    bool mHasRoom = true;
};

}  // namespace quor::tal2::world
