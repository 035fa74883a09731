#include "platform/mac/PSL.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string_view>
#include <utility>

char PSL::mGameName[1024] = "Tarvos";
char PSL::mAppVersWithBuildStr[128] = "";

namespace {

constexpr std::string_view kGameNameToken = "<<<kGameName>>>";

// The shell's string table. Each error key has a printf-style "_err" message and an "_explain" text.
constexpr std::pair<std::string_view, std::string_view> kResStrings[] = {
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

std::string scanCodeName(std::string_view key) {
    int scan = 0;
    for (char c : key.substr(kScanCodeKey.size())) {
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

std::string withGameName(std::string text) {
    for (std::size_t at = text.find(kGameNameToken); at != std::string::npos;
         at = text.find(kGameNameToken, at + std::strlen(PSL::mGameName))) {
        text.replace(at, kGameNameToken.size(), PSL::mGameName);
    }
    return text;
}

std::string formatV(const std::string& format, va_list arguments) {
    va_list measure;
    va_copy(measure, arguments);
    int length = std::vsnprintf(nullptr, 0, format.c_str(), measure);
    va_end(measure);
    if (length <= 0) return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format.c_str(), arguments);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The first of the locale variables that is set and not empty decides, as the C library's own lookup does.
std::string_view localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {{"de", "German"}, {"fr", "French"},
                {"it", "Italian"}, {"es", "Spanish"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"}};
            const std::string_view code = std::string_view(value).substr(0, 2);
            for (const auto& [prefix, language] : kLanguages) {
                if (code == prefix)
                    return language;
            }
            return "English";
        }
    }
    return "English";
}

}  // namespace

std::string PSL::GetResString(const char* key) {
    if (std::string_view(key).starts_with(kScanCodeKey))
        return scanCodeName(key);
    if (std::string_view(key) == "LANGUAGE")
        return std::string(localeLanguage());
    for (const auto& [name, text] : kResStrings) {
        if (name == key) return std::string(text);
    }
    return {};
}

char* PSL::GetResStringAsCString(const char* key, char* buffer, long size) {
    if (size <= 0) return buffer;
    std::string text = GetResString(key);
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

int PSL::GetCurrentLanguage() {
    static const int language = [] {
        constexpr std::pair<const char*, int> kLanguages[] = {{"English", 1}, {"German", 2}, {"French", 3},
            {"Japanese", 4}};
        std::string name = GetResString("LANGUAGE");
        for (auto [text, code] : kLanguages) {
            if (strcasecmp(name.c_str(), text) == 0)
                return code;
        }
        return 1;
    }();
    return language;
}

namespace {

void showAlert(const char* key, va_list arguments) {
    std::string message = withGameName(formatV(PSL::GetResString((std::string(key) + "_err").c_str()), arguments));
    std::string explanation = withGameName(PSL::GetResString((std::string(key) + "_explain").c_str()));
    std::fprintf(stderr, "%s: %s\n%s\n", PSL::mGameName, message.c_str(), explanation.c_str());
    std::fflush(stderr);
}

}  // namespace

void PSL::ErrorAlert(const char* key, ...) {
    va_list arguments;
    va_start(arguments, key);
    showAlert(key, arguments);
    va_end(arguments);
}

char* PSL::GetCurrentLanguageID(long size, char* buffer) { return GetResStringAsCString("LANGUAGE", buffer, size); }

void PSL::ErrorDie(const char* key, ...) {
    va_list arguments;
    va_start(arguments, key);
    showAlert(key, arguments);
    va_end(arguments);
    std::exit(EXIT_FAILURE);
}
