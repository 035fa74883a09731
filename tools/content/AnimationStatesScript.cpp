/*
 * Turns a list of state descriptions into console script text, one command a line. Lines collects
 * the text, and animationStatesScript walks the states in order, leaving out most settings that
 * still have their defaults. Commands after createState do not name their state, so each state's
 * commands must stay together behind its createState.
 */
#include "tools/content/AnimationStatesScript.h"

#include "core/ScriptArg.h"

namespace quor::tal2::tool {

namespace {

const std::string kObject = "AnimationStateMachine.";

// Names quoted when they hold a blank, floats in their shortest exact form: as every script writer has them.
std::string scriptWord(const std::string& word) { return quor::tal2::scriptArg(word); }
std::string scriptNumber(float value) { return quor::tal2::floatText(value); }

// Called like a function, it appends one line: line("setFlag", {"4"}) adds
// "AnimationStateMachine.setFlag 4". Arguments are joined as they are, so names must already have
// gone through scriptWord.
struct Lines {
    std::string text;
    Lines& operator()(const std::string& command, std::initializer_list<std::string> args = {}) {
        text += kObject + command;
        for (const std::string& arg : args)
            text += " " + arg;
        text += "\n";
        return *this;
    }
};

std::string number(int value) { return std::to_string(value); }
std::string flag(bool value) { return value ? "1" : "0"; }

void writeShake(Lines& line, int phase, const ScriptShake& s) {
    const std::string p = number(phase);
    const std::pair<const char*, const float*> waves[] = {{"setCameraShakePitch", s.pitch},
        {"setCameraShakeYaw", s.yaw}, {"setCameraShakeRoll", s.roll}, {"setCameraShakeUpDown", s.upDown},
        {"setCameraShakeLeftRight", s.leftRight}, {"setCameraShakeInOut", s.inOut}};
    // A wave is left out only when amplitude and frequency are both zero. The fades and the
    // minimum factor below are written for every used phase, zero or not.
    for (const auto& [command, values] : waves)
        if (values[0] != 0 || values[1] != 0)
            line(command, {p, scriptNumber(values[0]), scriptNumber(values[1])});
    line("setCameraShakeFadeIn", {p, scriptNumber(s.fadeIn)});
    line("setCameraShakeFadeOut", {p, scriptNumber(s.fadeOut)});
    line("setCameraShakeMinFactor", {p, scriptNumber(s.minFactor)});
    if (s.timeToShake != 0)
        line("setCameraShakeTimeToShake", {p, scriptNumber(s.timeToShake)});
}

}  // namespace

std::string animationStatesScript(const std::vector<ScriptState>& states) {
    Lines line;
    line.text = "rem The animation state machine, written by the content tools' state-script writer.\n";
    line("init");
    for (const ScriptState& s : states) {
        line("createState", {scriptWord(s.name)});
        // One set axis is enough to write all three flags: removing only Y gives "0 1 0".
        if (s.removeX || s.removeY || s.removeZ)
            line("removeXYZonAnimations", {flag(s.removeX), flag(s.removeY), flag(s.removeZ)});
        for (const ScriptAnimation& a : s.animations)
            line("addAnimation",
                {scriptWord(a.path), scriptNumber(a.speed), a.looping ? "c_AsmLooping" : "c_AsmPlayOnce"});
        // The target goes out by name, so it may be a state whose createState comes further down
        // the script.
        for (const ScriptTransition& t : s.transitions) {
            line("addTransitionOne", {number(t.input), scriptNumber(t.min), scriptNumber(t.max), scriptWord(t.target)});
            // This command does not say which transition it extends, so it must directly follow
            // the addTransitionOne it belongs to.
            if (t.input2 != -1)
                line("addToLatestTransition", {number(t.input2), scriptNumber(t.min2), scriptNumber(t.max2)});
        }
        if (!s.returnTo.empty())
            line("returnToState", {scriptWord(s.returnTo)});
        if (!s.whenDone.empty())
            line("addTransitionWhenDone", {scriptWord(s.whenDone)});
        for (const std::string& idle : s.idles)
            line("addIdle", {scriptWord(idle)});
        for (const std::string& target : s.randomTransitions)
            line("addRandomTransition", {scriptWord(target)});
        // Speed and morph factor are written for every state, even at their defaults.
        line("setSpeed", {scriptNumber(s.speed[0]), scriptNumber(s.speed[1]), scriptNumber(s.speed[2])});
        line("setMorphFactor", {scriptNumber(s.morphFactor)});
        if (s.flags != 0)
            line("setFlag", {number(static_cast<int>(s.flags))});
        if (s.soundTrigger != -1)
            line("setSoundTrigger", {number(s.soundTrigger)});
        if (s.resetSkeleton)
            line("resetSkeleton");
        if (s.transitionItem)
            line("addTransitionItem");
        if (s.randomStartTime)
            line("setUseRandomStartTime", {"1"});
        // The slot number is part of the command, so slot 1 can be written while slot 0 is empty.
        for (int k = 0; k < 2; ++k)
            if (!s.otherStates[k].empty())
                line("setOtherState", {number(k), scriptWord(s.otherStates[k])});
        for (int k = 0; k < 2; ++k)
            if (s.shakes[k].used)
                writeShake(line, k, s.shakes[k]);
        if (!s.speakSymbol.empty())
            line("addSpeakConnectionSymbol", {scriptWord(s.speakSymbol)});
        // The copies close the state's block, so that the commands above come before them in the
        // script.
        for (const auto& [to, from] : s.copies)
            line("copyState2", {scriptWord(to), scriptWord(from)});
    }
    return line.text;
}

}  // namespace quor::tal2::tool
