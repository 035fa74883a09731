#pragma once
// The AI settings as a short report for the console: the counts, the world size and, per vehicle type,
// whether each behaviour has a plan generator.
#include <string>

namespace quor::gw::ai {

// Empty without settings; unset counts (-1) list no vehicle and no behaviour.
std::string aiSettingsReport();

}  // namespace quor::gw::ai
