// The ray tracer's module: the tracer's class, its singleton "RayTracer" and the RayTracer commands.
#include "core/ModuleBase.h"
#include "tools/api/ToolModules.h"
#include "tools/editors/RayTracer.h"
#include "tools/editors/RayTracerCommands.h"

namespace quor::tal2::tool {

namespace {

struct RayTracerParts : ModuleParts {
    static void classes(std::vector<ClassRegInfo>& classes) {
        classes.emplace_back(CID_RayTracer, "quor.tal2.tool.RayTracer", &RayTracer::create);
    }
    static void singletons(std::vector<SingletonRegInfo>& singletons) {
        singletons.emplace_back("RayTracer", &rayTracer, IID_IRayTracer, CID_RayTracer);
    }
    static const ConsoleObjectList& commands() { return rayTracerCommands().objects(); }
};

}  // namespace

IModule* newRayTracerModule() { return new ModuleOf<RayTracerParts>(); }

}  // namespace quor::tal2::tool
