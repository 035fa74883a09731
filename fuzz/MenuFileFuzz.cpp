// Any bytes as a menu object file, in either format, through the loader over in-memory files, the game's widgets
// among its classes: it loads or refuses with a message, a loaded node graph runs its passes, and whatever it
// loaded saves again (or refuses) without a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "game/menu/widgets/WidgetClasses.h"
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"
#include "tests/support/menu/RecordingSystem.h"

using namespace quor::vyne;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (registerMenuClasses(), quor::tal2::menu::registerEngineMenuClasses(),
        registerWidgetClasses(), test::registerTestClasses(), true);
    (void)registered;
    test::RecordingSystem system;
    system.files["Menu"] = test::Bytes(data, data + size);
    // A loaded node graph becomes the start node: it is shown, updated and painted as well.
    system.load("Menu", nullptr);
    system.paint();
    system.saveNamedObjects();
    return 0;
}
