/*
 * Looks up the shell's texts by key and works out the user's language. GetResString is the centre:
 * it answers scan code keys and "LANGUAGE" by computation and searches the registered tables,
 * newest first, for other keys. The C string variants copy its result into a caller's buffer. The
 * language name, taken from the locale variables, is turned into a number that GetCurrentLanguage
 * keeps for the rest of the run, and the locale numbers are derived from that. The table chain and
 * the kept language are shared state without a lock.
 */
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string_view>
#include <optional>
#include <span>
#include <utility>
#include <vector>

char PSL::mGameName[1024] = "Tarvos";
char PSL::mAppVersWithBuildStr[128] = "";

namespace {

using StringTable = std::span<const std::pair<std::string_view, std::string_view>>;

// The shell's string table, "PSLCore". Each error key has a printf-style "_err" message and an "_explain" text.
constexpr std::pair<std::string_view, std::string_view> kCoreStrings[] = {
    {"Yes", "Yes"},
    {"No", "No"},
    {"CPU603", "a PowerPC 603"},
    {"kErrFatalErrorNotCaught_err", "<<<kGameName>>> has met an error it cannot recover from."},
    {"kErrFatalErrorNotCaught_explain", "<<<kGameName>>> has to quit. Please start <<<kGameName>>> again."},
    {"kErrInsufficientCPU_err", "<<<kGameName>>> needs at least %s processor."},
    {"kErrInsufficientCPU_explain", "This computer's processor is too old to run the game."},
    {"kErrInsufficientCPUSpeed_err", "<<<kGameName>>> needs a processor of at least %d MHz."},
    {"kErrInsufficientCPUSpeed_explain", "The game may run too slowly on this computer."},
    {"kErrInsufficientSystemVersion_err", "<<<kGameName>>> needs system version %s or later."},
    {"kErrInsufficientSystemVersion_explain", "Please update the operating system."},
    {"kErrNeedSoundMgr_err", "<<<kGameName>>> needs sound support version %s or later."},
    {"kErrNeedSoundMgr_explain", "Please update the operating system."},
    {"kErrNeedQuickTime_err", "<<<kGameName>>> needs media support version %s or later."},
    {"kErrNeedQuickTime_explain", "Please install the media components the game needs."},
    {"kErrInsufficientHDSpace_err", "<<<kGameName>>> needs at least %.1f MB of free disk space."},
    {"kErrInsufficientHDSpace_explain", "Please free some space on the disk that holds the game."},
    {"kErrFileNotFound_err", "The file \"%s\" could not be found."},
    {"kErrFileNotFound_explain", "The game's files are missing or damaged. Please install <<<kGameName>>> again."},
    {"kErrHostGameFailed_err", "The game could not be hosted."},
    {"kErrHostGameFailed_explain", "The server could not be started on the chosen address and port."},
    {"kErrPasswordRefused_err", "The game is not hosted: %s."},
    {"kErrPasswordRefused_explain",
        "Without the password its admin set, the server would be open to everyone. Correct the password and "
        "start again."},
    {"kErrServerRunning_err", "Another server (process %s) runs on this data folder."},
    {"kErrServerRunning_explain",
        "Its logs and settings are in use. Stop it first, or start this one on another data folder (--data DIR)."},
    {"kErrNotWithGameRanger_err", "This is not possible in a game started by GameRanger."},
    {"kErrNotWithGameRanger_explain", "Please host the game from GameRanger."},
    {"kErrNoDataFolder_err", "The data folder \"%s\" was not found."},
    {"kErrNoDataFolder_explain",
        "Name the folder that holds the game's data with --data DIR or in the environment variable "
        "TARVOS_DATA_DIR; without either, <<<kGameName>>> looks for \"Data\" beside the program."},
    {"kErrCommandLineTooLong_err", "The command line is longer than %d bytes."},
    {"kErrCommandLineTooLong_explain", "Please give fewer or shorter options."},
    {"kErrMissingOptionValue_err", "The option %s needs a value."},
    {"kErrMissingOptionValue_explain", "Write the value after the option, separated by a blank."},
    {"kErrRelaunchFailed_err", "<<<kGameName>>> could not start again: %s."},
    {"kErrRelaunchFailed_explain", "<<<kGameName>>> goes on as it was."},
};

// The game's own wording, "TARVOS", searched before the shell's once the game registers it.
constexpr std::pair<std::string_view, std::string_view> kGameStrings[] = {
    {"kErrHostGameFailed_explain",
        "The server could not be started on the chosen address and port. Choose another port in the "
        "multiplayer menu and host again."},
};

// Connects the names in the chain with their texts. A name registered without a row here finds
// nothing, and the search moves on to the next table.
constexpr std::pair<std::string_view, StringTable> kStringFiles[] = {{"PSLCore", kCoreStrings},
    {"TARVOS", kGameStrings}};

// Newest first. The shell's own table is there from the start, so texts read before the shell starts are
// its texts; EnterPSL registering it again changes nothing a reader sees.
std::vector<std::string>& stringChain() {
    // Created on first use, so it also works for calls made while other files' globals are being
    // initialised.
    static std::vector<std::string> chain{"PSLCore"};
    return chain;
}

// An empty optional means the key is not in this table, which lets the caller try the next one; an
// entry with empty text would end the search.
std::optional<std::string_view> lookUp(std::string_view table, std::string_view key) {
    for (const auto& [name, strings] : kStringFiles) {
        if (name != table)
            continue;
        for (const auto& [entry, text] : strings) {
            if (entry == key)
                return text;
        }
    }
    return std::nullopt;
}


// The key names of "ScanCode_<scan code>" (extended keys with bit 7 set).
// clang-format off
constexpr std::pair<int, std::string_view> kScanCodeNames[] = {
    {0x01, "Esc"}, {0x02, "1"}, {0x03, "2"}, {0x04, "3"}, {0x05, "4"}, {0x06, "5"}, {0x07, "6"}, {0x08, "7"},
    {0x09, "8"}, {0x0A, "9"}, {0x0B, "0"}, {0x0C, "-"}, {0x0D, "="}, {0x0E, "Backspace"}, {0x0F, "Tab"},
    {0x10, "Q"}, {0x11, "W"}, {0x12, "E"}, {0x13, "R"}, {0x14, "T"}, {0x15, "Y"}, {0x16, "U"}, {0x17, "I"},
    {0x18, "O"}, {0x19, "P"}, {0x1A, "["}, {0x1B, "]"}, {0x1C, "Enter"}, {0x1D, "Ctrl"}, {0x1E, "A"}, {0x1F, "S"},
    {0x20, "D"}, {0x21, "F"}, {0x22, "G"}, {0x23, "H"}, {0x24, "J"}, {0x25, "K"}, {0x26, "L"}, {0x27, ";"},
    {0x28, "'"}, {0x29, "`"}, {0x2A, "Shift"}, {0x2B, "\\"}, {0x2C, "Z"}, {0x2D, "X"}, {0x2E, "C"}, {0x2F, "V"},
    {0x30, "B"}, {0x31, "N"}, {0x32, "M"}, {0x33, ","}, {0x34, "."}, {0x35, "/"}, {0x36, "Right Shift"},
    {0x37, "Num *"}, {0x38, "Alt"}, {0x39, "Space"}, {0x3A, "Caps Lock"}, {0x3B, "F1"}, {0x3C, "F2"}, {0x3D, "F3"},
    {0x3E, "F4"}, {0x3F, "F5"}, {0x40, "F6"}, {0x41, "F7"}, {0x42, "F8"}, {0x43, "F9"}, {0x44, "F10"},
    {0x45, "Pause"}, {0x46, "Scroll Lock"}, {0x47, "Num 7"}, {0x48, "Num 8"}, {0x49, "Num 9"}, {0x4A, "Num -"},
    {0x4B, "Num 4"}, {0x4C, "Num 5"}, {0x4D, "Num 6"}, {0x4E, "Num +"}, {0x4F, "Num 1"}, {0x50, "Num 2"},
    {0x51, "Num 3"}, {0x52, "Num 0"}, {0x53, "Num Del"}, {0x57, "F11"}, {0x58, "F12"}, {0x8D, "Num ="},
    {0x9C, "Num Enter"}, {0x9D, "Right Ctrl"}, {0xB5, "Num /"}, {0xB7, "Print Screen"}, {0xB8, "Right Alt"},
    {0xC5, "Num Lock"}, {0xC7, "Home"}, {0xC8, "Up"}, {0xC9, "Page Up"}, {0xCB, "Left"}, {0xCD, "Right"},
    {0xCF, "End"}, {0xD0, "Down"}, {0xD1, "Page Down"}, {0xD2, "Insert"}, {0xD3, "Delete"},
};
// clang-format on

constexpr std::string_view kScanCodeKey = "ScanCode_";

// Reads the digits behind the prefix as a decimal number, although the table is written in
// hexadecimal: "ScanCode_200" is 0xC8 and gives "Up", while "ScanCode_72" is 0x48 and gives "Num
// 8". A character that is not a digit, or a code without a name, gives an empty string. A key with
// no digits counts as code 0, which has no name either.
std::string scanCodeName(std::string_view key) {
    int scan = 0;
    for (char c : key.substr(kScanCodeKey.size())) {
        // Checked before the multiplication, so scan cannot pass 255 * 10 + 9 = 2559 and a long
        // row of digits cannot overflow it.
        if (c < '0' || c > '9' || scan > 255)
            return {};
        scan = scan * 10 + (c - '0');
    }
    for (const auto& [code, name] : kScanCodeNames) {
        if (code == scan)
            return std::string(name);
    }
    return {};
}

// The first of the locale variables that is set and not empty decides, as the C library's own lookup does.
std::string_view localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {{"de", "German"}, {"fr", "French"},
                {"it", "Italian"}, {"es", "Spanish"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"}};
            // The first two letters decide, so "de_DE.UTF-8" and "de_AT" both give German.
            const std::string_view code = std::string_view(value).substr(0, 2);
            for (const auto& [prefix, language] : kLanguages) {
                if (code == prefix)
                    return language;
            }
            // A value outside the list, such as "C", ends the search. With LC_ALL=C and LANG=de_DE
            // the answer is English, because LANG is not consulted.
            return "English";
        }
    }
    return "English";
}

}  // namespace

