// The demo menu on the real chain: SDL key, mouse and pad events through the DirectInput emulation, the
// devices, the demo's control maps and the sampler into the menu system, whose host functions play the
// demo's menu sounds; pixels read from the emulated device's frame and sound pulled from the mixer.
#include "io/api/IFileManager.h"
#include "menu/PathNode.h"
#include "menu/ValueData.h"
#include "tests/menu-demo/MenuDemoFixture.h"
#include "tests/support/menu/TestNodes.h"

#include <algorithm>
#include <string>

namespace tarvos::test {
namespace {

using namespace quor::vyne;
using quor::vyne::test::RecordingNode;

const Pixel kOrange{255, 127, 0, 255};
const Pixel kGrey{127, 127, 127, 255};

const Pixel kClear{0, 0, 255, 255};

// The first page's two buttons, 300 x 50 menu units from (250, 150) and (250, 230): their centres on the
// 200 x 150 frame, which shows the 800 x 600 menu space (75 x 12.5 pixels a button, the centre 6 inside).
struct ButtonCentre {
    int x, y;
};
constexpr float kScale = 200.0f / 800.0f;
const ButtonCentre kFirst{int(400 * kScale), int(175 * kScale)};
const ButtonCentre kSecond{int(400 * kScale), int(255 * kScale)};
// Where the first button's centre would lie had the menu filled the whole 640 x 480 back buffer.
const ButtonCentre kWholeBufferFirst{320, 140};

class MenuDemoChain : public MenuDemoFixture {
protected:
    void SetUp() override {
        MenuDemoFixture::SetUp();
        if (HasFatalFailure())
            return;
        path = classCast<StackPathNode>(system().findNamedObject("Main"));
        first = classCast<NameNode>(system().findNamedObject("MainPages/First"));
        second = classCast<NameNode>(system().findNamedObject("MainPages/Second"));
        ASSERT_TRUE(path && first && second);
        ASSERT_EQ(shown(), first);
    }
    void TearDown() override {
        RecordingNode::journal.clear();
        MenuDemoFixture::TearDown();
    }
    NameNode* shown() { return classCast<NameNode>(path->next()); }
    Pixel at(const ButtonCentre& centre) { return headless.pixel(centre.x, centre.y); }
    void expectFocusOn(const ButtonCentre& focused, const ButtonCentre& other) {
        EXPECT_TRUE(nearPixel(at(focused), kOrange)) << ::testing::PrintToString(at(focused));
        EXPECT_TRUE(nearPixel(at(other), kGrey)) << ::testing::PrintToString(at(other));
    }
    static bool sounds(const std::vector<int>& peaks) {
        return std::any_of(peaks.begin(), peaks.end(), [](int peak) { return peak > 1000; });
    }

