#pragma once
// A plan tree as one line of text with the values the tests check: moves with their goal, speeds, emergency
// mark and break condition, flights with their height margin, poses with their run condition, serials with
// their children, and the time, position, speed and boolean conditions.
#include <string>

namespace quor::gw::ai {
class BAPCondition;
class BotScript;
}  // namespace quor::gw::ai

namespace tarvos::test {

std::string describeCondition(quor::gw::ai::BAPCondition* condition);
std::string describePlan(quor::gw::ai::BotScript* root);

}  // namespace tarvos::test
