#pragma once
// A plan as the plan printer shows it, one line per statement indented by its depth.
#include <string>
#include <vector>

namespace quor::gw::ai {
class Bot;
class BotScript;
}  // namespace quor::gw::ai

namespace tarvos::test {

// The root is the caller's; null prints nothing.
std::vector<std::string> printedPlan(quor::gw::ai::BotScript* root, quor::gw::ai::Bot* bot);

}  // namespace tarvos::test
