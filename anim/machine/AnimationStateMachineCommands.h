#pragma once
// The console commands that build the animation state machine: the static AnimationStateMachine.init and
// 41 commands on the active machine or its active state, in registration order.
#include "core/ConsoleBinding.h"

namespace quor::anim {

const tal2::ConsoleTable& animationStateMachineCommands();

}  // namespace quor::anim
