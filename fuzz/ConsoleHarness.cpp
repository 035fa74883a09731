/*
 * Runs console text against modules started once and consoles made anew each time. The constructor
 * makes the sandbox folder, points the disk system at it, starts the modules and keeps the
 * constants they defined. After that a target calls resetFolder and then execute, in that order,
 * because execute mounts the archive that resetFolder writes. Both step into the sandbox for the
 * length of the call, so the relative paths in them resolve there. Global slots such as
 * mainConsole and fileManager point at the fresh objects only while execute runs.
 */
#include "fuzz/ConsoleHarness.h"

#include "core/ClassManager.h"
#include "core/CoreModules.h"
#include "io/api/IoModules.h"
#include "core/StringHelpers.h"
#include "fuzz/FuzzSupport.h"
#include "io/api/IStream.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/Win32FileSystem.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/ScopedSlot.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace tarvos::fuzz {

using namespace quor::tal2;
using namespace quor::tal2::io;

// Members are destroyed from last to first, so the disk and archive handler go before the
// registry. The destructor of the harness calls stopModules first, while all of them are still
// alive.
struct ConsoleHarness::Started {
    SmartPtr<ClassManager> registry{new ClassManager()};
    test::ScopedSlot<IClassManager*> registrySlot{classManager, registry};
    std::vector<SmartPtr<IModule>> modules;
    SmartPtr<Win32FileSystem> disk{new Win32FileSystem()};
    SmartPtr<FlatArchiveHandler> packed{new FlatArchiveHandler()};
};

