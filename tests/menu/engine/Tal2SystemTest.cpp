// The engine menu system: game input as buttons with key repeat, the fixed menu space, fonts shared between
// systems, pictures by name, menu files through the file manager, and the states, transforms and immediate
// mode of a painted frame on the recording device.
#include "menu/Node.h"
#include "menu/engine/FontRenderer.h"
#include "menu/engine/MenuFonts.h"
#include "menu/engine/Texture.h"
#include "tests/menu/engine/Tal2SystemFixture.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/TestNodes.h"

#include <functional>
#include <memory>

namespace tarvos::test {

// The partner of VYNE_CLASS in the fixture header, which several test files include. It stands in
// this one source file, and outside the unnamed namespace because the class itself belongs to
// tarvos::test.
VYNE_DEFINE_CLASS(ButtonPointer, quor::vyne::Pointer, "tarvos::test::ButtonPointer")

namespace {

using namespace quor::tal2::io;
using quor::tal2::menu::FontRenderer;
using quor::tal2::menu::MenuFonts;
using quor::tal2::menu::quadDrawer;
using quor::tal2::menu::Tal2System;
using Buttons = std::vector<std::string>;

// Holds the record in slot 0 for that many frames of 1/100 s.
Buttons holdFrames(Tal2System& system, ButtonPointer& pointer, const GameInput& record, int frames) {
    // Only the list is emptied here. What the system knows of held keys and their timers carries
    // over from call to call, so two calls with the same record are one long hold, and a call with
    // an empty record is the release.
    pointer.buttons.clear();
    // Set once, the record stays held through the updates below until another one replaces it.
    system.setGameInput(record, 0);
    for (int i = 0; i < frames; ++i)
        system.update(0.01f);
    return pointer.buttons;
}

// At the rate of 10 a frame of 0.01 s adds 0.1 to the timer. The second press therefore comes 30
// frames after the first and the third would come after 40, so 35 frames end between the two.
TEST_F(Tal2SystemTest, AHeldInputPressesOnceThenRepeatsWithRisingCountsAndReleasesOnce) {
    Tal2System& system = start();
    ButtonPointer& pointer = recordButtons(system);
    // The timer starts at 1 and passes 4 (the start 3 plus one whole step) 0.3 s later.
    EXPECT_EQ(holdFrames(system, pointer, holding(GIUp), 35), (Buttons{"press 6 1 1", "press 6 1 2"}));
    // Three frames rather than one, to show that the release is sent once and not on each frame
    // without the key.
    EXPECT_EQ(holdFrames(system, pointer, GameInput(), 3), (Buttons{"release 6 1"}));
    // Select does not repeat.
    EXPECT_EQ(holdFrames(system, pointer, holding(GIOk), 100), (Buttons{"press 1 1 1"}));
    EXPECT_EQ(holdFrames(system, pointer, GameInput(), 1), (Buttons{"release 1 1"}));
    // One long frame skipping whole steps sends one press with the count reached.
    system.setGameInput(holding(GIDown), 0);
    // This frame takes the first press, which is then dropped from the list. The next one adds
    // 0.55 * 10 to the timer, from 1 to 6.5. Whole step 4 is count 2, so whole step 6 is count 4,
    // and counts 2 and 3 are never sent.
    system.update(0.01f);
    pointer.buttons.clear();
    system.update(0.55f);
    EXPECT_EQ(pointer.buttons, (Buttons{"press 8 1 4"}));
}

TEST_F(Tal2SystemTest, OnlyAMappedValueAboveOneHalfIsHeld) {
    Tal2System& system = start();
    ButtonPointer& pointer = recordButtons(system);
    // The value 0.9 would be enough by itself. holding() also maps the input, so the mapping is
    // taken away again and is the one thing that keeps the button from being sent.
    GameInput unmapped = holding(GIOk, 0.9f);
    unmapped.setInputIsMapped(GIOk, false);
    EXPECT_EQ(holdFrames(system, pointer, unmapped, 5), Buttons{});
    // The limit itself does not count as held: 0.5 sends nothing, 0.51 on the next line presses.
    EXPECT_EQ(holdFrames(system, pointer, holding(GIOk, 0.5f), 5), Buttons{});
    EXPECT_EQ(holdFrames(system, pointer, holding(GIOk, 0.51f), 1), (Buttons{"press 1 1 1"}));
}

TEST_F(Tal2SystemTest, EachMenuInputGivesItsButtonAndNoneGivesCancel) {
    Tal2System& system = start();
    ButtonPointer& pointer = recordButtons(system);
    // Pairs of game input and the button expected for it. GICancel and GIBack share button 3, so
    // the way back from button to input is not unique.
    const std::pair<int, int> kButtons[] = {{GIOk, 1}, {GIEnter, 18}, {GITab, 16}, {GICancel, 3}, {GIUp, 6},
        {GIDown, 8}, {GIPageUp, 11}, {GIPageDown, 12}, {GIMouseWheelUp, 19}, {GIMouseWheelDown, 20}, {GILeft, 5},
        {GIRight, 7}, {GIDelete, 14}, {GIBack, 3}, {GIInGameMenu, 17}};
    for (const auto& [input, button] : kButtons) {
        EXPECT_EQ(holdFrames(system, pointer, holding(input), 1), (Buttons{"press " + std::to_string(button) + " 1 1"}))
            << "input " << input;
        // The empty frame releases the key, so the next input starts with nothing held and its
        // list has no release of the previous one in it.
        holdFrames(system, pointer, GameInput(), 1);
    }
    // Every input below GINone is tried, not just those in the table: one without a row must send
    // nothing, so a newly mapped input fails here until it gets its row.
    for (int input = 0; input < GINone; ++input) {
        const Buttons sent = holdFrames(system, pointer, holding(input), 1);
        holdFrames(system, pointer, GameInput(), 1);
        const bool known = std::any_of(std::begin(kButtons), std::end(kButtons),
            [input](const std::pair<int, int>& row) { return row.first == input; });
        EXPECT_EQ(sent.size(), known ? 1u : 0u) << "input " << input;
        // rfind with position 0 tests how the string starts. The space after the 2 matters:
        // without it "press 20 1 1" from the mouse wheel would match as well.
        EXPECT_TRUE(sent.empty() || sent[0].rfind("press 2 ", 0) != 0) << "input " << input;
    }
}

TEST_F(Tal2SystemTest, SlotsZeroToThreeCarryInputIndexesOneToFourAndOthersAreIgnored) {
    Tal2System& system = start();
    ButtonPointer& pointer = recordButtons(system);
    // The nearest slots outside the range on either side. The list is not cleared between them, so
    // the check after the loop covers both.
    for (int slot : {-1, 4}) {
        system.setGameInput(holding(GIOk), slot);
        system.update(0.01f);
    }
    EXPECT_EQ(pointer.buttons, Buttons{});
    for (int slot = 0; slot < 4; ++slot) {
        pointer.buttons.clear();
        system.setGameInput(holding(GIOk), slot);
        system.update(0.01f);
        // Clearing the slot sends nothing by itself. The release goes out with the next update,
        // which is why one follows.
        system.clearGameInput(slot);
        system.update(0.01f);
        const std::string index = std::to_string(slot + 1);
        EXPECT_EQ(pointer.buttons, (Buttons{"press 1 " + index + " 1", "release 1 " + index}));
    }
}

TEST_F(Tal2SystemTest, TheRepeatPropertiesMoveTheFirstRepeatOrStopRepeating) {
    Tal2System& system = start();
    ButtonPointer& pointer = recordButtons(system);
    // The repeat values are static and so shared by every system. The fixture's destructor sets
    // them back to 3 and 10, or later tests would run with the values left here.
    Tal2System::m_repeatStart = 5.0f;
    // The timer must reach 6: 0.5 s after the press, the 51st frame.
    Buttons sent = holdFrames(system, pointer, holding(GIUp), 50);
    EXPECT_EQ(sent, (Buttons{"press 6 1 1"}));
    // The same hold goes on: these are frames 51 and 52, and the first of them brings the timer to
    // 6. A timer started anew by setGameInput would send count 1 again.
    sent = holdFrames(system, pointer, holding(GIUp), 2);
    EXPECT_EQ(sent, (Buttons{"press 6 1 2"}));
    holdFrames(system, pointer, GameInput(), 1);
    // The key was released above, so the next hold starts a fresh timer. At rate 0 it stays at 1,
    // and 300 frames, ten times the usual wait, bring no repeat.
    Tal2System::m_repeatRate = 0.0f;
    EXPECT_EQ(holdFrames(system, pointer, holding(GIUp), 300), (Buttons{"press 6 1 1"}));
}

// A load screen's updates come while no input is read: a key down when the load began must not repeat for
// the load's length (a slow machine's load then pressed the page shown after it).
TEST_F(Tal2SystemTest, UpdatesWithoutAnInputReadNeitherPressNorRepeatAHeldKey) {
    Tal2System& system = start();
    ButtonPointer& pointer = recordButtons(system);
    EXPECT_EQ(holdFrames(system, pointer, holding(GIEnter), 1), (Buttons{"press 18 1 1"}));
    pointer.buttons.clear();
    // Two seconds in all, which at the rate of 10 would be twenty steps of the timer, far past the
    // first repeat, if these updates counted.
    for (int i = 0; i < 20; ++i)
        system.updateUnread(0.1f);
    EXPECT_EQ(pointer.buttons, Buttons{});
    // Read again, the key repeats as though the load had taken no time: 0.3 s after its press.
    EXPECT_EQ(holdFrames(system, pointer, holding(GIEnter), 28), Buttons{});
    // With the 28 frames before, these are frames 29 to 31 after the press. The timer stood at
    // about 3.8 and passes 4 here, so none of the two seconds above went into it.
    EXPECT_EQ(holdFrames(system, pointer, holding(GIEnter), 3), (Buttons{"press 18 1 2"}));
    // Nor does a key first seen held press during them.
    holdFrames(system, pointer, GameInput(), 1);
    // The release of Enter is cleared away, so anything in the list afterwards comes from the
    // unread update.
    pointer.buttons.clear();
    system.setGameInput(holding(GIUp), 0);
    system.updateUnread(0.1f);
    EXPECT_EQ(pointer.buttons, Buttons{});
}

TEST_F(Tal2SystemTest, AStepOfMoreThanASecondIsAZeroStep) {
    Tal2System& system = start();
    auto* node = new quor::vyne::test::RecordingNode();
    system.firstNode() = node;
    // The journal is static and shared by all recording nodes, so it is emptied before the steps
    // and again at the end, for the tests that follow.
    quor::vyne::test::RecordingNode::journal.clear();
    system.update(1.5f);
    // Exactly one second still counts in full; only a longer step becomes 0.
    system.update(1.0f);
    EXPECT_EQ(quor::vyne::test::RecordingNode::journal, (std::vector<std::string>{"node update 0", "node update 1"}));
    quor::vyne::test::RecordingNode::journal.clear();
}

TEST_F(Tal2SystemTest, AnyDisplaySizeButTheMenuSpaceFiltersBilinearlyAndTheSpaceStays) {
    Tal2System& system = start();
    const int picture = system.pictureHandle("frame.tga");
    ASSERT_NE(picture, 0);
    auto filterAfter = [&](float width, float height) {
        system.setSize(width, height);
        quadDrawer.resetStates();
        quor::vyne::PaintData data = quad(10, 10, 8, 8);
        system.picturePaint(picture, data);
        const int filter = quadDrawer.filter();
        quadDrawer.flush();
        return filter;
    };
    EXPECT_EQ(filterAfter(1024, 768), 2);
    // Read while the display is still 1024 x 768: the menu space keeps its 800 x 600 units with
    // the origin in the middle, from -400 to 400 and from -300 to 300.
    const quor::vyne::Rectangle& space = system.clipRect();
    EXPECT_EQ((std::vector<float>{space.position.x, space.position.y, space.size.x, space.size.y}),
        (std::vector<float>{-400, -300, 800, 600}));
    EXPECT_EQ(filterAfter(800, 600), 1);
}

// A renderer that counts its deletions, planted in the shared table as a loaded font.
class CountedFont : public FontRenderer {
public:
    // The counter lives in the test and not in the renderer, because it is read after the renderer
    // is gone. It must outlive every CountedFont that refers to it.
    CountedFont(const std::string& name, int& deletions) : FontRenderer(name), mDeletions(deletions) {}
    ~CountedFont() override { ++mDeletions; }
    float height() override { return 12; }
    float ratio() override { return 1.28f; }

private:
    int& mDeletions;
};

TEST_F(Tal2SystemTest, SystemsAskingForOneFontShareItsRendererUntilTheLastExits) {
    int deletions = 0;
    // Held by the shared table alone, as a font loaded before.
    MenuFonts::globalFonts()["shared.font"] = std::make_shared<CountedFont>("shared.font", deletions);
    // Made by hand instead of with start(), since the test decides when each system exits, and the
    // fixture would exit them a second time.
    auto* first = new Tal2System(800, 600);
    auto* second = new Tal2System(800, 600);
    first->init();
    second->init();
    const int a = first->fontHandle("shared.font");
    const int b = second->fontHandle("shared.font");
    ASSERT_NE(a, 0);
    EXPECT_EQ(first->fontHandle("shared.font"), a) << "asked again: the same handle, no new reference";
    EXPECT_EQ(MenuFonts::globalFonts().at("shared.font").use_count(), 3) << "the table and each system hold it";
    EXPECT_FLOAT_EQ(second->fontHeight(b), 12.0f);
    EXPECT_FLOAT_EQ(second->fontRatio(b), 1.28f) << "styles snap by the font's own display scale";
    EXPECT_FLOAT_EQ(second->fontRatio(0), 1.0f);
    EXPECT_STREQ(first->fontName(a), "shared.font");
    first->exit();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(MenuFonts::globalFonts().count("shared.font"), 1u);
    // The table's own reference would keep the renderer alive for good, so the last system to exit
    // must also take the entry out. The first exit left it alone because the second system still
    // held the font.
    second->exit();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(MenuFonts::globalFonts().count("shared.font"), 0u);
    // The renderer is gone: its handles reach nothing any more.
    EXPECT_FLOAT_EQ(second->fontHeight(b), 0.0f);
    EXPECT_FLOAT_EQ(first->fontHeight(0), 0.0f);
    EXPECT_EQ(first->fontName(a), nullptr);
    // The questions above go to systems that have exited but still exist, so both are killed only
    // now.
    first->kill();
    second->kill();
}

TEST_F(Tal2SystemTest, TheDefaultFontLoadsAtInitInTheRenderersDepthAndServesHandleZero) {
    textures->images["Font/sheet.tga"] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 256, 256, {}};
    quor::vyne::test::FontDescription description;
    description.texture = "Font/sheet.tga";
    description.characters = {{"0x41", 10, 20, 8}};
    folder.write("Font/TARVOS.font", quor::vyne::test::writeFontText(description));
    // The second pass sees the font load again only because the exit at the end of the first one
    // emptied the shared table.
    for (bool small : {false, true}) {
        renderer->enable16BitTextures(small);
        textures->calls.clear();
        auto* system = new Tal2System(800, 600);
        system->init();
        std::vector<std::string> seen;
        for (const std::string& call : textures->calls)
            if (call.rfind("setConvert", 0) == 0 || call.rfind("clearConvert", 0) == 0)
                seen.push_back(call);
        // The order counts: the conversion is set before the font loads and cleared afterwards, so
        // textures loaded later are not converted by it.
        EXPECT_EQ(seen, (std::vector<std::string>{std::string("setConvertTextureFormat 9 ") + (small ? "6" : "1"),
                            "clearConvertTextureFormats"}));
        EXPECT_FLOAT_EQ(system->fontHeight(0), 16.0f);
        EXPECT_EQ(system->fontName(0), nullptr);
        // Handle 0 stands in for the default font when measuring but has no name. Asked for by
        // name, the same font has a handle of its own, 1.
        EXPECT_EQ(system->fontHandle("TARVOS.font"), 1);
        quor::vyne::CharacterMetrics metrics;
        EXPECT_TRUE(system->charMetrics('A', 0, metrics));
        EXPECT_FLOAT_EQ(metrics.width, 8.0f);
        EXPECT_EQ(MenuFonts::globalFonts().count("TARVOS.font"), 1u);
        system->exit();
        system->kill();
    }
}

TEST_F(Tal2SystemTest, WithoutAnyFontHandleZeroPaintsAndMeasuresNothing) {
    Tal2System& system = start();
    // No TARVOS.font is written in this test, so the default font is missing too and handle 0 has
    // nothing to fall back on.
    ASSERT_EQ(system.fontHandle("missing.font"), 0);
    quor::vyne::PaintData data = quad(0, 0, 8, 8);
    quor::vyne::CharacterMetrics metrics;
    EXPECT_FALSE(system.charPaint('A', 0, data));
    EXPECT_FALSE(system.charMetrics('A', 0, metrics));
    EXPECT_FLOAT_EQ(system.fontHeight(0), 0.0f);
    EXPECT_FLOAT_EQ(system.charKerning('A', 'B', 0), 0.0f);
    EXPECT_EQ(quadDrawer.vertexCount(), 0u);
    EXPECT_TRUE(MenuFonts::globalFonts().empty()) << "a failed load is not kept";
}

TEST_F(Tal2SystemTest, PicturesAreFoundAgainWithoutRegardToCaseAndUnloadByGroup) {
    textures->images["Menu/Texture/Logo.tga"] = FakeImage{quor::tal2::rend::TF_ARGB_8888, 100, 50, {}};
    Tal2System& system = start();
    // The group is set first because a picture belongs to the group that is current when its
    // handle is asked for. Below, other.tga is asked for under group 1 and so stays when group 2
    // is unloaded.
    system.textureGroup = 2;
    const int logo = system.pictureHandle("Logo.tga");
    ASSERT_NE(logo, 0);
    // The second request differs only in case and gets the same handle, while the name keeps the
    // spelling of the first.
    EXPECT_EQ(system.pictureHandle("LOGO.TGA"), logo);
    EXPECT_STREQ(system.pictureName(logo), "Logo.tga");
    EXPECT_FLOAT_EQ(system.pictureWidth(logo), 100.0f);
    EXPECT_FLOAT_EQ(system.pictureHeight(logo), 50.0f);
    EXPECT_EQ(system.pictureName(0), nullptr);
    EXPECT_FLOAT_EQ(system.pictureWidth(0), 0.0f);
    EXPECT_EQ(system.pictureHandle(""), 0);
    system.textureGroup = 1;
    const int other = system.pictureHandle("other.tga");
    ASSERT_NE(other, logo);

    textures->calls.clear();
    system.unloadTextures(2);
    EXPECT_EQ(textures->calls, (std::vector<std::string>{"unload Menu/Texture/Logo.tga"}));
    textures->calls.clear();
    system.unloadTextures(2);
    EXPECT_EQ(textures->calls, std::vector<std::string>{}) << "already let go";
}

TEST_F(Tal2SystemTest, MenuFilesAreOpenedBelowTheMenuFolderWhenTheyExist) {
    folder.write("menu/start.vyne", "0123456789");
    Tal2System& system = start();
    quor::vyne::IStream* present = system.createIStream("start.vyne");
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(present->available(), 10);
    system.deleteIStream(present);
    EXPECT_EQ(system.createIStream("absent.vyne"), nullptr);
    EXPECT_EQ(system.createIStream("../../outside.vyne"), nullptr);
    quor::vyne::OStream* written = system.createOStream("saved.vyne");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->writeBuffer("abc", 3), 3);
    // The stream is deleted before the file is read back, so that what was written has reached the
    // folder.
    system.deleteOStream(written);
    EXPECT_EQ(folder.read("menu/saved.vyne"), "abc");
    EXPECT_EQ(system.createOStream("../../outside.vyne"), nullptr) << "nothing is written outside the game's folders";
}

