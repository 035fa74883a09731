// The single-player pages' settings: the side the player fights on and the page's AI skill, bot ratio, ticket
// ratio and lives, each a button that steps its menu value (1 to 4, the side 1 or 2) and shows it in words, and
// the overall difficulty the page computes from them.
#include "tools/demo/DemoListPages.h"

#include <iterator>
#include <string>

namespace quor::tal2::tool {

using namespace vyne;

namespace {

struct Choice {
    const char* name;
    const char* variable;  // after the page's prefix; null for the side, which both pages share
    int first;
    const char* values[4];  // the words of the menu values from first on
};

constexpr Choice kChoices[] = {
    {"SIDE", nullptr, 1, {"AXIS", "ALLIES"}},
    {"BOTS", "BotRatio", 1, {"FEW", "SOME", "MANY", "ALL"}},
    {"BOT SKILL", "AiSkill", 1, {"LOW", "MEDIUM", "HIGH", "EXPERT"}},
    {"TICKETS", "TicketRatio", 1, {"FEW", "SOME", "MANY", "MOST"}},
    {"LIVES", "NrOfLives", 1, {"1", "5", "10", "20"}},
};
constexpr float kLeft = 20, kTop = 280, kStep = 50;
constexpr RowPlace kPlaces[] = {
    {kLeft, kTop}, {kLeft, kTop + kStep}, {kLeft, kTop + 2 * kStep}, {kLeft, kTop + 3 * kStep}, {kLeft, kTop + 4 * kStep}};
static_assert(std::size(kPlaces) == std::size(kChoices));

}  // namespace

void demoSinglePlayerSettings(
    HudBuilder& hud, const char* prefix, Function* sound, std::vector<Row>& rows, std::vector<Node*>& over) {
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        const Choice& choice = kChoices[i];
        const std::string path = choice.variable ? std::string(prefix) + choice.variable : "Campaign/Team";
        int last = choice.first;
        while (last - choice.first + 1 < 4 && choice.values[last - choice.first + 1])
            ++last;
        Data* const atLast[2] = {hud.equals(path.c_str(), float(last)), hud.equals(path.c_str(), float(last))};
        rows.push_back({cycleButton(hud.system(), sound, hud.number(path.c_str()), atLast, choice.first, last), true,
            &kPlaces[i]});
        const float top = kPlaces[i].top + 14;
        over.push_back(hud.words({kLeft + 10, top, 140, 20}, choice.name));
        for (int value = choice.first; value <= last; ++value)
            over.push_back(hud.shownWhen(
                path.c_str(), float(value), hud.words({kLeft + 160, top, 130, 20}, choice.values[value - choice.first])));
    }
    const float below = kTop + float(std::size(kChoices)) * kStep + 4;
    over.push_back(hud.words({kLeft + 10, below, 140, 20}, "DIFFICULTY"));
    over.push_back(hud.label({kLeft + 160, below, 130, 20}, (std::string(prefix) + "OverallDifficulty").c_str()));
}

}  // namespace quor::tal2::tool
