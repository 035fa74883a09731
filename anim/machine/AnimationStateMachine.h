#pragma once
// The one active animation state machine of the game: the states that scripts build through the console
// (normally "Animations/AnimationStates.con", run by the level load) and the clips they use. Objects do
// not own states: they run cursors (AnimationStateMachineInstance) that name states by number.
#include "anim/clip/AnimationManager.h"
#include "anim/machine/AnimationState.h"
#include "core/StringHelpers.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::anim {

class AnimationStateMachine {
public:
    AnimationStateMachine();
    ~AnimationStateMachine();
    AnimationStateMachine(const AnimationStateMachine&) = delete;
    AnimationStateMachine& operator=(const AnimationStateMachine&) = delete;

    // Discards the active machine with its states and clips and makes a new, empty one active.
    static void init();
    // Discards the active machine (at the animation module's close): none is active until the next init.
    static void discard();
    static AnimationStateMachine* getActiveAnimationStateMachine();
    // The active machine's active state, or none.
    static AnimationState* getActiveAnimationState();

    // A new state, numbered in creation order, becomes the active one; a name already known is reported,
    // and lookups keep finding the first state of that name.
    void createState(const std::string& name);
    // The first state of exactly that name becomes active.
    void setActiveState(const std::string& name);
    AnimationState* getState(int number) const;
    AnimationState* getActiveState() const;
    // The number of the state of that name (ignoring case), -1 when unknown; the flag changes nothing.
    int findState(const std::string& name, bool flag = false) const;
    int getStateCount() const { return static_cast<int>(mStates.size()); }

    // Copies the active state under its name with from replaced by to, replacing from in its targets'
    // names and, by to0 or to1, in its clips' paths; the active state stays active.
    void copyState(std::string to, const std::string& from, const std::string& to0, float speed0,
        const std::string& to1, float speed1);
    // copyState with to for both paths and the active state's own speeds.
    void copyState2(std::string to, const std::string& from);

    void addSpeakConnectionSymbol(const std::string& symbol);
    int getSpeakConnectionState(int c) const;

    // 4711 leaves a speed as it is.
    void setAnimationSpeed(const std::string& name, float thirdPerson, float firstPerson);
    void set3pAnimationSpeed(const std::string& name, float speed);
    void set1pAnimationSpeed(const std::string& name, float speed);
    // The speed-tweaking scripts: the body-part third-person states to "Animations/3pAnimationsTweaking.con",
    // the other third-person ones to "Animations/MiscAnimationsTweaking.con", any other path first person.
    void writeAnimationSpeedChanges(const tal2::io::GamePath& path);
    void writeAnimationSpeedChanges();

    void list() {}
    // Nothing is written: saving a machine as a script is not supported.
    bool makeScript(tal2::io::IStream* stream) { return false; }
    // Reports that saving is not supported and leaves the file alone.
    void saveAll(const std::string& path);
    void saveAnimationCache() { mAnimationManager.saveCache(); }

    void setDebugMode(bool on) { mDebugMode = on; }
    bool getDebugMode() const { return mDebugMode; }
    AnimationManager& getAnimationManager() { return mAnimationManager; }
    // Differs for every machine made; cursors tell by it that the machine they started on is gone.
    unsigned int getSerial() const { return mSerial; }

private:
    AnimationManager mAnimationManager;
    bool mDebugMode = false;
    std::vector<std::unique_ptr<AnimationState>> mStates;
    int mSpeakConnectionStates[256];
    std::map<std::string, int, tal2::NoCaseStringCompare> mStateNames;
    AnimationState* mActiveState = nullptr;
    unsigned int mSerial;
};

}  // namespace quor::anim