// Reads the device's states while the frame paints.
class StateProbe : public quor::vyne::Node {
public:
    explicit StateProbe(std::function<void()> probe) : mProbe(std::move(probe)) {}
    void onPaint(quor::vyne::System&, quor::vyne::Mode&, quor::vyne::Rectangle&, quor::vyne::Rectangle*,
        quor::vyne::EffectPipe&) override {
        // The menu's states are on the device only while the frame paints, so they have to be read
        // from inside a node's onPaint.
        mProbe();
    }

private:
    std::function<void()> mProbe;
};

// The point through a device matrix (row vectors), divided by w.
std::vector<float> through(const D3DMATRIX& m, float x, float y, float z) {
    // Each column of the matrix gives one component, and row 3 holds the translation. The fourth
    // component is w, which the projection check needs divided out.
    float out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = x * m.m[0][c] + y * m.m[1][c] + z * m.m[2][c] + m.m[3][c];
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

void expectNear(const std::vector<float>& found, const std::vector<float>& expected, const char* what) {
    // An ASSERT leaves only this helper, not the test that called it. It is here so that the loop
    // does not index past the shorter list.
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 1e-5f) << what << " [" << i << "]";
}

TEST_F(Tal2SystemTest, AFrameSetsTheMenuStatesAndSpaceInItsOwnLevelOfTheStateStack) {
    Tal2System& system = start();
    // Each of these differs from what the menu sets, so the test can tell both that the frame
    // changed them and that they came back.
    device.SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device.SetRenderState(D3DRS_ZENABLE, TRUE);
    device.SetTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP);
    // A value that neither mode has: if the probe never ran, the check for 1 fails instead of
    // passing by chance.
    int immediate = -1;
    D3DMATRIX world{}, view{}, projection{};
    std::vector<DWORD> painted;
    system.firstNode() = new StateProbe([&] {
        immediate = states->immediate;
        painted = {device.renderState(D3DRS_CULLMODE), device.renderState(D3DRS_ALPHABLENDENABLE),
            device.renderState(D3DRS_ZENABLE), device.renderState(D3DRS_ZWRITEENABLE),
            device.stageState(0, D3DTSS_ADDRESSU), device.stageState(0, D3DTSS_ADDRESSV),
            device.stageState(0, D3DTSS_ADDRESSW)};
        world = device.transform(D3DTS_WORLD);
        view = device.transform(D3DTS_VIEW);
        projection = device.transform(D3DTS_PROJECTION);
    });
    ASSERT_TRUE(system.paint());
    EXPECT_EQ(immediate, 1);
    EXPECT_EQ(painted, (std::vector<DWORD>{D3DCULL_NONE, TRUE, FALSE, FALSE, D3DTADDRESS_CLAMP, D3DTADDRESS_CLAMP,
                           D3DTADDRESS_CLAMP}));
    // The world matrix flips y, 45 to -45, and puts a point at z 0 at depth 0.02, just behind the
    // near plane at 0.01. The view leaves its point unchanged.
    expectNear(through(world, 120, 45, 0), {120, -45, 0.02f}, "world");
    expectNear(through(view, 120, 45, 0.5f), {120, 45, 0.5f}, "view");
    // The whole menu space from the near plane at 0.01 to the far plane at 1.01, y up after the world turn.
    expectNear(through(projection, 400, 300, 0.01f), {1, 1, 0}, "projection near corner");
    expectNear(through(projection, -400, -300, 1.01f), {-1, -1, 1}, "projection far corner");
    // The pop gave the device its own states back.
    EXPECT_EQ(states->immediate, 0);
    EXPECT_EQ(device.renderState(D3DRS_CULLMODE), DWORD(D3DCULL_CW));
    EXPECT_EQ(device.renderState(D3DRS_ZENABLE), DWORD(TRUE));
    EXPECT_EQ(device.stageState(0, D3DTSS_ADDRESSU), DWORD(D3DTADDRESS_WRAP));
}

// Counts the flushes that reach it.
class FlushProbe : public quor::vyne::Node {
public:
    explicit FlushProbe(int& flushes) : mFlushes(flushes) {}
    void onFlushCache() override { ++mFlushes; }

private:
    int& mFlushes;
};

TEST_F(Tal2SystemTest, FlushCacheReachesEveryNodeOfTheMenu) {
    Tal2System& system = start();
    system.flushCache();  // no menu: nothing to do
    int flushes = 0;
    auto* first = new FlushProbe(flushes);
    // The second probe hangs below the first instead of being set on the system, so a count of 2
    // shows that the flush goes down through the nodes.
    first->setNextNode(0, new FlushProbe(flushes));
    system.firstNode() = first;
    system.flushCache();
    EXPECT_EQ(flushes, 2);
}

}  // namespace
}  // namespace tarvos::test
