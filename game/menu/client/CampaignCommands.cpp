#include "game/api/ISinglePlayerPages.h"
#include "game/menu/client/SinglePlayerCommands.h"

namespace quor::gw::menu {

// setCampaignDifficulty is also the game module's, registered first: this one runs only while that one is
// inactive.
const tal2::console::ConsoleTable& campaignCommands() {
    using namespace tal2::console;
    using C = ICampaignSettings;
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        method("setCampaignAiSkill", on(&campaignSettings, &C::setCampaignAiSkill)).dynamic(),
        method("setCampaignBotRatio", on(&campaignSettings, &C::setCampaignBotRatio)).dynamic(),
        method("setCampaignNrOfLives", on(&campaignSettings, &C::setCampaignNrOfLives)).dynamic(),
        method("setCampaignDifficulty", on(&campaignSettings, &C::setCampaignDifficulty)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
