// A level's saved template and object scripts from any text, loaded as the object administration loads
// them ("ObjectTemplate.loadAll", then "Object.loadAll") in the engine started through the game's module
// table. The text up to its first zero byte is the template script ("object/ObjectTemplates.con"), the rest
// the object script ("level/Objects.con"). Of each, only the lines a saved script is made of are kept:
// the "ObjectTemplate." and "Object." commands (but the loads themselves) and remarks. Each load deletes
// what the one before made, so every input starts from the same world. The engine starts once: starting
// it for each input would make the run many times slower.
#include "core/StringHelpers.h"
#include "fuzz/FuzzSupport.h"
#include "game/app/ModuleTable.h"
#include "io/api/IFileManager.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeArchive.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

using namespace quor::tal2;

namespace {

class Engine {
public:
    // In the program's own class registry.
    Engine() {
        io::mainConsole = &mConsole;
        tarvos::fuzz::require(mTable.initModules(), "the engine starts");
        tarvos::fuzz::require(io::fileManager != nullptr, "the engine has a file manager");
        io::fileManager->setBaseSystem(mDisk);
    }

    // Runs one top-level line as a script line runs (full access), with a bounded number of lines.
    void run(const std::string& line) {
        mConsole.setLineBudget(5000);
        std::string result;
        mConsole.handleCommand(line, result, io::TotalAccess);
    }
    tarvos::test::FakeArchive& disk() { return *mDisk; }

private:
    io::OldConsole mConsole{false};
    SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
    quor::gw::ModuleTable mTable{false};
};

// The lines of a saved script in the text.
std::string savedLines(const std::string& text) {
    std::istringstream in(text);
    std::string kept, line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        const std::string word = getLowerCase(first);
        const bool command = word.rfind("objecttemplate.", 0) == 0 || word.rfind("object.", 0) == 0;
        const bool load = word.find(".load") != std::string::npos;
        if ((command && !load) || word == "rem" || word == "beginrem" || word == "endrem")
            kept += line + "\n";
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Reachable for the program's life: the engine is never shut down.
    static Engine* const engine = new Engine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    engine->disk().add("object/ObjectTemplates.con", savedLines(text.substr(0, split)));
    engine->disk().add("level/Objects.con",
        split == std::string::npos ? std::string() : savedLines(text.substr(split + 1)));
    engine->run("ObjectTemplate.loadAll");
    engine->run("Object.loadAll");
    return 0;
}
