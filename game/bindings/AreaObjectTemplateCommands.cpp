// The commands of area object templates: the line's corners and its trigger radius.
#include "game/bindings/BindingRules.h"
#include "game/bindings/CommandSlots.h"
#include "world/game/area/AreaObject.h"
#include "world/template/SettingRows.h"

namespace quor::gw::bindings {

namespace {

using tal2::world::CID_AreaObjectTemplate;
using Area = tal2::world::AreaObjectTemplate;

Area* area() { return activeTemplateOf<Area, CID_AreaObjectTemplate>(); }
// Dereferences the active template without a test, so it may run only while an area template is
// active. The onActive wrapper on the trigger radius row sees to that, as the command is not found
// otherwise.
const tal2::world::AreaObjectSettings& areaSettings() { return area()->areaSettings(); }

}  // namespace

const ConsoleTable& areaObjectTemplateCommands() {
    // The trigger radius is read straight from the settings but written through setTriggerRadius,
    // so a script's write takes the same path as other callers of that setter.
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<Area, CID_AreaObjectTemplate>(method("addLinePoint", on(area, &Area::addLinePoint))),
        onActive<Area, CID_AreaObjectTemplate>(property(
            tal2::world::areaObjectSettingRows().nameOf<&tal2::world::AreaObjectSettings::triggerRadius>(),
            [] { return areaSettings().triggerRadius; }, on(area, &Area::setTriggerRadius))),
    };
    return table;
}

}  // namespace quor::gw::bindings
