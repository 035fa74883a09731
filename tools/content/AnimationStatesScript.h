#pragma once
// Writes an animation states script (the level's "Animations/AnimationStates.con") from a description of
// its states: AnimationStateMachine.init, then per state createState and the commands that give it its
// animations, transitions and settings. The demo content's states come from it; tests run it through the
// console and compare the machine it built with the description.
#include <string>
#include <vector>

namespace quor::tal2::tool {

struct ScriptAnimation {
    std::string path;
    float speed = 1.0f;
    bool looping = true;
};

struct ScriptTransition {
    int input = -1;
    float min = 0.0f, max = 0.0f;
    std::string target;
    int input2 = -1;  // -1: no second condition (addToLatestTransition is not written)
    float min2 = 0.0f, max2 = 0.0f;
};

// One camera-shake phase; written only when used.
struct ScriptShake {
    bool used = false;
    float pitch[2] = {0, 0}, yaw[2] = {0, 0}, roll[2] = {0, 0};  // amplitude, frequency
    float upDown[2] = {0, 0}, leftRight[2] = {0, 0}, inOut[2] = {0, 0};
    float fadeIn = 0, fadeOut = 0, minFactor = 0, timeToShake = 0;
};

struct ScriptState {
    std::string name;
    std::vector<ScriptAnimation> animations;
    std::vector<ScriptTransition> transitions;
    std::string returnTo;  // empty: not written
    std::string whenDone;  // empty: not written
    std::vector<std::string> idles;
    std::vector<std::string> randomTransitions;
    float speed[3] = {1, 1, 1};
    float morphFactor = 5.0f;
    unsigned int flags = 0;
    int soundTrigger = -1;
    bool resetSkeleton = false;
    bool transitionItem = false;
    bool randomStartTime = false;
    bool removeX = false, removeY = false, removeZ = false;
    std::string otherStates[2];
    ScriptShake shakes[2];
    std::string speakSymbol;  // empty: none
    // copyState2 calls ("to", "from") made while this state is the active one, after its settings.
    std::vector<std::pair<std::string, std::string>> copies;
};

std::string animationStatesScript(const std::vector<ScriptState>& states);

}  // namespace quor::tal2::tool
