// The campaign's totals at its end, in the debriefing's two lists: the local player's total shots and hits
// without knives, the vehicles by group, and his row with the flag of his side, his name and his totals.
#include "game/menu/frontend/CampaignMenu.h"
#include "game/menu/frontend/SingleplayerMenu.h"
#include "game/menu/hud/DebriefingMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/MenuVariables.h"
#include "tests/game/menu/hud/RoundPages.h"
#include "world/game/vehicle/PlayerControlObjectTemplate.h"

namespace quor::vyne::test {
namespace {

using gw::GWPlayer;

// Fills the debriefing's two lists from the local player's campaign totals and compares them row
// by row as text. The fixture publishes the debriefing page on the menu system and makes Pat the
// local player on team 2; the test sets his counters by template id, calls drawEndCampaignStats
// and reads the lists back by name. The campaign slot points into the single-player page, so that
// page has to be declared before it.
class CampaignEndStatistics : public RoundPageTest {
protected:
    CampaignEndStatistics() {
        EXPECT_TRUE(publish(debriefing));
        single.init(&system);
        local = world.player("Pat", nullptr);
        local->setTeam(2);
        tal2::world::playerManager->setLocalHumanPlayer(local);
    }
    int templateId(const std::string& kind, const std::string& name) {
        world.makeTemplate(kind, name, {});
        return world.templateId(name);
    }
    // The template is made with no properties, so type and category are set on it afterwards,
    // before the statistics are drawn.
    int vehicle(const std::string& name, tal2::world::VehicleType type, tal2::world::VehicleCategory category) {
        const int id = templateId("PlayerControlObject", name);
        if (auto* t = dynamic_cast<tal2::world::PlayerControlObjectTemplate*>(
                tal2::world::objectTemplateManager->getTemplate(name))) {
            t->mVehicleType = type;
            t->mVehicleCategory = category;
        }
        return id;
    }
    // A picture's name, else the wide or narrow text.
    std::string cellText(GwListBoxData& data, int c, int r) {
        // A picture without a name reads as empty text, since a null pointer must not become a
        // std::string. A cell that does not exist reads as empty too.
        if (data.isPicture(c, r))
            return system.pictureName(data.getPicture(c, r)) ?: "";
        const GwListBoxData::CellData* cell = data.cell(c, r);
        return !cell ? std::string() : cell->wide ? gw::menu::wideStringToString(cell->wideText) : cell->text;
    }
    // Joins the first columns of each row with bars, so a blank row of two columns reads "|". A
    // list that is not found gives no rows, and the comparison fails instead of crashing.
    std::vector<std::string> rows(const char* name, int columns) {
        std::vector<std::string> all;
        auto* data = classCast<GwListBoxData>(system.findNamedObject((std::string("Debriefing/") + name).c_str()));
        for (int r = 0; data && r < data->getNumberOfRows(); ++r) {
            std::string row;
            for (int c = 0; c < columns; ++c)
                row += (c ? "|" : "") + cellText(*data, c, r);
            all.push_back(row);
        }
        return all;
    }

    gw::menu::DebriefingMenu debriefing{reach, hud};
    gw::menu::SingleplayerMenu single{gw::menu::PageReach{gw::menu::PageParts{nullptr, &menu, &hud}}};
    tarvos::test::ScopedSlot<gw::ICampaignSettings*> campaignSlot{gw::campaignSettings, &single.campaign()};
    GWPlayer* local = nullptr;
};

TEST_F(CampaignEndStatistics, KnivesAreLeftOutOfTheTotalsAndThePlayersRowCarriesHisSidesFlag) {
    const int rifle = templateId("HandFireArms", "hud_rifle");
    // Of the same kind as the rifle, so the kind cannot tell the two apart. If the knife counted,
    // the list would show 12 fired, 10 hit and 83% instead of 3, 1 and 33%.
    const int knife = templateId("HandFireArms", "KnifeAllies");
    local->setTotBulletsFired(rifle, 3);
    local->setTotBulletsFired(knife, 9);
    local->setTotBulletsGivingDamage(rifle, 1);
    local->setTotBulletsGivingDamage(knife, 9);
    using namespace tal2::world;
    // A heavy tank in the air category: its 2 appear under the tanks all the same, so that line
    // goes by type.
    local->setTotVehicleDestroyed(vehicle("end_air_tank", VTHeavyTank, VCAir), 2);
    // These 5 show up in no line: the overall count expected is 2, not 7.
    local->setTotVehicleDestroyed(vehicle("end_armoured", VTArmoredCar, VCLand), 5);
    local->setTotalCounter(GWPlayer::kScore, 40);
    local->setTotalCounter(GWPlayer::kKills, 12);
    local->setTotalCounter(GWPlayer::kDeaths, 3);
    single.campaign().drawEndCampaignStats();
    EXPECT_EQ(rows("DebriefingStatisticsList", 2),
        (std::vector<std::string>{"DEBRIEFING_BULLETS_FIRED|3", "DEBRIEFING_BULLETS_HIT|1", "DEBRIEFING_HIT_RATIO|33%",
            "|", "DEBRIEFING_OVERALL_VEHICLES_DESTROYED|2", "|", "DEBRIEFING_TANKS_DESTROYED|2"}));
    EXPECT_EQ(rows("DebriefingList", 7), (std::vector<std::string>{"|allied_flag.tga|Pat|40|12|3|"}));
    local->setTeam(1);
    // The second drawing replaces the rows of the first: one row is expected, now with the flag of
    // team 1.
    single.campaign().drawEndCampaignStats();
    EXPECT_EQ(rows("DebriefingList", 2), (std::vector<std::string>{"|axis_flag.tga"}));
}

}  // namespace
}  // namespace quor::vyne::test
