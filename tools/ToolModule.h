#pragma once
// The tool module: it registers the lexicon reader class ("quor.tal2.tool.Lexicon.Excel"), through which
// the core locale makes its lexicons. Every program that loads lexicons has it, the dedicated server
// included: the locale creates them by class id. The benchmark is the game's (ToolBenchmarkModule). It comes
// with one reference.
#include "core/IModule.h"

namespace quor::tal2::tool {

IModule* newToolModule();

}  // namespace quor::tal2::tool
