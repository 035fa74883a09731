/*
 * Starts xdg-open for a web address and turns the outcome into a Win32 style code; all other
 * requests get 2 and start nothing.
 */
#include "platform/mac/client/ShellExecute.h"

#include <cstdint>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr std::uintptr_t kStarted = 33;
constexpr std::uintptr_t kNotFound = 2;

bool isWebAddress(const char* file) {
    return file && (std::strncmp(file, "http://", 7) == 0 || std::strncmp(file, "https://", 8) == 0);
}

HINSTANCE answer(std::uintptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

}  // namespace

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR, int) {
    if (!operation || std::strcmp(operation, "open") != 0 || !isWebAddress(file))
        return answer(kNotFound);
    std::string opener = "xdg-open";
    // The argument array needs writable characters, hence the copies of both strings.
    std::string address = file;
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments, environ) != 0)
        return answer(kNotFound);
    // The opener hands the address on and ends; its status is not waited for beyond that.
    int status = 0;
    // WNOHANG returns at once, so the game does not stall while the opener runs.
    waitpid(child, &status, WNOHANG);
    return answer(kStarted);
}
