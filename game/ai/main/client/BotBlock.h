#pragma once
// A bot's text block of the AI statistics display: timing statistics, path finding, senses, level of detail,
// position, strategic standing, urgencies and plan, one line each 10 units below the other. Above the bot
// (projected into the main render view) or at the fixed anchor (0, 400) for the attached camera.
#include <utility>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class Bot;
class ISAI;

struct BotBlockContext {
    float gameTime = 0.0f;
    // (updates per second, microseconds per frame) of plan execution, decision making and sensing.
    std::pair<float, float> plan, decision, sensing;
    float behaviourUpdatesPerDecision = 0.0f;
    bool showUrgencies = false;
    bool showSpawnCoordinate = false;
    // The strategic AI of the bot's side, or null.
    ISAI* sai = nullptr;
};

// Nothing when the bot's current equipment has no information record or the anchor above it is off screen.
void renderBotInfo(quor::tal2::fx::IFont* font, Bot* bot, bool aboveBot, const BotBlockContext& context);

}  // namespace quor::gw::ai
