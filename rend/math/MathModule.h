#pragma once
// The maths area's module: no classes and no singletons; its start gives the console the names of the
// vector types ("vec2", "vec3", "vec4"). Both programs have it.
#include "core/ModuleBase.h"

namespace quor::tal2 {

// The maths area's own start and end; nothing to set up.
bool initMath();
void closeMath();

class MathModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>&) override {}
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    bool init() override;
    bool close() override;

private:
    ~MathModule() override = default;
};

}  // namespace quor::tal2