namespace {

// The game's folder is the working folder, but only while the harness works: libFuzzer resolves the
// relative paths it was given (corpus, artifacts) between inputs.
class InFolder {
public:
    // The old folder is read in the initialiser, before the body changes it; the destructor goes
    // back even when a filesystem call in the scope throws.
    explicit InFolder(const std::filesystem::path& folder) : mPrevious(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(mPrevious); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path mPrevious;
};

}  // namespace

ConsoleHarness& ConsoleHarness::instance() {
    static ConsoleHarness harness;
    return harness;
}

std::optional<ConsoleHarness::Input> ConsoleHarness::split(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return std::nullopt;
    // One byte is enough: it becomes the mode and the text is empty.
    return Input{data[0], std::string(reinterpret_cast<const char*>(data + 1), size - 1)};
}

long ConsoleHarness::lineBudget(std::string_view topLevelLines) {
    constexpr long kLinesPerInput = 2000;
    // Both kinds of line end count, so "\r\n" counts twice and the budget comes out smaller, never
    // larger: "a\r\nb" gives 1 + 1 + 1 = 3 lines and 2000 / 3 = 666 for each. Past 2,000 lines the
    // division gives 0, which the floor raises to 1.
    auto lines = 1 + std::count(topLevelLines.begin(), topLevelLines.end(), '\n') +
                 std::count(topLevelLines.begin(), topLevelLines.end(), '\r');
    return std::max(1L, kLinesPerInput / lines);
}

ConsoleHarness::ConsoleHarness() : mStarted(new Started()) {
    // Every input writes its scripts: in memory where the machine offers it, a disk would be the bottleneck.
    std::error_code ignored;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "tarvos-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern has to be a writable buffer and holds the real
    // folder name afterwards.
    require(mkdtemp(pattern.data()) != nullptr, "cannot create the sandbox folder");
    mFolder = pattern;
    mStarted->disk->setTempPath((mFolder / "temp").string());
    mStarted->disk->setPersistentPath((mFolder / "pers").string());
    mStarted->disk->setUserPath((mFolder / "user").string());
    startModules();
    resetFolder("");

    // The constants the io module defined, given to every fresh console.
    std::istringstream listing(mainConsole->listConstants("c_"));
    // Read as alternating words, a name and then its value, so a value must not contain blanks.
    // mainConsole is used here, which is why the modules have to be started first.
    std::string name, value;
    while (listing >> name >> value)
        mConstants.emplace_back(name, value);
}

ConsoleHarness::~ConsoleHarness() {
    stopModules();
    mStarted.reset();
    // Removal reports through an error code because a destructor must not throw; a folder that
    // cannot be deleted is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(mFolder, ignored);
}

void ConsoleHarness::startModules() {
    mStarted->modules.emplace_back(quor::tal2::newCoreModule());
    mStarted->modules.emplace_back(io::newIoModule());
    mStarted->modules.emplace_back(newFileModule());
    // Three passes: every module is registered before the singletons are made, and the singletons
    // exist before the first init runs.
    for (IModule* module : mStarted->modules)
        mStarted->registry->registerServer(module);
    mStarted->registry->initSingletons();
    for (IModule* module : mStarted->modules)
        require(module->init(), "a module did not start");
}

void ConsoleHarness::stopModules() {
    // Modules close in the reverse of their start order, so a later one can still use those
    // started before it. The class manager slot is put back before the registry is let go.
    for (auto it = mStarted->modules.rbegin(); it != mStarted->modules.rend(); ++it)
        (*it)->close();
    mStarted->modules.clear();
    mStarted->registrySlot.restore();
    // Releases the modules and the singletons, emptying their slots.
    mStarted->registry.reset();
}

// path is relative to the working folder, so the caller must hold an InFolder. Empty content
// passes the check, since 0 bytes written equals its size.
void ConsoleHarness::writeFile(const std::string& path, std::string_view content) {
    mStarted->disk->createDirectory(directoryOf(path));
    SmartPtr<IStream> file(mStarted->disk->open(path, FM_CREATE, FA_WRITE, 0));
    require(file && file->write(content.data(), static_cast<unsigned int>(content.size())) == content.size(),
            "cannot write a file in the sandbox folder");
}

void ConsoleHarness::resetFolder(std::string_view script) {
    InFolder inFolder(mFolder);
    // The harness's own folders stay and only lose their contents: the platform layer keeps a listing of
    // every folder it has seen, and new folders for each input would grow that cache for each input.
    static const std::set<std::string> kFolders = {"temp", "pers", "user", "Settings", "Archives"};
    for (const auto& entry : std::filesystem::directory_iterator(mFolder)) {
        // A plain file that an input left under one of the kept names is removed too; the loop
        // over kFolders then makes the folder again, as it does for one the input deleted.
        if (!entry.is_directory() || !kFolders.count(entry.path().filename().string())) {
            std::filesystem::remove_all(entry.path());
            continue;
        }
        for (const auto& inner : std::filesystem::directory_iterator(entry.path()))
            std::filesystem::remove_all(inner.path());
    }
    for (const std::string& folder : kFolders)
        std::filesystem::create_directories(mFolder / folder);
    writeFile("a.con", "echo v_arg1 v_arg2\nvar v_x = 1\nif v_arg1\n  return\nendIf\nConsole.echo\n");
    writeFile("b.inc", "var v_y = v_arg1\nv_x = 3\n");
    // This one sits a folder below a.con and reaches it through "..", with 1 as its argument.
    writeFile("Settings/settings.con", "Console.maxLineSize 60\nrun ../a 1\n");
    writeFile("fuzz.con", script);
    writeFile("fuzz.inc", script);
    writeFile("Archives/scripts.tpa",
              test::packArchive({{"scripts/archived.con", "echo archived v_arg1\nConsole.echoErrors 0\n"},
                                 {"scripts/fuzz.con", std::string(script)}}));
}

void ConsoleHarness::execute(std::string_view text, const std::function<void(OldConsole&)>& body) {
    InFolder inFolder(mFolder);
    SmartPtr<FileManager> files(new FileManager());
    files->setBaseSystem(mStarted->disk);
    files->addArchiveHandler(mStarted->packed);
    files->addArchive("Archives", "scripts.tpa");
    test::ScopedSlot<IFileManager*> filesSlot(fileManager, files);

    // A fresh pair of consoles: the main one, and a remote one that receives a copy of its output.
    std::set<OldConsole*> secondaries;
    // The consoles start with an empty global set. They are destroyed at the end of the inner
    // block, before the second swap, so whatever they leave in the set is dropped with the local
    // one.
    std::swap(secondaries, secondaryConsoles);
    {
        OldConsole console(true);
        OldConsole remote(false);
        // The slots are declared after the consoles and so are restored before them; no global is
        // left pointing at a destroyed console.
        test::ScopedSlot<Console*> mainSlot(mainConsole, &console);
        test::ScopedSlot<Console*> remoteSlot(remoteConsole, &remote);
        test::ScopedSlot<Console*> activeSlot(activeMethodConsole, &console);
        // Only words that begin with "c_" can name one of these.
        if (getLowerCase(std::string(text)).find("c_") != std::string::npos)
            for (const auto& [name, value] : mConstants)
                console.addConstant(name, value);
        body(console);
        require(console.getDepth() == 0, "the console stayed below its top level");
        require(console.getWorkingFile().empty(), "the console kept a script open");
        require(!console.getArchiveFlag(), "the console kept the archive flag");
    }
    std::swap(secondaries, secondaryConsoles);
}

}  // namespace tarvos::fuzz
