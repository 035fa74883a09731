// Every page of the demo's front end as the build writes it, laid out by the menu's own passes with the menu
// font's metrics at 800 x 600 and at 1024 x 768: no placed node leaves the 800 x 600 menu space and no fixed text
// (nor a key name at its widest) is wider than the cell it is drawn in.
#include "menu/Data.h"
#include "menu/Iterator.h"
#include "menu/Mode.h"
#include "menu/Node.h"
#include "menu/PictureNode.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "menu/engine/DifFont.h"
#include "game/menu/widgets/GwTextNode.h"
#include "tools/demo/DemoMenuSystem.h"
#include "tests/tools/demo/client/BuiltMenus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using namespace quor::vyne;

std::string layoutFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The demo's system measuring every font as the menu font at the screen width.
class MeasuringSystem : public quor::tal2::tool::DemoMenuSystem {
public:
    explicit MeasuringSystem(int width)
        : mFont(quor::font::DifFont::fromText("DemoSans",
              layoutFileText(fs::path(TARVOS_DEMO_DATA) / "font/English/DemoSans.dif"))) {
        mFont.setResolution(width, true);
    }
    bool charMetrics(int character, int, CharacterMetrics& metrics) override {
        const quor::font::GlyphMetricEx* glyph = mFont.getGlyph(wchar_t(character < 0 ? character & 0xFF : character));
        if (!glyph)
            return false;
        metrics.before = glyph->before, metrics.width = glyph->width, metrics.after = glyph->after;
        metrics.height = glyph->height, metrics.ascent = glyph->ascent;
        return true;
    }
    bool fontKnown() const { return !mFont.glyphs().empty(); }

private:
    quor::font::DifFont mFont;
};

// Walks a page's graph once, noting each placed node outside the menu space and each text wider than its cell.
class LayoutWalk : public Iterator {
public:
    explicit LayoutWalk(std::string page) : mPage(std::move(page)) {}

    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override {
        if (!node || !mSeen.insert(node).second)
            return;
        if (auto* place = classCast<TransformNode>(node))
            checkPlace(place->transformed(rectangle));
        if (auto* text = classCast<TextNode>(node))
            checkText(system, text->string, rectangle);
        if (auto* text = classCast<GwTextNode>(node))
            checkText(system, text->string, rectangle);
        descend(system, node, rectangle, mode);
    }

    std::vector<std::string> faults;

private:
    void checkPlace(const Rectangle& r) {
        constexpr float kSlack = 0.5f;
        if (r.position.x < -kSlack || r.position.y < -kSlack || r.position.x + r.size.x > 800 + kSlack ||
            r.position.y + r.size.y > 600 + kSlack)
            faults.push_back(mPage + ": a node at (" + std::to_string(r.position.x) + ", " +
                             std::to_string(r.position.y) + ") sized " + std::to_string(r.size.x) + " x " +
                             std::to_string(r.size.y) + " leaves the screen");
    }
    void checkText(System& system, Data* data, const Rectangle& cell) {
        if (!data)
            return;
        float width = 0;
        std::string shown;
        CharacterMetrics m;
        // A number the game fills (a volume, a level) shows at most three figures.
        StringData widest("100");
        if (classCast<FloatData>(data))
            data = &widest;
        for (int i = 0, c; (c = data->character(system, 0, i)) != 0 && i < 400; ++i) {
            if (system.charMetrics(c, 0, m))
                width += m.before + m.width + m.after;
            shown += char(c);
        }
        if (width > cell.size.x + 0.5f)
            faults.push_back(mPage + ": \"" + shown + "\" is " + std::to_string(width) + " wide in a cell of " +
                             std::to_string(cell.size.x));
    }

    std::string mPage;
    std::set<Node*> mSeen;
};

// The front end's pages and the menu over the game.
constexpr const char* kPages[] = {"TarvosMenu", "CreateGameMenu", "SkirmishMenu", "CampaignMenu", "CustomGameMenu",
    "LanMenu", "FilterMenu", "ServerMenu", "LoadMenu", "OptionsMenu", "OptionsProfileMenu", "OptionsControlsMenu",
    "OptionsCommonMenu", "OptionsInfantryMenu", "OptionsLandSeaMenu", "OptionsAirMenu", "OptionsGeneralMenu",
    "OptionsSoundMenu", "OptionsVideoMenu", "HudPages/InGameMenu"};

// The widest key name the controls pages show (the mod's lexicon's), in each key cell.
void fillKeyNames(System& system) {
    for (const char* group : {"Common", "Infantry", "LandSea", "Air"})
        for (int number = 1; number <= 83; ++number)
            for (const std::string name : {std::string("/Primary/Key"), std::string("/Alternate/AltKey")}) {
                const std::string path = std::string("Options/Controls/") + group + name + std::to_string(number);
                if (auto* data = classCast<Data>(system.findNamedObject(path.c_str())))
                    data->set(system, L"Mouse left-right");
            }
}

class DemoMenuLayout : public ::testing::TestWithParam<int> {};

TEST_P(DemoMenuLayout, NoNodeLeavesTheScreenAndNoTextOverflowsItsCell) {
    MeasuringSystem system(GetParam());
    ASSERT_TRUE(system.fontKnown());
    system.files = builtMenus();
    ASSERT_TRUE(system.load("Tarvos", nullptr));
    ASSERT_TRUE(system.load("LoadMenu", nullptr));
    ASSERT_TRUE(system.load("InGame", nullptr));
    fillKeyNames(system);
    std::vector<std::string> faults;
    for (const char* name : kPages) {
        auto* page = classCast<Node>(system.findNamedObject(name));
        ASSERT_NE(page, nullptr) << name;
        LayoutWalk walk(name);
        Rectangle screen;
        screen.size = {800, 600};
        Node* first = page;
        walk.iterate(system, first, screen, system.mode());
        faults.insert(faults.end(), walk.faults.begin(), walk.faults.end());
    }
    std::string all;
    for (const std::string& fault : faults)
        all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << all;
    system.firstNode() = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Widths, DemoMenuLayout, ::testing::Values(800, 1024));

}  // namespace
}  // namespace tarvos::test
