// Any text as an argument of each type the AI's console commands register (the first byte chooses the
// type): refused, or a value whose written text reads back to a value written alike.
#include "fuzz/FuzzSupport.h"
#include "tests/game/ai/bindings/AIConsoleTextTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto types = tarvos::test::aiConsoleTextTypes();
    const tarvos::test::AIConsoleTextType& type = types[data[0] % types.size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (const std::optional<std::string> written = type.readWritten(text)) {
        const std::optional<std::string> again = type.readWritten(*written);
        require(again.has_value(), "a written value reads back");
        require(*again == *written, "a written value reads back to a value written alike");
    }
    return 0;
}
