#pragma once
// How the entries and statements write a bot's input record: through the record's setter, which leaves
// inputs the current vehicle does not map alone. An id outside the record is reported and skipped; the
// continuous trigger reports with its own form so the two writers can be told apart in a log.
#include "io/api/Input.h"

namespace quor::gw::ai {

class Bot;

enum class InputWriter { Entry = 1, ContinuousTrigger = 2 };

// False when the id is outside the record or the input is not mapped.
bool setInput(quor::tal2::io::PlayerInput& input, int id, float value, InputWriter writer = InputWriter::Entry);
// The same on the bot's record; false without one.
bool setBotInput(Bot* bot, int id, float value, InputWriter writer = InputWriter::Entry);

}  // namespace quor::gw::ai
