// A sound script from any bytes, parsed into a performance template with its includes from an in-memory
// folder: the input is the script "sound/fuzz.ssc" and also "sound/inc.ssc", so both self-includes and
// includes of another file nest. Parsing must end (includes nest at most 16 deep, and a parse opens at
// most 256 of them) and leave every patch template with buffers the template can walk.
#include "core/ClassManager.h"
#include "fuzz/FuzzSupport.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundScriptParser.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;

namespace {

// The file manager over the folder, in the program's own class registry.
class Files {
public:
    Files() {
        mModule.reset(io::newFileModule());
        mRegistry->registerServer(mModule.get());
        mFiles->setBaseSystem(mDisk);
        io::fileManager = mFiles.get();
        quor::gw::SoundScriptParser::addRunTimeDirectory("RTD", "22kHz");
        quor::gw::SoundScriptParser::setTemplateLevel("LOW");
    }
    tarvos::test::FakeArchive& disk() { return *mDisk; }

private:
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    // The program's own registry stays reachable, and comes back at exit.
    tarvos::test::ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry.get()};
    SmartPtr<IModule> mModule;
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Files files;
    const std::string script(reinterpret_cast<const char*>(data), size);
    files.disk().add("sound/fuzz.ssc", script);
    files.disk().add("sound/inc.ssc", script);
    quor::gw::PerformanceTemplate parsed;
    tarvos::fuzz::require(quor::gw::SoundScriptParser::parse("sound/fuzz.ssc", &parsed), "the script opens");
    parsed.begin();
    std::size_t patches = 0;
    while (quor::gw::ISoundPatchTemplate* patch = parsed.next()) {
        ++patches;
        for (unsigned int i = 0; quor::gw::SoundPatchTemplateData* buffer = patch->getTemplateData(i); ++i)
            tarvos::fuzz::require(buffer->m_fileName.size() <= 16 * size + 64, "no path longer than the input");
    }
    // Each line makes at most one patch, in the script and the files it may include.
    const std::size_t opened = quor::gw::SoundScriptParser::kMaxIncludedFiles + 1;
    tarvos::fuzz::require(patches <= opened * (size + 1), "patches come from lines");
    return 0;
}
