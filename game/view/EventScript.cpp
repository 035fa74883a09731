/*
 * Turns the text of an input script into events sorted by frame. parseEventScript strips comments
 * and splits each line into words, and readEvent checks the words against the tables here and
 * fills one event. The first line that does not read ends the parse with its file, number and
 * reason, and the events read before it are dropped.
 */
#include "game/view/EventScript.h"

#include "platform/mac/client/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace quor::gw {

namespace {

struct KindName {
    const char* name;
    ScriptedEvent::Kind kind;
};

constexpr KindName kKinds[] = {{"key-down", ScriptedEvent::KeyDown}, {"key-up", ScriptedEvent::KeyUp},
    {"mouse-down", ScriptedEvent::MouseDown}, {"mouse-up", ScriptedEvent::MouseUp},
    {"right-down", ScriptedEvent::RightDown}, {"right-up", ScriptedEvent::RightUp},
    {"mouse-move", ScriptedEvent::MouseMove}, {"hat", ScriptedEvent::Hat}, {"pad-down", ScriptedEvent::PadDown},
    {"pad-up", ScriptedEvent::PadUp}, {"screenshot", ScriptedEvent::Screenshot}};

// A direction's position is its event value: centre 0, up 1, right 3, down 5, left 7. The empty
// entries keep the diagonals' places, so removing them would shift the values after them.
constexpr const char* kHats[] = {"centre", "up", "", "right", "", "down", "", "left"};
constexpr int kPadButtons = 4;

// The whole word must be a decimal number that fits an int: "12" reads, while "12x", "+5" and "-1"
// do not. The value may have been written even when the answer is false, as "12x" leaves 12 in it.
bool readInt(const std::string& word, int& value) {
    const char* end = word.data() + word.size();
    const auto [stop, failure] = std::from_chars(word.data(), end, value);
    return failure == std::errc() && stop == end && value >= 0;
}

// The event of one line's words; empty when they read, else why not.
std::string readEvent(const std::vector<std::string>& words, ScriptedEvent& event) {
    // The caller skips lines without words, so the first word is there to read.
    if (!readInt(words[0], event.frame))
        return "the frame \"" + words[0] + "\" is not a number of 0 or more";
    if (words.size() < 2)
        return "an event is missing after the frame";
    const auto kind =
        std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindName& k) { return words[1] == k.name; });
    if (kind == std::end(kKinds))
        return "unknown event \"" + words[1] + "\"";
    event.kind = kind->kind;
    // At least two words are certain by now, so this unsigned subtraction cannot wrap.
    const std::size_t arguments = words.size() - 2;
    switch (event.kind) {
    case ScriptedEvent::MouseDown:
    case ScriptedEvent::MouseUp:
    case ScriptedEvent::RightDown:
    case ScriptedEvent::RightUp:
        return arguments == 0 ? std::string() : "a mouse button event takes no argument";
    case ScriptedEvent::MouseMove:
        if (arguments != 2)
            return "a mouse motion takes two arguments, the pixel's x and y";
        return readInt(words[2], event.x) && readInt(words[3], event.y)
                   ? std::string()
                   : "the pixel \"" + words[2] + " " + words[3] + "\" is not two numbers of 0 or more";
    // The split dropped the spacing, so a key written with several blanks between its words is
    // joined again with one. The text is appended to, which relies on the caller passing a fresh
    // event.
    case ScriptedEvent::KeyDown:
    case ScriptedEvent::KeyUp:
        // Some key names have a space in them ("Left Ctrl"): the key is the rest of the line.
        for (std::size_t i = 2; i < words.size(); ++i)
            event.text += (i > 2 ? " " : "") + words[i];
        if (arguments == 0)
            return "the event takes one argument";
        return PSL::isKeyName(event.text) ? std::string() : "unknown key \"" + event.text + "\"";
    // The remaining kinds take exactly one argument, checked once below before the second switch
    // reads it.
    default:
        break;
    }
    if (arguments != 1)
        return "the event takes one argument";
    switch (event.kind) {
    case ScriptedEvent::Hat: {
        const auto hat = std::find(std::begin(kHats), std::end(kHats), words[2]);
        // An empty word would match the diagonals' blank entries, so it is refused by itself.
        if (words[2].empty() || hat == std::end(kHats))
            return "unknown hat direction \"" + words[2] + "\"";
        event.value = static_cast<int>(hat - std::begin(kHats));
        return {};
    }
    case ScriptedEvent::PadDown:
    case ScriptedEvent::PadUp:
        return readInt(words[2], event.value) && event.value < kPadButtons
                   ? std::string()
                   : "the pad button \"" + words[2] + "\" is not 0 to 3";
    default:  // a screenshot's file, whose folder the program decides
        event.text = words[2];
        return {};
    }
}

}  // namespace

std::optional<std::vector<ScriptedEvent>> parseEventScript(const std::string& text, const std::string& fileName,
    std::string& error) {
    std::vector<ScriptedEvent> events;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Without a '#' the find gives npos and the whole line is kept. The cut comes before the
        // split, so no argument can contain a '#'.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        // A new event for each line keeps one line's text or numbers from reaching the next.
        ScriptedEvent event;
        const std::string why = readEvent(words, event);
        if (!why.empty()) {
            error = fileName + ":" + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        events.push_back(event);
    }
    // The script's lines may come in any frame order. The sort must be stable: a key-down and
    // key-up written for the same frame could otherwise change places.
    std::stable_sort(events.begin(), events.end(),
        [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.frame < b.frame; });
    return events;
}

bool usesPad(const std::vector<ScriptedEvent>& events) {
    return std::any_of(events.begin(), events.end(), [](const ScriptedEvent& event) {
        return event.kind == ScriptedEvent::Hat || event.kind == ScriptedEvent::PadDown ||
               event.kind == ScriptedEvent::PadUp;
    });
}

}  // namespace quor::gw
