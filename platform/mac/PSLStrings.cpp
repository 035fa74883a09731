#include "platform/mac/PSL.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

char PSL::mGameName[1024] = "Tarvos";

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
};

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

char* PSL::GetCurrentLanguageID(long size, char* buffer) { return GetResStringAsCString("LANGUAGE", buffer, size); }

void PSL::ErrorDie(const char* key, ...) {
    va_list arguments;
    va_start(arguments, key);
    std::string message = withGameName(formatV(GetResString((std::string(key) + "_err").c_str()), arguments));
    va_end(arguments);
    std::string explanation = withGameName(GetResString((std::string(key) + "_explain").c_str()));
    std::fprintf(stderr, "%s: %s\n%s\n", mGameName, message.c_str(), explanation.c_str());
    std::fflush(stderr);
    std::exit(EXIT_FAILURE);
}
