// The closing of an event log a killed server left open, from any bytes: it never crashes, keeps what it closes
// as it was up to the cut, and what it closed needs no closing again.
#include "fuzz/FuzzSupport.h"
#include "game/rules/EventLogRepair.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> closed = quor::gw::closedEventLogText(input);
    if (!closed)
        return 0;
    const std::size_t kept = closed->find("<!-- closed as incomplete");
    require(kept != std::string::npos, "a closed log says so");
    // Before the note: the text up to the cut, and a line feed when it did not end with one.
    const std::size_t prefix = kept > 0 ? kept - 1 : 0;
    require(prefix <= input.size() && closed->compare(0, prefix, input, 0, prefix) == 0,
        "the text before the cut is kept as it was");
    require(!quor::gw::closedEventLogText(*closed), "a closed log needs no closing again");
    return 0;
}
