#pragma once
// The AI main object makes the bot manager, the settings the radio and the console the level-of-detail
// manager through their creation hooks: the module fills each one that is empty while it runs and empties
// only those it filled.
namespace quor::gw::ai {

void fillManagerHooks();
void releaseManagerHooks();

}  // namespace quor::gw::ai
