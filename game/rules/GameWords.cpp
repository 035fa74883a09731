/*
 * Turns the game play mode, connection type and game mode into words and back by way of constant
 * tables. A table's position stands for the enumeration's value, so a change to an enumeration
 * must be matched in its table. Reading never reports an unknown word through the stream's state:
 * the value falls back to conquest or to the closing value of its enumeration. The free-form
 * parser for play modes has a table of its own, separate from the exact words that the stream
 * operators use.
 */
#include "game/rules/GameWords.h"

#include "core/Debug.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <istream>
#include <ostream>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// One accepted spelling and its mode; the spelling must be in upper case, because the text is
// raised to upper case before it is compared.
struct ModeWord {
    const char* word;
    GamePlayMode mode;
};

// The forms stringToGPM accepts, in the order they are compared.
constexpr ModeWord kModeForms[] = {
    {"GPM_CQ", GPM_CQ}, {"CQ", GPM_CQ}, {"CONQUEST", GPM_CQ},
    {"GPM_CTF", GPM_CTF}, {"CTF", GPM_CTF},
    {"GPM_TDM", GPM_TDM}, {"TDM", GPM_TDM},
    {"GPM_COOP", GPM_COOP}, {"COOP", GPM_COOP},
    {"GPM_OBJECTIVEMODE", GPM_OBJECTIVEMODE}, {"OBJECTIVEMODE", GPM_OBJECTIVEMODE}, {"OBJM", GPM_OBJECTIVEMODE},
};

// The mode words by value 1..5.
const std::array<std::string, 5>& modeWords() {
    // Static, so that the reference gpmToString returns stays valid after the call.
    static const std::array<std::string, 5> words{"GPM_CTF", "GPM_CQ", "GPM_TDM", "GPM_COOP", "GPM_OBJECTIVEMODE"};
    return words;
}

// Guards each lookup by mode - 1, where a value of 0 would index before the first word.
bool isMode(int mode) { return mode >= GPM_CTF && mode <= GPM_OBJECTIVEMODE; }

// The closing word sits at index CTNumTypes, where the writer sends every value out of range.
constexpr const char* kConnectionWords[] = {
    "CTConnecting", "CTModem28Kbps", "CTModem56Kbps", "CTCable128Kbps", "CTCable256Kbps", "CTLanT1", "CTNumTypes"};

constexpr const char* kGameModeWords[] = {"GMSingle", "GMClient", "GMServer", "GMClientServer", "GMInvalid"};

constexpr const char* kStreamModeError = "The game type is not defined and is not defult(=GPM_CQ).";

}  // namespace

GamePlayMode stringToGPM(const std::string& text) {
    std::string upper = text;
    // The unsigned char parameter keeps characters above 127 from reaching toupper as negative
    // values, for which it is undefined.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const ModeWord& form : kModeForms)
        if (upper == form.word)
            return form.mode;
    return GPM_CQ;
}

const std::string& gpmToString(GamePlayMode mode) {
    if (!isMode(mode)) {
        debugError() << "The game type is not defined and is not default (GPM_CQ).";
        return modeWords()[GPM_CQ - 1];
    }
    return modeWords()[mode - 1];
}

std::istream& operator>>(std::istream& in, GamePlayMode& mode) {
    std::string word;
    in >> word;
    const auto& words = modeWords();
    auto found = std::find(words.begin(), words.end(), word);
    // A failed read leaves the word empty, which matches nothing and so also ends as conquest.
    if (found == words.end()) {
        debugError() << kStreamModeError;
        mode = GPM_CQ;
    } else {
        // The index plus one is the value: "GPM_TDM" at index 2 gives 3.
        mode = static_cast<GamePlayMode>(found - words.begin() + 1);
    }
    return in;
}

std::ostream& operator<<(std::ostream& out, GamePlayMode mode) {
    if (!isMode(mode)) {
        debugError() << kStreamModeError;
        return out;
    }
    return out << modeWords()[mode - 1];
}

std::istream& operator>>(std::istream& in, ConnectionType& type) {
    std::string word;
    in >> word;
    // Set first, so that a word the loop does not match leaves this value.
    type = CTNumTypes;
    for (int i = CTConnecting; i < CTNumTypes; ++i)
        if (word == kConnectionWords[i])
            type = static_cast<ConnectionType>(i);
    return in;
}

std::ostream& operator<<(std::ostream& out, ConnectionType type) {
    return out << kConnectionWords[type >= CTConnecting && type < CTNumTypes ? type : CTNumTypes];
}

std::istream& operator>>(std::istream& in, GWGameMode& mode) {
    std::string word;
    in >> word;
    mode = GMInvalid;
    for (int i = GMSingle; i < GMInvalid; ++i)
        if (word == kGameModeWords[i])
            mode = static_cast<GWGameMode>(i);
    return in;
}

std::ostream& operator<<(std::ostream& out, GWGameMode mode) {
    return out << kGameModeWords[mode >= GMSingle && mode < GMInvalid ? mode : GMInvalid];
}

}  // namespace quor::gw
