/*
 * Asks a thing by interface query whether it can write itself as script, and copies a memory
 * stream's bytes into a string.
 */
#include "tools/admin/ConsoleScript.h"

#include "io/api/IStream.h"
#include "world/api/IConsoleSaveable.h"

namespace quor::tal2::tool {

bool makeConsoleScript(IBase* thing, io::IStream* stream) {
    if (!thing || !stream)
        return false;
    auto* saveable = static_cast<world::IConsoleSaveable*>(thing->queryInterface(world::IID_IConsoleSaveable));
    return saveable && saveable->makeScript(stream);
}

std::string getAsString(io::IMemStream* buffer) {
    if (!buffer || buffer->getSize() == 0)
        return std::string();
    // The size is passed along, so the buffer needs no terminator and bytes of 0 are kept.
    return std::string(reinterpret_cast<const char*>(buffer->getPtr()), buffer->getSize());
}

}  // namespace quor::tal2::tool
