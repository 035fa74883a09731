// A HUD page over the HUD world, drawn as the game draws its menus (the Direct3D 8 renderer on the emulated
// device, frames of 128 x 64 pixels): the ammunition, health and recover gauges and the tool tip's heading
// follow a soldier who fires, is hit and takes a med pack, and a tool tip that replaces a lower one. Each
// gauge is read 2 pixels either side of its fill's edge and compared with what the frame's quad log says.
#include <optional>

#include "core/Locale.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Soldier.h"
#include "game/menu/hud/ToolTipManager.h"
#include "io/api/GamePath.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/SoldierSetup.h"
#include "tests/support/hud/GaugePixels.h"
#include "tests/support/hud/HudPage.h"
#include "tests/support/hud/HudWorld.h"
#include "tests/support/menu/FontWriter.h"
#include "tests/support/menu/MenuPixels.h"
#include "tests/support/menu/SolidPicture.h"
#include "tools/content/LexiconWriter.h"

namespace quor::vyne::test {
namespace {

using tal2::rend::Color32;
using tal2::world::FireArms;
using tarvos::test::HudPage;

// The gauges: 504 units wide from x 100, so 500 units of fill for the whole maximum.
constexpr float kGaugeX = 100, kGaugeWidth = 504, kGaugeHeight = 60;
constexpr float kAmmoY = 100, kHealthY = 200, kRecoverY = 300;

class HudPixels : public WidgetTest {
protected:
    HudPixels() {
        world.makeTemplate("Camera", "hud_camera", {});
        world.makeTemplate("GWSoldier", "hud_soldier", {"addTemplate hud_camera"});  // a camera to play in
        world.makeTemplate("HandFireArms", "rifle", {"magSize 30", "numOfMag 3"});
        world.makeTemplate("HandFireArms", "medpack", {"magSize 5", "numOfMag 2"});
        menu.hudItems.medPack = world.templateId("medpack");
        gw::GWPlayer* pat = world.player("Pat", world.object("hud_soldier", "Pat_soldier"));
        soldier = tal2::world::objectOfKind<tal2::world::GWSoldier>(pat ? pat->getVehicle() : nullptr,
            tal2::world::CID_GWSoldierTemplate);
        rifle = world.fireArms("rifle", "Pat_rifle");
        FireArms* medpack = world.fireArms("medpack", "Pat_medpack");
        if (soldier && rifle && medpack) {
            EXPECT_TRUE(soldier->addItem(rifle, 1));
            EXPECT_TRUE(soldier->addItem(medpack, 2));
            soldier->inventory().setActiveItemIndex(1);
        }
        using tal2::tool::LexiconWriter;
        world.engine.disk().add("Lexicon/hud.dat",
            LexiconWriter(
                {LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"TOOLTIP_CLOSE_TO_HEAL_HEADING", "Heal"}),
                    LexiconWriter::row({"TOOLTIP_TICKETLOW_HEADING", "Low"})})
                .bytes());
        tal2::locale.setLocale(tal2::LocaleEnglish);
        tal2::locale.loadLexicon(*tal2::io::GamePath::confine("Lexicon/hud.dat"), false, false);
        pages.toolTip = true;
        // The menus' files and pictures from here on: the world's objects are all made.
        pixels.emplace();
    }
    ~HudPixels() override { tal2::locale.removeAllLexicon(); }

