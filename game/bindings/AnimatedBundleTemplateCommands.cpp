// The skeleton commands of animated bundle templates (and of the kinds that answer for them).
#include "game/bindings/CommandSlots.h"
#include "game/bindings/SkeletonRows.h"

namespace quor::gw::bindings {

const ConsoleTable& animatedBundleTemplateCommands() {
    static const ConsoleTable table(skeletonRows<tal2::world::CID_AnimatedBundleTemplate>());
    return table;
}

}  // namespace quor::gw::bindings
