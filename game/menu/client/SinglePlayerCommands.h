#pragma once
// The settings file's commands of the skirmish and the campaign page ("Game.setSkirmishAiSkill 3"), each
// known while its page exists.
#include "core/ConsoleBinding.h"

namespace quor::gw::menu {

const quor::tal2::console::ConsoleTable& skirmishCommands();
const quor::tal2::console::ConsoleTable& campaignCommands();

}  // namespace quor::gw::menu
