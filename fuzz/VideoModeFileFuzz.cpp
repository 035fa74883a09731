// The game's readers of the default video mode's two settings files from any text: the profile file's
// "game.setProfile" line (even first byte) and the profile's "game.setGameDisplayMode" line (odd first
// byte). A name found is no longer than its limit, holds no double quote and is a word of the text; a mode
// found comes from a line of the text with the command.
#include "fuzz/FuzzSupport.h"
#include "game/view/VideoModeFile.h"

#include <cstddef>
#include <cstdint>

using tarvos::fuzz::require;

namespace {

void readProfile(const std::string& text) {
    const std::optional<std::string> name = quor::gw::readProfileName(text);
    if (!name)
        return;
    require(name->size() <= quor::gw::kMaxProfileNameLength, "a name within its limit");
    require(name->find('"') == std::string::npos, "no double quote in the name");
    require(name->find_first_of(" \t\r\n") == std::string::npos, "a name is one word");
    require(text.find("game.setProfile") != std::string::npos, "a name comes from a profile line");
    require(quor::gw::readProfileName(text) == name, "reading again gives the same name");
}

void readVideo(const std::string& text) {
    const std::optional<quor::gw::DisplayModeLine> mode = quor::gw::readDisplayMode(text);
    if (!mode)
        return;
    require(text.find("game.setGameDisplayMode") != std::string::npos, "a mode comes from a display mode line");
    const std::string line = "game.setGameDisplayMode " + std::to_string(mode->width) + " " +
                             std::to_string(mode->height) + " " + std::to_string(mode->depth) + "\n";
    const std::optional<quor::gw::DisplayModeLine> again = quor::gw::readDisplayMode(line);
    require(again && again->width == mode->width && again->height == mode->height && again->depth == mode->depth,
        "the mode read back from its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    if (input->mode % 2 == 0)
        readProfile(input->bytes);
    else
        readVideo(input->bytes);
    return 0;
}
