// The spawn screen and the radio as the game draws them (the Direct3D 8 renderer on the emulated device, frames
// of 640 x 480 pixels cleared to a colour whose four bytes differ): a page made in code with the five kit icons
// (shown while the screen shows a team's kits), a kit button, the respawn button, the radio's category list and
// its second page (each shown while the radio is on it) and the root's message list. A death opens the screen
// after 5 s of frame time, the icons show at their centres what the frame's quad log says, a kit is clicked and
// the respawn button respawns on the map node; the radio keys 8, 2, 1 walk the pages and send, and a received
// message's line reaches the list.
#include <optional>

#include "core/Locale.h"
#include "game/menu/hud/IgnoreList.h"
#include "game/menu/hud/MessageLines.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/GwVariablePictureNode.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/Action.h"
#include "menu/ChainNodes.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/OperatorData.h"
#include "menu/PictureNode.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "menu/api/RadioMessage.h"
#include "tests/game/menu/hud/SpawnRadioFixture.h"
#include "tests/support/hud/HudPage.h"
#include "tests/support/hud/SpawnTimer.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/MenuPixels.h"

namespace quor::vyne::test {
// Named apart: a unity batch may hold the other pixel cases' constants too.
namespace spawn_radio_pixels {
namespace {

using tal2::rend::Color32;
using tarvos::test::CallLog;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

const Color32 kClear{30, 60, 90, 120};
// Scout, assault, anti-tank, medic, engineer.
const Color32 kKitColours[gw::menu::SpawnInterface::kKits] = {
    {220, 140, 60, 180}, {40, 200, 120, 160}, {180, 30, 210, 200}, {250, 230, 10, 140}, {90, 110, 240, 220}};
const Color32 kListColour{200, 90, 150, 170}, kPageColour{70, 230, 190, 150};
constexpr float kIconY = 380, kIconSize = 80, kKitButtonY = 470, kDoneX = 700, kDoneY = 520;
constexpr float kListX = 400, kListY = 20, kListWidth = 380, kListHeight = 300;

float iconX(int kit) { return 60.0f + 120.0f * static_cast<float>(kit); }
std::string kitPicture(int kit) { return "kit" + std::to_string(kit) + ".tga"; }

class SpawnRadioPixels : public SpawnRadioTest {
protected:
    SpawnRadioPixels() {
        std::vector<std::string> icons;
        for (int k = 0; k < gw::menu::SpawnInterface::kKits; ++k) {
            icons.push_back("setKitIcon " + std::to_string(k) + " " + kitPicture(k));
            fakeGame.kits[256 + static_cast<unsigned int>(k)] = "teamKit";
        }
        world.makeTemplate("Kit", "teamKit", icons);
        map.onRespawn = [this] { return ++respawns, true; };
        root.radioLines = [this](const std::wstring& text, tal2::world::IPlayer* sender, int team) {
            if (lines)
                lines->outputRadioMessage(text, sender, team);
        };
    }

