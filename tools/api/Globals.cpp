// The tools' global slots.
#include "tools/api/IObjectEditor.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "tools/api/IRayTracer.h"
#include "tools/api/IRoadCellMap.h"
#include "tools/api/ITerrainEditor.h"
#include "tools/api/IToolBenchmark.h"
#include "tools/api/IToolHandler.h"
#include "tools/api/ToolHost.h"

namespace quor::tal2::tool {

// These slots are plain pointers that own nothing and start as null, before any constructor of a
// global runs. Code using one has to allow for null.
IToolHost* toolHost = nullptr;
IObjectTemplateAdm* objectTemplateAdm = nullptr;
IObjectEditor* objectEditor = nullptr;
IToolBenchmark* toolBenchmark = nullptr;
IToolHandler* toolHandler = nullptr;
ITool* objectEditor2 = nullptr;
ITool* objectAssembler = nullptr;
IRayTracer* rayTracer = nullptr;
ITerrainEditor* terrainEditor = nullptr;
// A slot for a function, to be tested before the call; the caller owns the map it returns.
std::unique_ptr<IRoadCellMap> (*createRoadCellMap)(const std::string&, int, int, int, int, int) = nullptr;
void (*setPathGridSizeInBits)(int, int) = nullptr;

}  // namespace quor::tal2::tool