    StackPathNode* path = nullptr;
    NameNode* first = nullptr;
    NameNode* second = nullptr;
};

TEST_F(MenuDemoChain, TheFocusedButtonIsOrangeTheOtherGreyAndDownSwapsThem) {
    expectFocusOn(kFirst, kSecond);
    EXPECT_TRUE(nearPixel(at(kWholeBufferFirst), kClear)) << "the menu space stays inside the viewport";
    stroke("Down");
    expectFocusOn(kSecond, kFirst);
    stroke("Up");
    expectFocusOn(kFirst, kSecond);
}

TEST_F(MenuDemoChain, DownThenEnterPushesTheSecondPageWithItsShowEventsAndTheOkClickSounds) {
    // Watches the second page's show events, frame by frame.
    quor::vyne::test::registerTestNodeClasses();
    auto* watch = new RecordingNode();
    watch->tag = "second";
    watch->setNextNode(0, second->next());
    second->setNextNode(0, watch);

    const std::vector<int> quiet = stroke("Down");
    EXPECT_FALSE(sounds(quiet)) << "a focus move plays nothing";
    // The pointer is on the second tabstop's centre, (400, 255), in the system's space about the screen's centre.
    EXPECT_EQ(system().pointerPosition().x, 400.0f - 400.0f);
    EXPECT_EQ(system().pointerPosition().y, 255.0f - 300.0f);
    EXPECT_EQ(shown(), first);

    RecordingNode::journal.clear();
    host::queueKey("Return", true);
    std::vector<int> peaks;
    std::vector<std::pair<int, std::string>> shows;
    for (int f = 0; f < 60; ++f) {
        if (f == 3)
            host::queueKey("Return", false);
        peaks.push_back(frame());
        for (const std::string& line : RecordingNode::journal)
            if (line == "second event 17" || line == "second event 13" || line == "second event 14")
                shows.emplace_back(f, line.substr(line.size() - 2));
        RecordingNode::journal.clear();
    }
    EXPECT_EQ(shown(), second);
    ASSERT_EQ(shows.size(), 3u);
    // Waiting and showing start together (no wait time), the show ends 0.25 s later.
    EXPECT_EQ(shows[0].second, "17");
    EXPECT_EQ(shows[1].second, "13");
    EXPECT_EQ(shows[2].second, "14");
    EXPECT_EQ(shows[0].first, shows[1].first);
    EXPECT_NEAR(shows[2].first - shows[1].first, 25, 1);
    EXPECT_TRUE(sounds(std::vector<int>(peaks.begin(), peaks.begin() + 10))) << "the ok click after the press";
    EXPECT_FALSE(sounds(std::vector<int>(peaks.end() - 10, peaks.end()))) << "and only after it";
}

TEST_F(MenuDemoChain, TheLeftMouseButtonOnTheFocusedButtonDoesWhatEnterDoes) {
    stroke("Down");
    host::queueLeftButton(true);
    std::vector<int> peaks = frames(3);
    host::queueLeftButton(false);
    const std::vector<int> rest = frames(40);
    peaks.insert(peaks.end(), rest.begin(), rest.end());
    EXPECT_EQ(shown(), second);
    EXPECT_TRUE(sounds(peaks));
}

TEST_F(MenuDemoChain, BackspacePopsBackAndEscapeChangesNoPage) {
    stroke("Down");
    stroke("Return");
    ASSERT_EQ(shown(), second);
    const int stacked = path->stackSize();
    stroke("Escape");
    EXPECT_EQ(shown(), second);
    EXPECT_EQ(path->stackSize(), stacked);
    EXPECT_TRUE(sounds(stroke("Backspace"))) << "the cancel tone";
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(path->stackSize(), stacked - 1);
}

TEST_F(MenuDemoChain, TypingChangesTheEditBoxsString) {
    auto* player = classCast<StringData>(system().findNamedObject("Settings/Player"));
    ASSERT_NE(player, nullptr);
    // The edit box is the fourth tabstop; Select starts the editing.
    for (int i = 0; i < 3; ++i)
        stroke("Down");
    click();
    stroke("H");
    stroke("I");
    ASSERT_NE(player->text(), nullptr);
    EXPECT_STREQ(player->text(), "hi");
}

TEST_F(MenuDemoChain, ThePadsHatMovesTheFocusAsTheArrowsDo) {
    hat(5);  // down
    expectFocusOn(kSecond, kFirst);
    hat(1);  // up
    expectFocusOn(kFirst, kSecond);
}

// The bar under the first page's rows, 300 x 50 units from (250, 470), fills 296 units out of 10 volume steps: its
// edge on the frame at (250 + 29.6 x volume) / 4 pixels, the bar's middle row 124.
TEST_F(MenuDemoChain, TheVolumeBarFillsUpToTheVolume) {
    const Pixel filled{51, 204, 102, 255}, back{76, 51, 25, 255};
    const auto edge = [](float volume) { return int((250 + 29.6f * volume) * kScale); };
    constexpr int kRow = 124;
    auto* volume = classCast<FloatData>(system().findNamedObject("Settings/Volume"));
    ASSERT_NE(volume, nullptr);
    for (const float level : {5.0f, 8.0f, 2.0f}) {
        SCOPED_TRACE(level);
        volume->set(system(), level);
        frame();
        const Pixel before = headless.pixel(edge(level) - 2, kRow), after = headless.pixel(edge(level) + 2, kRow);
        EXPECT_TRUE(nearPixel(before, filled)) << ::testing::PrintToString(before);
        EXPECT_TRUE(nearPixel(after, back)) << ::testing::PrintToString(after);
    }
    EXPECT_TRUE(nearPixel(headless.pixel(60, kRow), kClear)) << "left of the bar";
}

// The samples are found below the mod only while a host's sounds are open: each start puts the mod's folder on
// the file manager's search path and each end takes it off again.
TEST_F(MenuDemoChain, TheModsFolderIsSearchedOnlyWhileAHostRuns) {
    const auto sample = quor::tal2::io::GamePath::confine("sound/44kHz/menu/click.wav");
    ASSERT_TRUE(sample);
    quor::tal2::io::IFileManager& files = *quor::tal2::io::fileManager;
    EXPECT_TRUE(files.fileExists(*sample));
    mHost.reset();
    EXPECT_FALSE(files.fileExists(*sample));
    for (int start = 0; start < 2; ++start) {
        mHost = std::make_unique<quor::gw::menudemo::MenuHost>();
        ASSERT_TRUE(mHost->start("Mods/TARVOS/", "44kHz"));
        mHost.reset();
    }
    EXPECT_FALSE(files.fileExists(*sample));
}

}  // namespace
}  // namespace tarvos::test
