// Any bytes as a menu object file, in either format, through the loader over in-memory files: it loads or
// refuses with a message, and whatever it loaded saves again (or refuses) without a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "menu/MenuClasses.h"
#include "tests/support/menu/RecordingSystem.h"

using namespace quor::vyne;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (registerMenuClasses(), test::registerTestClasses(), true);
    (void)registered;
    test::RecordingSystem system;
    system.files["Menu"] = test::Bytes(data, data + size);
    Object* root = nullptr;
    Object::loadNewStream(system, root, "Menu");
    if (root && !root->name())
        Object::clear(system, root);
    system.saveNamedObjects();
    return 0;
}