    // Once the players are made (the pixels' classes replace the registry's): the elements and the root's
    // message lines published into the pixels' system, the page over their variables loaded.
    bool start() {
        pixels.emplace(640, 480, kClear);
        if (!pixels->started())
            return false;
        System& s = pixels->system();
        for (gw::menu::IMenuObject* element : std::initializer_list<gw::menu::IMenuObject*>{&toolTips, &spawn, &radio}) {
            element->init(&s);
            EXPECT_TRUE(element->registerMenuData());
            EXPECT_TRUE(element->registerMenuFunctions());
        }
        lines.emplace(s, root, reach, voice, ignore);
        gw::menu::MenuPublisher publish(s, gw::menu::MenuPublisher::Flavour::Root);
        lines->registerMenuData(publish);
        lines->setAxisRadioColor(tal2::Vec3(0.9f, 0.5f, 0.2f));  // as the chat settings give it
        for (int k = 0; k < gw::menu::SpawnInterface::kKits; ++k)
            pixels->picture(kitPicture(k), kKitColours[k]);
        pixels->picture("list.tga", kListColour);
        pixels->picture("page2.tga", kPageColour);
        pixels->picture("button.tga", Color32(255, 255, 255, 255));
        pixels->solidFont("chat", 7);

        CodeMenu& menu = page.menu();
        auto* always = menu.named("SpawnPage/Always", new EqualData());
        always->mData1 = always->mData2 = menu.named("SpawnPage/One", new IntData(1));
        Node* icons = shownWhile(menu.named("Kit/ShowKit", new IntData()), 0, kIconY, 800, kIconSize);
        for (int k = 0; k < gw::menu::SpawnInterface::kKits; ++k) {
            auto* icon = new GwVariablePictureNode();
            icon->pictureName = menu.named(("Kit/Icons/KitIcon" + std::to_string(k + 1)).c_str(), new StringData());
            icon->redraw = always;
            auto* placed = new TransformNode();
            placed->position() = {iconX(k), 0};
            placed->size() = {kIconSize, kIconSize};
            placed->transformedNode = icon;
            icons->setNextNode(0, placed);
            icons = placed;
        }
        // The anti-tank kit's button: it marks the kit and plays its sound.
        auto* choose = new SplitAction();
        auto* mark = new SetVariableAction();
        mark->variable = menu.named("Kit/SelectedKit", new IntData());
        mark->data = menu.named("SpawnPage/AntiTank", new IntData(2));
        choose->action1 = mark;
        choose->action2 = call("Kit/OnKitSelect");
        button(iconX(2), kKitButtonY, choose);
        button(kDoneX, kDoneY, call("Kit/DoneSpawnInterface"));

        auto* category = menu.named("Radio/RadioCategory", new IntData());
        radioPage(category, 8, 20, "list.tga");
        radioPage(category, 2, 200, "page2.tga");
        auto* list = menu.place(new GwNewListBoxNode(), kListX, kListY, kListWidth, kListHeight);
        list->border = false;
        list->font = menu.writer().fontHandle("chat.font");
        list->setData(menu.named("Chat/ChatMessages", new GwListBoxData()));
        return pixels->load(menu);
    }
    // A cull node at the rectangle, the chain behind it shown while the data is not 0; the node to chain to.
    Node* shownWhile(Data* data, float x, float y, float width, float height) {
        auto* cull = page.menu().place(new CullNode(), x, y, width, height);
        cull->data = data;
        return cull;
    }
    // The picture while the radio shows the category.
    void radioPage(Data* category, int shown, float x, const char* picture) {
        const std::string name = "RadioPage/Is" + std::to_string(shown);
        auto* equal = page.menu().named(name.c_str(), new EqualData());
        equal->mData1 = category;
        equal->mData2 = page.menu().named((name + "Number").c_str(), new IntData(shown));
        shownWhile(equal, x, 20, 160, 120)->setNextNode(0, new PictureNode(page.menu().writer().pictureHandle(picture)));
    }
    void button(float x, float y, Action* action) {
        auto* node = page.menu().place(new GwButtonNode(), x, y, kIconSize, 30);
        node->picture = page.menu().writer().pictureHandle("button.tga");
        node->width = kIconSize;
        node->height = 30;
        node->action = action;
    }
    Action* call(const char* path) {
        auto* action = new CallFunctionAction();
        action->function = page.menu().named(path, new Function());
        return action;
    }
    // A frame after the HUD manager's update of the spawn screen.
    const std::vector<PaintedQuad>& frame(float seconds) {
        spawn.update(nullptr);
        return pixels->frame(seconds);
    }
    const PaintedQuad* quadOf(const std::vector<PaintedQuad>& quads, const std::string& picture) {
        const int handle = pixels->system().pictureHandle(picture.c_str());
        for (const PaintedQuad& q : quads)
            if (q.picture && q.handle == handle)
                return &q;
        return nullptr;
    }
    // The picture's centre pixel shows what the quad log says: the colour blended by its alpha over the clear.
    void expectShown(const std::vector<PaintedQuad>& quads, const std::string& picture, Color32 colour) {
        SCOPED_TRACE(picture);
        const PaintedQuad* quad = quadOf(quads, picture);
        ASSERT_NE(quad, nullptr) << "not painted";
        const std::array<int, 2> at = pixels->centre(*quad);
        const Pixel found = pixels->pixel(at[0], at[1]), expected = pixels->expected(at[0], at[1]);
        EXPECT_TRUE(nearPixel(found, expected))
            << testing::PrintToString(found) << " for " << testing::PrintToString(expected);
        const float a = colour.alpha / 255.0f;
        auto over = [a](int top, int below) { return static_cast<int>(std::lround(top * a + below * (1 - a))); };
        EXPECT_TRUE(nearPixel({found[0], found[1], found[2], 0},
            {over(colour.red, kClear.red), over(colour.green, kClear.green), over(colour.blue, kClear.blue), 0}))
            << testing::PrintToString(found);
    }
    // The list's text, without the black copies of its outline.
    static std::string glyphs(const std::vector<PaintedQuad>& quads) {
        std::string text;
        for (const PaintedQuad& q : quads) {
            const float x = q.data.vertices[0].x - CodeMenu::kLeft, y = q.data.vertices[0].y - CodeMenu::kTop;
            const Color& c = q.data.vertices[0].color;
            if (!q.picture && x >= kListX && x < kListX + kListWidth && y >= kListY && y < kListY + kListHeight &&
                c.red + c.green + c.blue > 0)
                text += char(q.handle);
        }
        return text;
    }
    static float inside(float at) { return at + 10; }

