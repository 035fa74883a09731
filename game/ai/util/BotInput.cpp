/*
 * Checks an id against the record's size before passing the value to its setter; the bot form adds
 * only the lookup of the record, so both share one range test and one error report.
 */
#include "game/ai/util/BotInput.h"

#include "core/Debug.h"
#include "game/ai/api/IBotManager.h"

namespace quor::gw::ai {

using quor::tal2::io::PlayerInput;

bool setInput(PlayerInput& input, int id, float value, InputWriter writer) {
    if (id < 0 || id >= PlayerInput::kCount) {
        quor::tal2::debugError() << static_cast<int>(writer) << " setInput out of range: " << id
                                 << ". Max is: " << PlayerInput::kCount;
        return false;
    }
    return input.setInput(id, value);
}

bool setBotInput(Bot* bot, int id, float value, InputWriter writer) {
    // A null bot and a bot without a record both end in false, unreported.
    PlayerInput* input = bot ? bot->getPlayerInput() : nullptr;
    return input && setInput(*input, id, value, writer);
}

}  // namespace quor::gw::ai
