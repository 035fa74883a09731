// Settings scripts from any bytes, read by the setup tool's General, GamePlay and Advanced pages as it reads
// "ServerSettings.con" and "AdminSettings.con" at start (the pages' controls unbound), then written again:
// every line written carries its value whole, a text in one pair of double quotes and no line end inside.
#include "fuzz/FuzzSupport.h"
#include "setup/AdvancedDialog.h"
#include "setup/GamePlayDialog.h"
#include "setup/GeneralDialog.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

using tarvos::fuzz::require;

namespace {

void requireCarried(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto quotes = std::count(line.begin(), line.end(), '"');
        require(quotes == 0 || quotes == 2, "a text is in one pair of quotes");
        require(std::none_of(line.begin(), line.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; }),
            "no control character inside a line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    tarvos::setup::CGeneralDialog general;
    tarvos::setup::CGamePlayDialog gamePlay;
    tarvos::setup::CAdvancedDialog advanced;
    std::ostringstream server, admin;
    for (tarvos::setup::CSettingsTab* page :
        std::initializer_list<tarvos::setup::CSettingsTab*>{&general, &gamePlay, &advanced}) {
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back('\0');
        char* start = buffer.data();
        page->LoadSettings(start);
        require(start == buffer.data(), "the pointer stays");
        page->ApplySettings();
        page->SaveData(server, admin);
    }
    requireCarried(server.str());
    requireCarried(admin.str());
    return 0;
}
