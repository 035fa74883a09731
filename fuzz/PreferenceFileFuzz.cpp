// The preference file's reader from any text: every value it keeps writes back to a line that reads as the
// same value, and the whole written file reads back without a bad line.
#include "fuzz/FuzzSupport.h"
#include "platform/mac/PreferenceText.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PSL::PrefValues values;
    PSL::ReadPrefText(text, "fuzz", values);
    std::string written;
    for (const auto& [key, value] : values)
        written += PSL::FormatPrefLine(key, value) + '\n';
    PSL::PrefValues again;
    require(PSL::ReadPrefText(written, "written", again) == 0, "a written file has no bad line");
    require(again == values, "the written file reads back as the values");
    return 0;
}
