#pragma once
// The tools' modules as a program's module table makes them: the table names them by these functions, so it
// needs none of the tools' own headers. Each comes with one reference.
#include "core/IModule.h"

namespace quor::tal2::tool {

// The lexicon reader class ("quor.tal2.tool.Lexicon.Excel"), through which the core locale makes its lexicons.
// Every program that loads lexicons has it, the dedicated server included: the locale creates them by class id.
IModule* newToolModule();
// No classes or singletons. Its parts own the object administrator, which init puts in the
// tool::objectTemplateAdm slot (emptied when the module goes, so the commands still run after close), and it
// registers the administration's console commands (tools/admin/ObjectAdministration.h).
IModule* newObjectModule();
// The game's benchmark: its class ("quor.tal2.tool.Benchmark"), which the ToolBenchmark singleton (into
// tool::toolBenchmark) and the editors' tool handler create, and the toolBenchmark commands.
IModule* newToolBenchmarkModule();
// The lightmap ray tracer (the game's only): its class ("quor.tal2.tool.RayTracer"), the RayTracer singleton (into
// tool::rayTracer) and the RayTracer commands.
IModule* newRayTracerModule();
// The game's object editor ("quor.tal2.tool.ObjectEditor") and its objectEditor commands; its parts own the
// game's tool handler, which init puts in an empty tool::toolHandler slot (emptied when the module goes, with
// the handler's tools), and the classic object editor, which it puts in an empty tool::objectEditor slot the same
// way. Not in the server program.
IModule* newObjectEditorModule();
// The game's terrain editor, which its parts own and put in the tool::terrainEditor slot while the module runs,
// its TerrainEditor commands and the c_EM_ edit-mode constants. Not in the server program.
IModule* newTerrainModule();
// The game's object assembler ("quor.tal2.tool.ObjectAssembler") and its objectAssembler command. Not in the
// server program.
IModule* newObjectAssemblerModule();

}  // namespace quor::tal2::tool
