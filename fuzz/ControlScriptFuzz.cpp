// A control script from any bytes, read line by line onto a fresh controls page against every group, in the
// player's pass and the default pass: each line is handed over in a buffer of exactly its length (a read past
// it is caught), a line that is no ControlMap command is never taken, and the page writes its groups again.
#include "fuzz/FuzzSupport.h"
#include "game/menu/options/Controls.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace quor::gw::menu;
using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Controls controls;
    const bool defaultPass = size > 0 && (data[0] & 1) != 0;
    std::size_t begin = 0;
    while (begin <= input.size()) {
        const std::size_t end = std::min(input.size(), input.find('\n', begin));
        const std::size_t length = end - begin;
        std::unique_ptr<char[]> exact(new char[length == 0 ? 1 : length]);
        std::copy(input.begin() + static_cast<std::ptrdiff_t>(begin), input.begin() + static_cast<std::ptrdiff_t>(end),
            exact.get());
        const std::string_view line(exact.get(), length);
        for (ControlsType type : {CommonGame, CommonPlayer, Infantry, LandSea, Air}) {
            const bool taken = controls.loadControls(line, controlsGroup(type), type == CommonGame, type, defaultPass);
            require(!taken || line.rfind("ControlMap.", 0) == 0, "only ControlMap lines are taken");
        }
        begin = end + 1;
    }
    std::string written;
    for (ControlsType type : {CommonGame, CommonPlayer, Infantry, LandSea, Air})
        controls.saveControls(written, controlsGroup(type));
    std::size_t at = 0;
    while (at < written.size()) {
        require(written.compare(at, 11, "ControlMap.") == 0, "every written line is a ControlMap command");
        at = written.find('\n', at) + 1;
        require(at != 0, "every written line ends");
    }
    return 0;
}
