// One awkward value per setting that the General, GamePlay and Advanced pages read back: set on the pages,
// written as the main dialog writes the two scripts, read back by fresh pages as a fresh tool reads them.
#include "setup/AdvancedDialog.h"
#include "setup/GamePlayDialog.h"
#include "setup/GeneralDialog.h"

#include "tests/setup/SetupWindow.h"

#include <functional>

namespace tarvos::setup {
namespace {

// One complete set of pages. The test holds two: one to set the values on, and a later one that
// knows them only from the written text.
struct Pages {
    std::unique_ptr<tarvos::test::Answering<CGeneralDialog>> general;
    std::unique_ptr<tarvos::test::Answering<CGamePlayDialog>> gamePlay;
    std::unique_ptr<tarvos::test::Answering<CAdvancedDialog>> advanced;
};

// One row of the table. Both functions take the pages as an argument, so the same row can set a
// value on the first set and read it from the second.
struct Setting {
    const char* name;
    std::function<void(Pages&)> set;
    // What a fresh tool shows.
    std::function<std::string(Pages&)> read;
    // Written out and not taken from the first pages, because some values are meant to change on
    // the way: the spaces in the server name and the welcome text come back as underscores.
    std::string expected;
};

// What the control shows, so a value that was loaded but not displayed would fail.
std::string text(CCarbonControl& control) { return control.m_control->text(); }
// Brings numbers to text, so that one expected type serves every row.
std::string number(int value) { return std::to_string(value); }

class SettingsRoundTrip : public tarvos::test::SetupWindow {
protected:
    // Stands for closing the tool and starting it again. The result owns its pages, and the
    // earlier set stays alive beside it.
    Pages fresh() {
        // A fresh tool: a new window, pages that never saw the old ones' controls.
        void* nib = nullptr;
        EXPECT_EQ(PSL::CreateNibReference("DSS", &nib), 0);
        PSL::RegisterNib(nib);
        void* made = nullptr;
        EXPECT_EQ(PSL::CreateWindowFromNib("MainDialog", &made), 0);
        PSL::UnregisterNib(nib);
        // Has to come before the open calls below, so that the new pages are built on the new
        // window and not on the one whose controls still hold the values.
        window = static_cast<WindowRef>(made);
        return {open<CGeneralDialog>(), open<CGamePlayDialog>(), open<CAdvancedDialog>()};
    }
};

TEST_F(SettingsRoundTrip, EverySettingReadsBackAsSet) {
    using G = CGamePlayDialog;
    using A = CAdvancedDialog;
    // Setting the position from code does not update the value that belongs to the row; follow()
    // does that. Without it the page would save the old number. On the General page OnTimer(1)
    // does the same for its sliders.
    auto slider = [](SliderRow& row, int position) {
        row.slider.SetPos(static_cast<short>(position));
        row.follow();
    };
    // The rows also record how awkward text is treated. "Hi all\r\n\r\nNo camping" comes back as
    // two lines, without the blank one and with underscores for spaces, while the reserved
    // password "vip pass" keeps its space. The lambdas with [&] refer to slider above, so the
    // table must not outlive it.
    const Setting settings[] = {
        {"name", [](Pages& p) { SetControlText(p.general->m_serverNameEdit.m_control, "Big Server, #1"); },
            [](Pages& p) { return text(p.general->m_serverNameEdit); }, "Big_Server,_#1"},
        {"password", [](Pages& p) { SetControlText(p.general->m_passwordEdit.m_control, "p@ss,w0rd!"); },
            [](Pages& p) { return text(p.general->m_passwordEdit); }, "p@ss,w0rd!"},
        {"internet", [](Pages& p) { p.general->m_internetGroup.SetPos(2); },
            [](Pages& p) { return number(p.general->m_internetGroup.GetPos()); }, "2"},
        {"max players", [](Pages& p) { p.general->m_maxPlayersSlider.SetPos(17); p.general->OnTimer(1); },
            [](Pages& p) { return number(p.general->m_maxPlayersSlider.GetPos()); }, "17"},
        {"time limit", [](Pages& p) { p.general->m_timeLimitSlider.SetPos(120); p.general->OnTimer(1); },
            [](Pages& p) { return number(p.general->m_gameTime); }, "120"},
        {"score limit", [](Pages& p) { p.general->m_scoreLimitSlider.SetPos(1); p.general->OnTimer(1); },
            [](Pages& p) { return number(p.general->m_scoreLimit); }, "1"},
        {"rounds", [](Pages& p) { p.general->m_roundsSlider.SetPos(0); p.general->OnTimer(1); },
            [](Pages& p) { return number(p.general->m_roundsSlider.GetPos()); }, "0"},
        {"welcome", [](Pages& p) { SetControlText(p.general->m_welcomeEdit.m_control, "Hi all\r\n\r\nNo camping"); },
            [](Pages& p) { return text(p.general->m_welcomeEdit); }, "Hi_all\nNo_camping"},
        {"bandwidth", [](Pages& p) { p.general->m_bandwidthCombo.SetCurSel(6); },
            [](Pages& p) { return number(p.general->m_bandwidthCombo.GetCurSel()); }, "6"},
        {"connection", [](Pages& p) { p.general->m_connectionCombo.SetCurSel(2); },
            [](Pages& p) { return number(p.general->m_connectionCombo.GetCurSel()); }, "2"},
        {"spawn time", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kSpawnTime], 30); },
            [](Pages& p) { return number(p.gamePlay->m_spawnTime); }, "30"},
        {"start delay", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kStartDelay], 0); },
            [](Pages& p) { return number(p.gamePlay->m_startDelay); }, "0"},
        {"ticket ratio", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kTicketRatio], 999); },
            [](Pages& p) { return number(p.gamePlay->m_ticketRatio); }, "999"},
        {"ff infantry", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kFfInfantry], 0); },
            [](Pages& p) { return number(p.gamePlay->m_soldierFriendlyFire); }, "0"},
        {"ff vehicles", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kFfVehicles], 200); },
            [](Pages& p) { return number(p.gamePlay->m_vehicleFriendlyFire); }, "200"},
        {"ff infantry splash", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kFfInfantrySplash], 37); },
            [](Pages& p) { return number(p.gamePlay->m_soldierFriendlyFireOnSplash); }, "37"},
        {"ff vehicles splash", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kFfVehiclesSplash], 1); },
            [](Pages& p) { return number(p.gamePlay->m_vehicleFriendlyFireOnSplash); }, "1"},
        // 53 is one of the positions a cut fraction would read back one lower.
        {"projectile backfire", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kProjectileBackfire], 53); },
            [](Pages& p) { return number(p.gamePlay->m_sliders[G::kProjectileBackfire].slider.GetPos()); }, "53"},
        {"explosion backfire", [&](Pages& p) { slider(p.gamePlay->m_sliders[G::kExplosionBackfire], 118); },
            [](Pages& p) { return number(p.gamePlay->m_sliders[G::kExplosionBackfire].slider.GetPos()); }, "118"},
        {"allied ratio", [](Pages& p) { SetControlText(p.gamePlay->m_alliedRatioEdit.m_control, "9"); },
            [](Pages& p) { return text(p.gamePlay->m_alliedRatioEdit); }, "9"},
        {"axis ratio", [](Pages& p) { SetControlText(p.gamePlay->m_axisRatioEdit.m_control, "2"); },
            [](Pages& p) { return text(p.gamePlay->m_axisRatioEdit); }, "2"},
        {"punishment", [](Pages& p) { p.gamePlay->m_punishCombo.SetCurSel(0); },
            [](Pages& p) { return number(p.gamePlay->m_punishCombo.GetCurSel()); }, "0"},
        {"friendly name tags", [&](Pages& p) { slider(p.advanced->m_sliders[A::kFriendlyNameTags], 500); },
            [](Pages& p) { return number(p.advanced->m_nameTagDistance); }, "500"},
        {"target name tags", [&](Pages& p) { slider(p.advanced->m_sliders[A::kTargetNameTags], 0); },
            [](Pages& p) { return number(p.advanced->m_nameTagDistanceScope); }, "0"},
        {"boxes", [](Pages& p) { for (CButton& box : p.advanced->m_boxes) box.SetCheck(1 - box.GetCheck()); },
            [](Pages& p) {
                // One digit per box in the order of m_boxes. The setter flips each box, so the
                // expected 10100110 means that the boxes began as 01011001. As each one differs
                // from its start value, a box that is not written or not read back shows up as a
                // wrong digit.
                std::string states;
                for (CButton& box : p.advanced->m_boxes)
                    states += number(box.GetCheck());
                return states;
            },
            "10100110"},
        {"death camera", [](Pages& p) { p.advanced->m_deathCamera.SetCurSel(1); },
            [](Pages& p) { return number(p.advanced->m_deathCamera.GetCurSel()); }, "1"},
        {"reserved slots", [](Pages& p) { p.advanced->m_reservedSpin.SetPos(32); },
            [](Pages& p) { return text(p.advanced->m_reservedEdit); }, "32"},
        {"reserved password", [](Pages& p) { SetControlText(p.advanced->m_reservedPasswordEdit.m_control, "vip pass"); },
            [](Pages& p) { return text(p.advanced->m_reservedPasswordEdit); }, "vip pass"},
        {"voting", [](Pages& p) { p.advanced->m_voting.SetCheck(0); },
            [](Pages& p) { return number(p.advanced->m_voting.GetCheck()); }, "0"},
        {"map majority", [&](Pages& p) { slider(p.advanced->m_sliders[A::kMapMajority], 59); },
            [](Pages& p) { return number(p.advanced->m_sliders[A::kMapMajority].slider.GetPos()); }, "59"},
        {"kick majority", [&](Pages& p) { slider(p.advanced->m_sliders[A::kKickMajority], 100); },
            [](Pages& p) { return number(p.advanced->m_sliders[A::kKickMajority].slider.GetPos()); }, "100"},
        {"voting time", [&](Pages& p) { slider(p.advanced->m_sliders[A::kVotingTime], 179); },
            [](Pages& p) { return number(p.advanced->m_votingTime); }, "179"},
    };
    // Opened on the window that the fixture supplies; fresh() later puts another in its place.
    Pages pages{open<CGeneralDialog>(), open<CGamePlayDialog>(), open<CAdvancedDialog>()};
    // All values are set before anything is saved, so a setting that disturbs another is noticed
    // as well.
    for (const Setting& setting : settings)
        setting.set(pages);
    // The server stream collects the lines of all three pages and the admin stream those of the
    // Advanced page. The map list stream only fills the second argument for the other two pages
    // and is not read back.
    std::ostringstream server, admin, mapList;
    // The list needs one common pointer type, hence the base class. For each page RegisterData
    // comes before SaveData.
    for (CSettingsTab* tab : std::initializer_list<CSettingsTab*>{pages.general.get(), pages.gamePlay.get()}) {
        tab->RegisterData();
        tab->SaveData(server, mapList);
    }
    // Kept out of the loop because its second stream is the admin script and not the map list.
    pages.advanced->RegisterData();
    pages.advanced->SaveData(server, admin);

    // Made after the saving, so the two texts are the only way a value can reach these pages.
    Pages back = fresh();
    for (CSettingsTab* tab : std::initializer_list<CSettingsTab*>{back.general.get(), back.gamePlay.get(),
             back.advanced.get()}) {
        // Each page gets both texts whole, with the lines of the other pages in them, so it must
        // pick out its own and leave its values alone on the rest. The server text goes first and
        // the admin text second.
        load(*tab, server.str());
        load(*tab, admin.str());
    }
    // EXPECT lets the loop go on after a mismatch, so one run reports every setting that fails.
    // The message names the setting and prints both scripts, which tells whether the writing or
    // the reading went wrong.
    for (const Setting& setting : settings)
        EXPECT_EQ(setting.read(back), setting.expected) << setting.name << "\n" << server.str() << admin.str();
}

}  // namespace
}  // namespace tarvos::setup