// Puts the table in front, so its texts hide those with the same key in older tables. With
// "TARVOS" registered, kErrHostGameFailed_explain comes from the game's table, while
// kErrHostGameFailed_err is still found in "PSLCore". The same name can be in the chain more than
// once.
void PSL::RegisterStringFile(const char* table) {
    if (table)
        stringChain().insert(stringChain().begin(), table);
}

// Takes out the newest entry of that name and leaves older ones, so a table registered twice has
// to be unregistered twice. A null or unknown name changes nothing.
void PSL::UnregisterStringFile(const char* table) {
    std::vector<std::string>& chain = stringChain();
    const auto found = table ? std::find(chain.begin(), chain.end(), table) : chain.end();
    if (found != chain.end())
        chain.erase(found);
}

// The key must not be null, as a string_view is built from it. An unknown key gives an empty
// string. Marks such as <<<kGameName>>> and printf fields come back as they stand, for the caller
// to fill in.
std::string PSL::GetResString(const char* key) {
    if (std::string_view(key).starts_with(kScanCodeKey))
        return scanCodeName(key);
    if (std::string_view(key) == "LANGUAGE")
        return std::string(localeLanguage());
    for (const std::string& table : stringChain()) {
        if (std::optional<std::string_view> text = lookUp(table, key))
            return std::string(*text);
    }
    return {};
}