    std::optional<tarvos::test::MenuPixels> pixels;
    tarvos::test::HudPage page;
    gw::RootMenuSound voice{root, reach};
    gw::IgnoreList ignore;
    std::optional<gw::MessageLines> lines;
    int respawns = 0;
};

TEST_F(SpawnRadioPixels, ADeathOpensTheKitScreenAfterFiveSecondsAndItsButtonsChooseAndRespawn) {
    ASSERT_TRUE(start());
    pat->setIsAlive(false);
    tarvos::test::armRespawnTimer(spawn);
    for (int step = 0; step < 49; ++step) {
        spawn.updateSpawnText(*pat, 0.1f);
        const std::vector<PaintedQuad>& quads = frame(0.1f);
        ASSERT_FALSE(spawn.isSpawnMenuShown()) << "after " << step + 1 << " frames";
        EXPECT_EQ(quadOf(quads, kitPicture(0)), nullptr);
    }
    for (int step = 0; step < 3 && !spawn.isSpawnMenuShown(); ++step)
        spawn.updateSpawnText(*pat, 0.1f);
    ASSERT_TRUE(spawn.isSpawnMenuShown());
    frame(0.1f);
    const std::vector<PaintedQuad>& open = frame(0.1f);
    EXPECT_EQ(spawn.ShowKit, 1);
    for (int k = 0; k < gw::menu::SpawnInterface::kKits; ++k)
        expectShown(open, kitPicture(k), kKitColours[k]);

    MenuDriver drive(pixels->system());
    log.clear();
    drive.click(CodeMenu::kLeft + inside(iconX(2)), CodeMenu::kTop + inside(kKitButtonY));
    drive.update(0.1f);
    EXPECT_EQ(spawn.SelectedKit, 2);
    EXPECT_EQ(taken({"menu.playHud"}), CallLog{"menu.playHudSelectKit"});

    drive.click(CodeMenu::kLeft + inside(kDoneX), CodeMenu::kTop + inside(kDoneY));
    drive.update(0.1f);
    EXPECT_EQ(respawns, 1);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    EXPECT_EQ(taken({"setup."}), CallLog{"setup.setPlayerInputHoldOff 5"});
    EXPECT_EQ(quadOf(frame(0.1f), kitPicture(0)), nullptr) << "closed, the icons go";
}

TEST_F(SpawnRadioPixels, RadioKeysWalkThePagesAndSendAndAReceivedLineReachesTheMessageList) {
    ASSERT_TRUE(start());
    radio.initControlPointCoordinates();
    struct Step {
        int key;
        const char* shown;
        CallLog sent;
    };
    const Step steps[] = {{8, "list.tga", {}}, {2, "page2.tga", {}},
        {1, "list.tga", {"client.radioMessage " + std::to_string(gw::menu::RMPickup)}}};
    for (const Step& s : steps) {
        SCOPED_TRACE("key " + std::to_string(s.key));
        log.clear();
        radio.handleRadioInput(s.key);
        EXPECT_EQ(taken({"client."}), s.sent);
        const std::vector<PaintedQuad>& quads = frame(0.1f);
        expectShown(quads, s.shown, std::string(s.shown) == "list.tga" ? kListColour : kPageColour);
        EXPECT_EQ(quadOf(quads, std::string(s.shown) == "list.tga" ? "page2.tga" : "list.tga"), nullptr);
    }
    radio.handleRadioInput(8);
    const std::vector<PaintedQuad>& closed = frame(0.1f);
    EXPECT_EQ(quadOf(closed, "list.tga"), nullptr);
    EXPECT_EQ(glyphs(closed), "");

    radio.outputRadioMessage(kim, gw::menu::RMArmorSpotted);
    EXPECT_EQ(glyphs(frame(0.1f)),
        "[C4] Kim: " + tarvos::test::logText(tal2::locale.getWideLocale("RADIO_ARMOR_SPOTTED")) + "!");
}

}  // namespace
}  // namespace spawn_radio_pixels
}  // namespace quor::vyne::test
