/*
 * Binds free functions to the script console so that scripts can test, delete, move and copy files
 * and manage merge directories and path overloads through the global file manager. Each function
 * forwards a single call and returns its result, so a refusal by the manager reaches the script as
 * false.
 */
#include "io/file/FileManagerCommands.h"

#include "core/ConsoleBinding.h"
#include "io/api/GamePathConsole.h"
#include "io/api/IFileManager.h"

namespace quor::tal2::io {

namespace {

// The wrappers below dereference fileManager without testing it; this predicate, attached to each
// method in the table, is their null test. A newly bound method needs it too.
bool fileManagerExists() { return fileManager != nullptr; }

// Scripts, downloaded mods' among them, reach files only inside the game's folders: their path arguments
// read as GamePath, so a path outside refuses the command.
bool fileExists(const GamePath& path) { return fileManager->fileExists(path); }

bool deleteFile(const GamePath& path) { return fileManager->deleteFile(path); }

bool moveFile(const GamePath& from, const GamePath& to) { return fileManager->moveFile(from, to); }

// An existing target is not overwritten.
bool copyFile(const GamePath& from, const GamePath& to) { return fileManager->copyFile(from, to, true); }

bool addMergeDirectory(const GamePath& directory, const GamePath& subDirectory) {
    return fileManager->addMergeDirectory(directory, subDirectory, std::string());
}

// The manager looks merge directories up by name, as text, so the confined path is turned back
// into a string.
bool removeMergeDirectory(const GamePath& directory) { return fileManager->removeMergeDirectory(directory.str()); }

bool addPathOverload(const GamePath& directory, const GamePath& replacement) {
    return fileManager->addPathOverload(directory, replacement);
}

// The manager keeps overloads in a multimap, where one directory may have several replacements, so
// removal has to name the pair.
bool removePathOverload(const GamePath& directory, const GamePath& replacement) {
    return fileManager->removePathOverload(directory, replacement);
}

}  // namespace

const console::ConsoleTable& fileManagerCommands() {
    using namespace console;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for whoever registers it.
    static const ConsoleTable table{
        SetConsoleClassDefaults("FileManager", 2),
        method("fileExists", fileExists).dynamic().activeWhen(fileManagerExists),
        method("deleteFile", deleteFile).dynamic().activeWhen(fileManagerExists),
        method("moveFile", moveFile).dynamic().activeWhen(fileManagerExists),
        method("copyFile", copyFile).dynamic().activeWhen(fileManagerExists),
        method("addMergeDirectory", addMergeDirectory).dynamic().activeWhen(fileManagerExists),
        method("removeMergeDirectory", removeMergeDirectory).dynamic().activeWhen(fileManagerExists),
        method("addPathOverload", addPathOverload).dynamic().activeWhen(fileManagerExists),
        method("removePathOverload", removePathOverload).dynamic().activeWhen(fileManagerExists),
    };
    return table;
}

}  // namespace quor::tal2::io
