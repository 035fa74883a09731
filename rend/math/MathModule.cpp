#include "rend/math/MathModule.h"

#include "core/ConsoleManager.h"
#include "core/Vector.h"

#include <typeinfo>

namespace quor::tal2 {

bool initMath() { return true; }

void closeMath() {}

bool MathModule::init() {
    initMath();
    console::manager->registerNameForType(typeid(Vec2).name(), "vec2");
    console::manager->registerNameForType(typeid(Vec3).name(), "vec3");
    console::manager->registerNameForType(typeid(Vec4).name(), "vec4");
    return true;
}

bool MathModule::close() {
    closeMath();
    return true;
}

}  // namespace quor::tal2
