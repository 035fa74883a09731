#pragma once
// The console object "RayTracer": lighting scripts and the developer drive the tracer with these, end-user access.
#include "core/ConsoleBinding.h"

namespace quor::tal2::tool {

// The light rows act on the active light and do not run while there is none; the others need the singleton.
const console::ConsoleTable& rayTracerCommands();

}  // namespace quor::tal2::tool
