// The AIRadio console object: which radio messages reach the bots, how strongly each arrival counts and how
// fast the bots forget it. Found while the radio exists (each aiSettings.setMaxNBots makes a new one).
#include "core/Debug.h"
#include "game/ai/bindings/AIBindingRules.h"
#include "game/ai/bindings/AICommandTables.h"
#include "game/ai/manager/AIRadio.h"

namespace quor::gw::ai {

namespace radio_commands {

using namespace bindings;

bool hasRadio() { return aiRadio != nullptr; }

// The optional fade time and strength pick the radio's overload. The message count's word reads one past
// the radio's table: refused here.
void subscribeToMessage(quor::gw::menu::RadioMessage message, OptionalArgument<float> fadeTime,
    OptionalArgument<float> strength) {
    if (message < 0 || message >= AIRadio::kMessages) {
        quor::tal2::debugError() << "AIRadio.subscribeToMessage: argument 1 (" << static_cast<int>(message)
                                 << ") names no radio message, it must lie between 0 and " << AIRadio::kMessages - 1;
        return;
    }
    IAIRadio* radio = aiRadio;
    if (strength.given)
        radio->subscribeToMessage(message, fadeTime.value, strength.value);
    else if (fadeTime.given)
        radio->subscribeToMessage(message, fadeTime.value);
    else
        radio->subscribeToMessage(message);
}

}  // namespace radio_commands

const quor::tal2::ConsoleTable& aiRadioCommands() {
    using namespace radio_commands;
    static const ConsoleTable table{
        SetConsoleClassDefaults("AIRadio", 2),
        whileExists(method("subscribeToMessage", subscribeToMessage, OptionalArgument<float>(),
                        OptionalArgument<float>()),
            hasRadio),
    };
    return table;
}

}  // namespace quor::gw::ai