// Cuts the text to size - 1 bytes and terminates it: "German" with a size of 4 becomes "Ger". The
// cut counts bytes, not characters. With a size of 0 or less the buffer is not touched.
char* PSL::GetResStringAsCString(const char* key, char* buffer, long size) {
    if (size <= 0) return buffer;
    std::string text = GetResString(key);
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

// Takes the size before the buffer, the other way round from GetResStringAsCString.
char* PSL::GetCurrentLanguageID(long size, char* buffer) { return GetResStringAsCString("LANGUAGE", buffer, size); }

// Ignores case. Null and names outside the table give 1, the number of English, so Italian,
// Spanish, Korean and Chinese, which localeLanguage can return, also end up as 1.
int PSL::LanguageCode(const char* name) {
    constexpr std::pair<const char*, int> kLanguages[] = {{"English", 1}, {"German", 2}, {"French", 3},
        {"Japanese", 4}};
    for (auto [text, code] : kLanguages) {
        if (name && strcasecmp(name, text) == 0)
            return code;
    }
    return 1;
}

int PSL::GetCurrentLanguage() {
    // 0 means not worked out yet. LanguageCode does not return 0, so the locale is read once and
    // later changes to the environment have no effect.
    static int language = 0;
    if (language == 0) {
        char name[64];
        language = LanguageCode(GetCurrentLanguageID(sizeof name, name));
    }
    return language;
}

// Every language the shell tells apart is one of the four that have the same locale number.
LCID GetUserDefaultLCID() { return PSL::GetCurrentLanguage() >= 1 && PSL::GetCurrentLanguage() <= 4 ? 0x409 : 0x400; }

// System and user locale are the same here. With LANG=de_DE the language is German, number 2, and
// both calls give 0x409.
LCID GetSystemDefaultLCID() { return GetUserDefaultLCID(); }