    // The HUD elements published, the page over their variables loaded.
    bool start() {
        System& s = pixels->system();
        for (gw::menu::IMenuObject* element : std::initializer_list<gw::menu::IMenuObject*>{&ammo, &soldierAmmo,
                 &crossHair, &overHeat, &soldierHud, &tips}) {
            element->init(&s);
            EXPECT_TRUE(element->registerMenuData());
        }
        pixels->picture("bar.tga", Color32(255, 255, 255, 255));
        pixels->file("Font/hud.tga", solidTga(Color32(255, 255, 255, 255), 64));
        FontDescription font;
        font.texture = "Font/hud.tga";
        for (const char* code : {"0x48", "0x65", "0x61", "0x6C", "0x4C", "0x6F", "0x77"})
            font.characters.push_back({code, 0, 0, 8});
        pixels->file("Font/hud.font", writeFontText(font));
        const HudPage::Colour back{0.1f, 0.3f, 0.5f, 1}, ammoFill{0.8f, 0.4f, 0.2f, 1},
            healthFill{0.2f, 0.9f, 0.35f, 1}, recoverFill{0.95f, 0.75f, 0.1f, 1};
        page.fill({kGaugeX, kAmmoY, kGaugeWidth, kGaugeHeight}, "Ammo/PrimaryAmmo", "Ammo/MaxPrimaryAmmo", "bar.tga",
            back, ammoFill);
        page.fill({kGaugeX, kHealthY, kGaugeWidth, kGaugeHeight}, "Soldier/SoldierHitPoints",
            "Soldier/SoldierMaxHitPoints", "bar.tga", back, healthFill);
        s.registerData(new FloatData(1, "One"), "Hud");  // a maximum no element publishes
        page.fill({kGaugeX, kRecoverY, kGaugeWidth, kGaugeHeight}, "Recover/Recover", "Hud/One", "bar.tga", back,
            recoverFill);
        page.text({kGaugeX, 420, 400, 60}, "ToolTip/ToolTipHeading", "hud.font");
        return pixels->load(page.menu());
    }
    void expectGauge(float y, float share, const char* what) {
        SCOPED_TRACE(what);
        tarvos::test::expectGaugeFill(*pixels, kGaugeX, kGaugeWidth, y, kGaugeHeight, share);
    }
    // The glyphs of the frame, in the order painted, and where the first one starts.
    static std::string glyphs(const std::vector<PaintedQuad>& quads, float* firstX = nullptr) {
        std::string text;
        for (const PaintedQuad& q : quads)
            if (!q.picture) {
                if (text.empty() && firstX)
                    *firstX = q.data.vertices[0].x;
                text += char(q.handle);
            }
        return text;
    }

    tarvos::test::HudWorld world;
    tarvos::test::FakeGwMenu menu;
    tarvos::test::CallLog log;
    tarvos::test::FakeMenuPages pages{log};
    std::optional<tarvos::test::MenuPixels> pixels;
    HudPage page;
    gw::menu::Ammo ammo;
    gw::menu::SoldierAmmo soldierAmmo{&ammo};
    gw::menu::CrossHair crossHair;
    gw::menu::OverHeatRecover overHeat;
    gw::menu::HudReach reach{&menu, nullptr, &pages};
    gw::menu::Soldier soldierHud{reach, &soldierAmmo, &crossHair, &overHeat};
    gw::menu::ToolTipManager tips{reach};
    tal2::world::GWSoldier* soldier = nullptr;
    FireArms* rifle = nullptr;
};

TEST_F(HudPixels, TheGaugesAndTheToolTipFollowTheSoldier) {
    ASSERT_TRUE(pixels->started());
    ASSERT_TRUE(soldier && rifle);
    ASSERT_TRUE(start());

    soldierHud.setSoldierHitPoints(100, 100);
    soldierHud.update(soldier);
    tips.enableToolTip(26, "TOOLTIP_CLOSE_TO_HEAL", 10, false, 0, 1, false);
    float headingX = 0;
    EXPECT_EQ(glyphs(pixels->frame(0.01f), &headingX), "Heal");
    EXPECT_GE(headingX, CodeMenu::kLeft + kGaugeX);
    expectGauge(kAmmoY, 1.0f, "a full magazine");
    expectGauge(kHealthY, 1.0f, "unhurt");
    EXPECT_EQ(overHeat.getShowRecover(), 0);

    rifle->getAmmoInActiveMag() -= 12;  // twelve shots
    soldierHud.update(soldier);
    pixels->frame(0.01f);
    expectGauge(kAmmoY, 18.0f / 30.0f, "after firing");

    soldierHud.setSoldierHitPoints(35, 100);  // as the per-frame update passes the armour's
    pixels->frame(0.01f);
    expectGauge(kHealthY, 0.35f, "after the hit");

    soldier->inventory().setActiveItemIndex(2);
    tal2::world::SoldierTestAccess::medPackProgress(*soldier) = 0.4f;
    soldierHud.update(soldier);
    EXPECT_EQ(overHeat.getShowRecover(), 1);
    pixels->frame(0.01f);
    expectGauge(kRecoverY, 0.4f, "the med pack in use");

    tips.enableToolTip(29, "TOOLTIP_TICKETLOW", 15, false, 0, 2, true);
    float lowX = 0;
    EXPECT_EQ(glyphs(pixels->frame(0.01f), &lowX), "Low");
    EXPECT_EQ(lowX, headingX) << "the heading starts where the last one did";
}

}  // namespace
}  // namespace quor::vyne::test
