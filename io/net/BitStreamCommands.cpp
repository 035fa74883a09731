/*
 * Builds the bit stream's console table on the first call and returns that same table from then
 * on.
 */
#include "io/net/BitStreamCommands.h"

#include "core/ConsoleBinding.h"
#include "io/net/BitStream.h"

namespace quor::tal2::io {

const console::ConsoleTable& bitStreamCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("BitStream", 2),
        property("relativeCompressionEnabled", &BitStream::m_relativeCompressionEnabled),
    };
    return table;
}

}  // namespace quor::tal2::io
