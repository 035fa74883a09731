// The maths area's module: no classes and no singletons; its start gives the console the names of the vector
// types ("vec2", "vec3", "vec4"). Both programs have it.
#include "core/ConsoleManager.h"
#include "core/ModuleBase.h"
#include "core/Vector.h"
#include "rend/api/RendModules.h"

#include <typeinfo>

namespace quor::tal2 {

namespace {

struct MathParts : ModuleParts {
    static bool init() {
        console::manager->registerNameForType(typeid(Vec2).name(), "vec2");
        console::manager->registerNameForType(typeid(Vec3).name(), "vec3");
        console::manager->registerNameForType(typeid(Vec4).name(), "vec4");
        return true;
    }
};

}  // namespace

IModule* rend::newMathModule() { return new ModuleOf<MathParts>(); }

}  // namespace quor::tal2
