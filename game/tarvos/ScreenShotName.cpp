/*
 * Tries the numbers from 1 upward, so a gap left by a deleted picture is filled before a higher
 * number is used.
 */
#include "game/tarvos/ScreenShotName.h"

#include "platform/mac/PSL.h"
#include "platform/mac/Paths.h"

namespace tarvos::game {

namespace {
constexpr int kMyDocuments = 5;
constexpr int kLastNumber = 31999;
}  // namespace

std::string nextScreenShotPath() {
    char folder[MAX_PATH];
    if (!SHGetSpecialFolderPathA(nullptr, folder, kMyDocuments, TRUE))
        return {};
    for (int number = 1; number <= kLastNumber; ++number) {
        const std::string name =
            std::string(folder) + "\\" + PSL::mGameName + " Picture " + std::to_string(number) + ".tga";
        // Mode 0 asks only whether the name exists; the DOS form is tested and the host form
        // returned.
        if (PSL::posix::access(name.c_str(), 0) != 0)
            return DOS2POSIXPath(name.c_str()).str();
    }
    return {};
}

}  // namespace tarvos::game
