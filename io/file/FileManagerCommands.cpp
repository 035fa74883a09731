#include "io/file/FileManagerCommands.h"

#include "core/ConsoleBinding.h"
#include "io/file/GamePath.h"
#include "io/api/IFileManager.h"

namespace quor::tal2::io {

namespace {

bool fileManagerExists() { return fileManager != nullptr; }

// Scripts, downloaded mods' among them, may only delete, move and copy inside the game's folders.
bool deleteConfined(const std::string& path) {
    std::string confined;
    return confineGamePath(path, confined) && fileManager->deleteFile(confined);
}

bool moveConfined(const std::string& from, const std::string& to) {
    std::string source, target;
    return confineGamePath(from, source) && confineGamePath(to, target) && fileManager->moveFile(source, target);
}

// An existing target is not overwritten.
bool copyConfined(const std::string& from, const std::string& to) {
    std::string source, target;
    return confineGamePath(from, source) && confineGamePath(to, target) &&
           fileManager->copyFile(source, target, true);
}

bool addMergeDirectory(const std::string& directory, const std::string& subDirectory) {
    return fileManager->addMergeDirectory(directory, subDirectory, std::string());
}

}  // namespace

const console::ConsoleTable& fileManagerCommands() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("FileManager", 2),
        method("fileExists", on(&fileManager, &IFileManager::fileExists)).dynamic(),
        method("deleteFile", deleteConfined).dynamic().activeWhen(fileManagerExists),
        method("moveFile", moveConfined).dynamic().activeWhen(fileManagerExists),
        method("copyFile", copyConfined).dynamic().activeWhen(fileManagerExists),
        method("addMergeDirectory", addMergeDirectory).dynamic().activeWhen(fileManagerExists),
        method("removeMergeDirectory", on(&fileManager, &IFileManager::removeMergeDirectory)).dynamic(),
        method("addPathOverload", on(&fileManager, &IFileManager::addPathOverload)).dynamic(),
        method("removePathOverload", on(&fileManager, &IFileManager::removePathOverload)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::io
