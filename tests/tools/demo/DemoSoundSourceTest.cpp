// The demo's sound source refused line by line: the generator names the source and the line it cannot read
// and writes no root.
#include "tests/support/DebugCapture.h"
#include "tests/support/TempDir.h"
#include "tools/demo/DemoRoot.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvos::test {
namespace {

TEST(DemoSoundSource, ALineThatDoesNotReadAsASoundIsRefusedByItsNumber) {
    const char* const bad[] = {
        "menu/x buzz 0.1 440 0.5",       // an unknown shape
        "menu/x tone 3 440 0.5",         // longer than two seconds
        "menu/x tone 0.1 440",           // no level
        "menu/x tone 0.1 440 1.5",       // louder than full scale
        "menu/x tone 0.1 440 0.5 loud",  // a word too many
        "../x tone 0.1 440 0.5",         // a name out of the sound folder
    };
    TempDir sources;
    std::filesystem::copy(TARVOS_DEMO_SOURCES, sources.path(), std::filesystem::copy_options::recursive);
    for (const char* line : bad) {
        sources.write("Mods/TARVOS/sound/sounds.synth",
            std::string(";; a comment\n\nmenu/ok click 0.03 1500 0.7\n") + line + "\n");
        DebugCapture capture;
        quor::tal2::tool::DemoRoot root;
        EXPECT_FALSE(quor::tal2::tool::buildDemoRoot(sources.path().string(), root)) << line;
        ASSERT_EQ(capture.errors().size(), 1u) << line;
        EXPECT_EQ(capture.errors()[0].rfind("demo root: Mods/TARVOS/sound/sounds.synth(4): ", 0), 0u)
            << capture.errors()[0];
    }
}

}  // namespace
}  // namespace tarvos::test
