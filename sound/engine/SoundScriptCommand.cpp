/*
 * Turns one script word and its argument text into calls on a patch template. The execute function
 * looks the word up, bufferCommand handles the settings of a buffer, and what it doesn't know goes
 * on to effectCommand. Arguments that are words are translated through the tables at the end, and
 * an unknown one leaves the template unchanged. The code keeps no state between lines: which
 * buffer a command affects is decided by the template, so the order of the script lines matters.
 */
#include "sound/engine/SoundScriptCommand.h"

#include "sound/engine/ScriptUtil.h"
#include "sound/engine/SoundPatchTemplate.h"
#include "sound/engine/SoundScriptParser.h"

#include <cstdlib>

namespace quor::gw {

namespace {

// Each value needs an entry in commands() and a case in bufferCommand or effectCommand; NewPatch
// is the exception, as the parser acts on it.
struct Cmd {
    enum : int {
        Load,
        Stream,
        Stereo,
        Loop,
        Volume,
        Pan,
        MinDistance,
        Priority,
        Trigger,
        RandomStartPitch,
        BeginEffect,
        EndEffect,
        ControlSource,
        ControlDestination,
        Envelope,
        Param,
        ParamController,
        NewPatch,
        RandomPlay,
        RelativePosition,
        DopplerOff,
        Stop,
        AddGroup,
    };
};

// Reads the leading number and gives 0 when there is none: "0.5 x" gives 0.5 and "x" gives 0. A
// bad argument therefore sets 0 rather than being rejected.
float number(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

// The next number of the text, which moves past it.
float nextNumber(std::string& text) {
    std::string found, rest;
    ScriptUtil::extractNumber(text, found, rest);
    text = rest;
    return number(found);
}

// The first word of the text in the table; false for none or an unknown one.
bool firstWord(const std::string& text, const std::map<std::string, int>& table, int& value,
    std::string* after = nullptr) {
    std::string word, rest;
    ScriptUtil::extractWord(text, word, rest);
    // Filled even when the word turns out to be unknown, so callers use it only after a true
    // result.
    if (after)
        *after = rest;
    return ScriptUtil::translate(word, value, table);
}

// The path with each run-time folder key replaced by its folder, in key order, as a confined game path's
// text; empty (so nothing loads) for a path outside the game's folders.
std::string samplePath(const std::string& rest) {
    std::string path = ScriptUtil::trimmed(rest);
    // Each replacement works on the result of the one before, so a key that appears inside an
    // inserted folder is replaced too if its turn is still to come.
    for (const auto& [key, directory] : SoundScriptParser::getRunTimeDirectory())
        ScriptUtil::replace(path, key, directory);
    // Comes last so that the inserted folders are checked along with the script's own text.
    return SoundScriptParser::confine(path);
}

// Sources and destinations pass on the text after their first word; an envelope takes the word
// alone and ignores what follows.
void effectCommand(int command, const std::string& rest, ISoundPatchTemplate& patch) {
    int value = 0;
    std::string after;
    switch (command) {
    case Cmd::ControlSource:
        if (firstWord(rest, SoundScriptCommand::controlSources(), value, &after))
            patch.controlSource(static_cast<CtrlSrcParam::Type>(value), after);
        break;
    case Cmd::ControlDestination:
        if (firstWord(rest, SoundScriptCommand::controlDestinations(), value, &after))
            patch.controlDestination(static_cast<CtrlDestParam::Type>(value), after);
        break;
    case Cmd::Envelope:
        if (firstWord(rest, SoundScriptCommand::envelopes(), value))
            patch.envelope(static_cast<EnvelopeParam::Type>(value));
        break;
    case Cmd::Param:
        patch.param(number(rest));
        break;
    case Cmd::ParamController:
        // Base 10 is fixed, so "010" is 10 and not octal; text without a number gives 0.
        patch.paramController(static_cast<unsigned int>(std::strtoul(rest.c_str(), nullptr, 10)));
        break;
    default:
        break;
    }
}

void bufferCommand(int command, const std::string& rest, ISoundPatchTemplate& patch) {
    int value = 0;
    switch (command) {
    case Cmd::Load:
        // Called even for a path that samplePath rejects, so the setters that follow land on a new
        // record and not on the previous buffer.
        patch.load(samplePath(rest));
        break;
    case Cmd::Stream:
        // The load must come first, because stream() marks the current record; the other way round
        // it would mark the previous buffer.
        patch.load(samplePath(rest));
        patch.stream();
        break;
    case Cmd::Stereo:
        patch.stereo();
        break;
    case Cmd::Loop:
        patch.loop();
        break;
    case Cmd::Volume:
        patch.volume(number(rest));
        break;
    case Cmd::Pan:
        patch.pan(number(rest));
        break;
    case Cmd::MinDistance:
        patch.minDistance(number(rest));
        break;
    case Cmd::Priority:
        patch.priority(std::atoi(rest.c_str()));
        break;
    case Cmd::Trigger:
        // An unknown trigger word keeps the trigger the buffer had.
        if (firstWord(rest, SoundScriptCommand::triggers(), value))
            patch.trigger(static_cast<TriggerParam::Type>(value));
        break;
    case Cmd::RandomStartPitch: {
        // A copy, since nextNumber shortens the text it reads from. The low value is read into a
        // local first because C++ leaves the order of evaluating arguments open: "1 2" must give
        // low 1 and high 2.
        std::string text = rest;
        const float low = nextNumber(text);
        patch.randomStartPitch(low, nextNumber(text));
        break;
    }
    case Cmd::BeginEffect:
        patch.beginEffect();
        break;
    case Cmd::EndEffect:
        patch.endEffect();
        break;
    case Cmd::RandomPlay: {
        std::string found, after;
        ScriptUtil::extractNumber(rest, found, after);
        // The number is read as an integer, so a fraction is cut off.
        patch.randomPlay(static_cast<unsigned int>(std::atoi(found.c_str())));
        break;
    }
    case Cmd::RelativePosition: {
        std::string text = rest;
        const float x = nextNumber(text);
        const float y = nextNumber(text);
        // Only the last read may stand in the call; x and y need their own statements to be read
        // in order.
        patch.relativePosition(tal2::Vec3(x, y, nextNumber(text)));
        break;
    }
    case Cmd::DopplerOff:
        patch.dopplerOff();
        break;
    case Cmd::Stop: {
        static const std::map<std::string, int> flags{{"Immediate", StopFlag::Immediate},
            {"ImmediateReset", StopFlag::ImmediateReset}, {"FinishSample", StopFlag::FinishSample}};
        // The whole trimmed text is looked up, not just its first word, so extra words after the
        // flag make it unknown.
        if (ScriptUtil::translate(ScriptUtil::trimmed(rest), value, flags))
            patch.setStopFlag(static_cast<StopFlag::Type>(value));
        break;
    }
    case Cmd::AddGroup: {
        std::string word, after;
        ScriptUtil::extractWord(rest, word, after);
        // Volume is the one kind of group accepted. All the text after it is the name, inner
        // spaces included: "Volume my group" gives "my group".
        if (word == "Volume") {
            std::string name = ScriptUtil::trimmed(after);
            patch.addGroup(name);
        }
        break;
    }
    default:
        // Effect commands come through here, and a value unknown there too is ignored.
        effectCommand(command, rest, patch);
        break;
    }
}

}  // namespace

// The parser creates patches itself. A newPatch line can still arrive here when it contains a #map
// reference, and it is ignored.
void SoundScriptCommand::execute(const std::string& word, const std::string& rest, ISoundPatchTemplate* patch) {
    int command = 0;
    if (patch && ScriptUtil::translate(word, command, commands()) && command != Cmd::NewPatch)
        bufferCommand(command, rest, *patch);
}

// Built on the first call and then shared, which avoids depending on the order in which static
// objects are set up. The other tables work the same way.
const std::map<std::string, int>& SoundScriptCommand::commands() {
    static const std::map<std::string, int> table{{"load", Cmd::Load}, {"stream", Cmd::Stream}, {"stereo", Cmd::Stereo},
        {"loop", Cmd::Loop}, {"volume", Cmd::Volume}, {"pan", Cmd::Pan}, {"minDistance", Cmd::MinDistance},
        {"priority", Cmd::Priority}, {"trigger", Cmd::Trigger}, {"randomStartPitch", Cmd::RandomStartPitch},
        {"beginEffect", Cmd::BeginEffect}, {"endEffect", Cmd::EndEffect}, {"controlSource", Cmd::ControlSource},
        {"controlDestination", Cmd::ControlDestination}, {"envelope", Cmd::Envelope}, {"param", Cmd::Param},
        {"paramController", Cmd::ParamController}, {"newPatch", Cmd::NewPatch}, {"randomPlay", Cmd::RandomPlay},
        {"relativePosition", Cmd::RelativePosition}, {"dopplerOff", Cmd::DopplerOff}, {"stop", Cmd::Stop},
        {"addGroup", Cmd::AddGroup}};
    return table;
}

const std::map<std::string, int>& SoundScriptCommand::triggers() {
    static const std::map<std::string, int> table{{"Default", TriggerParam::Default},
        {"Release", TriggerParam::Release}, {"Volume", TriggerParam::Volume}};
    return table;
}

// SoundPatch::updateBuffer supplies the values from Speed to TimeRelease at each update; Default
// and Extern are not among those it sets.
const std::map<std::string, int>& SoundScriptCommand::controlSources() {
    static const std::map<std::string, int> table{{"Default", CtrlSrcParam::Default}, {"Extern", CtrlSrcParam::Extern},
        {"Speed", CtrlSrcParam::Speed}, {"Acceleration", CtrlSrcParam::Acceleration},
        {"Distance", CtrlSrcParam::Distance}, {"Altitude", CtrlSrcParam::Altitude}, {"Time", CtrlSrcParam::Time},
        {"TimeRelease", CtrlSrcParam::TimeRelease}};
    return table;
}

// The Volume effect is applied in SoundPatch::calculateVolume, and the Pitch effect is handed to
// the tone in updateControls.
const std::map<std::string, int>& SoundScriptCommand::controlDestinations() {
    static const std::map<std::string, int> table{{"Volume", CtrlDestParam::Volume}, {"Pitch", CtrlDestParam::Pitch},
        {"MinDistance", CtrlDestParam::MinDistance}, {"Controller", CtrlDestParam::Controller},
        {"Chorus", CtrlDestParam::Chorus}, {"Reverb", CtrlDestParam::Reverb}, {"Compressor", CtrlDestParam::Compressor},
        {"Distortion", CtrlDestParam::Distortion}, {"Echo", CtrlDestParam::Echo}, {"Flanger", CtrlDestParam::Flanger},
        {"TVA", CtrlDestParam::TVA}, {"TVF", CtrlDestParam::TVF}};
    return table;
}

const std::map<std::string, int>& SoundScriptCommand::envelopes() {
    static const std::map<std::string, int> table{{"Linear", EnvelopeParam::Linear}, {"Ramp", EnvelopeParam::Ramp}};
    return table;
}

}  // namespace quor::gw
