// Seeds of the application's settings readers: content checksum files as the tool mode writes them (with
// the lines a reader must skip), map-list files as the application writes them, and the profile and video
// files the default video mode comes from; the shell's preference files.
#include "fuzz/Seeds.h"

#include "game/app/ContentCrc32.h"
#include "game/app/MapListFile.h"
#include "platform/mac/PreferenceText.h"

namespace tarvos::fuzz::seeds {

// The first byte tells the kinds apart, 0 for checksum lines and 1 for map-list text. It is made
// with std::string(1, '\0') because a plain literal holding a zero would end there and add
// nothing.
std::vector<std::string> contentChecksums() {
    using quor::gw::ContentCrc32Table;
    using quor::gw::MapListEntry;
    // The first two lines share all three names and differ only in the number, so the table holds
    // a duplicate; 4294967295 is the largest unsigned 32-bit value.
    const std::string table = ContentCrc32Table::line("TARVOS", "Bocage", "GPM_CQ", 123) +
                              ContentCrc32Table::line("TARVOS", "Bocage", "GPM_CQ", 4294967295u) +
                              ContentCrc32Table::line("RIrez1", "Oasis", "GPM_COOP", 7);
    // The variations are a word after the number, a trailing blank, changed case with extra blanks
    // and CR LF, and a number past 32 bits.
    const std::string skipped = "game.addContentCrc32 TARVOS Bocage GPM_CQ 200 extra\n"
                                "game.addContentCrc32 TARVOS Bocage GPM_CQ 201 \n"
                                "   GAME.ADDCONTENTCRC32  tarvos bocage gpm_cq 125\r\n"
                                "game.addContentCrc32 TARVOS Bocage GPM_CTF 99999999999\n";
    const std::vector<MapListEntry> list = {{"Bocage", quor::gw::GPM_CQ, "TARVOS"},
        {"Harbour", quor::gw::GPM_CTF, "RIrez1"}};
    const std::string mapList = quor::gw::mapListText(list, list.back());
    return {std::string(1, '\0') + table, std::string(1, '\0') + table + skipped, std::string(1, '\1') + mapList,
        std::string(1, '\1') + "Game.setCurrentLevel Oasis GPM_TDM\n"};
}

std::vector<std::string> videoModeFiles() {
    // Byte 0 leads profile lines and byte 1 display modes, among them a command without its
    // argument and a mode with two numbers instead of four.
    return {std::string(1, '\0') + "game.setProfile \"Default\"\n",
        std::string(1, '\0') + "rem\r\ngame.setProfile\ngame.setProfile  Pat\r\n",
        std::string(1, '\1') + "game.setGameDisplayMode 1024 768 32 75\n",
        std::string(1, '\1') + "game.setGameDisplayMode 640 480\ngame.setGameDisplayMode -8 +99999999999 16\r\n"};
}

std::vector<std::string> preferenceFiles() {
    // The smallest 32-bit value is written as a subtraction because 2147483648 alone does not fit
    // an int.
    const PSL::PrefValues values = {{"ControlClickAsRightClick", true}, {"GameDisplayWidth", std::int32_t{-32768}},
        {"GameDisplayWindowLocX", std::int32_t{-2147483647 - 1}}, {"Blank\tand tab", std::string("a b\tc")},
        {"Line", std::string("first\n\"second\" \\")}, {"Empty", std::string()},
        {"Joystick 0000045e:0000028e", PSL::PrefNumberDictionary{{"X min", -32768}, {"X max", 32767}}}};
    std::string file;
    for (const auto& [key, value] : values)
        file += PSL::FormatPrefLine(key, value) + '\n';
    // The second seed repeats the lines between a note and three odd ones: a number past 32 bits,
    // an unclosed quote and a dictionary with a lone string.
    return {file,
        "# a note\r\n" + file + "number \"Big\" 99999999999\nstring \"Open\" \"text\ndictionary \"D\" \"x\"\n"};
}

}  // namespace tarvos::fuzz::seeds
