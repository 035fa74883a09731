// The commands common to every template.
#include "world/template/ActiveTemplate.h"
#include "world/template/BaseTemplateCommands.h"

namespace quor::tal2::world {

const ConsoleTable& templateCommands() {
    using namespace console;
    // Looks the active template up as a plain IObjectTemplate, so both properties reach beyond
    // simple objects. The simple-object table has a networkableInfo of its own, bound to that
    // class, so a change to one may be needed in both.
    constexpr auto anyTemplate = activeTemplateOf<IObjectTemplate, CID_ObjectTemplate>;
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("networkableInfo", on(anyTemplate, &IObjectTemplate::getNetworkableInfo),
                 on(anyTemplate, &IObjectTemplate::setNetworkableInfo))
            .dynamic(),
        property("cullRadiusScale", on(anyTemplate, &IObjectTemplate::getCullRadiusScale),
                 on(anyTemplate, &IObjectTemplate::setCullRadiusScale))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::world
