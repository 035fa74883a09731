// Console scripts from any text, run the way scripts run: the text is written to script files of the
// game's folder and packed into a mounted archive, and one of them is run or included from a console line
// with arguments. The first byte chooses how and with which access; the rest is the script. The script may
// run or include itself.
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
    harness.resetFolder(text);
    static const char* const lines[] = {"run fuzz 1 \"two words\"\n", "include fuzz v_x\n", "run scripts/fuzz 1\n",
                                        "Console.run fuzz\n"};
    const char* line = lines[mode & 3];
    harness.execute(text, [&](OldConsole& console) {
        console.setAccess(mode & 4 ? TotalAccess : EndUserAccess);
        console.setLineBudget(ConsoleHarness::lineBudget(line));
        console.setUseRelativePaths((mode & 8) != 0);
        std::string result;
        console.executeLine(line, result, false, false, false, (mode & 16) != 0, true);
    });
    return 0;
}
