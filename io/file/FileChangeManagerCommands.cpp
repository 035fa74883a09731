#include "io/file/FileChangeManagerCommands.h"

#include "core/ConsoleBinding.h"
#include "io/api/IFileChangeManager.h"

namespace quor::tal2::io {

const console::ConsoleTable& fileChangeManagerCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("FileChangeManager", 2),
        property("delayTime", on(&fileChangeManager, &IFileChangeManager::getDelayTime),
                 on(&fileChangeManager, &IFileChangeManager::setDelayTime))
            .dynamic(),
        property("enable", on(&fileChangeManager, &IFileChangeManager::getEnable),
                 on(&fileChangeManager, &IFileChangeManager::setEnable))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::io
