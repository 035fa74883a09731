#include "io/console/UtilsCommands.h"

#include "core/ConsoleBinding.h"
#include "core/VectorConsole.h"
#include "io/console/ConsoleExpr.h"

namespace quor::tal2::io {

namespace {
Vec3 withComponent(Vec3 v, int i, float value) {
    v[i] = value;
    return v;
}
}  // namespace

const console::ConsoleTable& utilsCommands() {
    using namespace console;
    using S = std::string;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Utils", 2),
        method("modI", [](int a, int b) { return console_modI(a, b); }),
        method("setV3X", [](Vec3 v, float x) { return withComponent(v, 0, x); }),
        method("setV3Y", [](Vec3 v, float y) { return withComponent(v, 1, y); }),
        method("setV3Z", [](Vec3 v, float z) { return withComponent(v, 2, z); }),
        method("getV3X", [](Vec3 v) { return v.x; }),
        method("getV3Y", [](Vec3 v) { return v.y; }),
        method("getV3Z", [](Vec3 v) { return v.z; }),
        // A malformed expression is just false here; its message is dropped.
        method("expr",
            [](const S& left, const S& op, const S& right) {
                std::string error;
                return console_expr(left, op, right, error);
            },
            S(), S()),
        method("mathExprI", [](int a, const S& op, int b) { return console_mathExprI(a, op, b); }),
        method("mathExprF", [](float a, const S& op, float b) { return console_mathExprF(a, op, b); }),
        method("mathExprV2", [](Vec2 a, const S& op, Vec2 b) { return console_mathExprV2(a, op, b); }),
        method("mathExprV3", [](Vec3 a, const S& op, Vec3 b) { return console_mathExprV3(a, op, b); }),
        method("mathExprV4", [](Vec4 a, const S& op, Vec4 b) { return console_mathExprV4(a, op, b); }),
    };
    return table;
}

}  // namespace quor::tal2::io
