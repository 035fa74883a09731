// Console lines from any text, executed on the main console with the io module's commands: as script
// text, as typed lines (with or without the end of line) and as keys. The first byte chooses how and
// with which access; the rest is the text.
#include "fuzz/ConsoleHarness.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2::io;
using tarvos::fuzz::ConsoleHarness;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<ConsoleHarness::Input> input = ConsoleHarness::split(data, size);
    if (!input)
        return 0;
    const std::uint8_t mode = input->mode;
    const std::string& text = input->text;
    ConsoleHarness& harness = ConsoleHarness::instance();
    harness.resetFolder("");
    harness.execute(text, [&](OldConsole& console) {
        console.setAccess(mode & 4 ? TotalAccess : EndUserAccess);
        console.setLineBudget(ConsoleHarness::lineBudget(text));
        std::string result;
        switch (mode & 3) {
        case 0:
            console.executeLine(text, result, false, false, false, false, true);
            break;
        case 1:
            console.executeLine(text, result, true, true, true, (mode & 8) != 0, false);
            break;
        case 2:
            console.executeLine(text + "\n", result, (mode & 8) != 0, false, false, true, true);
            break;
        default: {
            // As keys: Enter for each end of line, Tab for '~' (completion).
            std::string input;
            std::vector<std::string> lines;
            for (char key : text)
                console.update(key == '\n' ? '\r' : key == '~' ? '\t' : key, input, lines);
            console.getLines(mode >> 4, lines);
            break;
        }
        }
    });
    return 0;
}
