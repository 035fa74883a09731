// The GamePlay and Advanced pages on the tool's window: their lines, the fractions of their percent sliders,
// the values the controls pin when a script is read back, and what turns their controls on and off.
#include "setup/AdvancedDialog.h"
#include "setup/GamePlayDialog.h"

#include "tests/setup/SetupWindow.h"

namespace tarvos::setup {
namespace {

using tarvos::test::SetupWindow;

// Opens a fresh page for each test. The tests set controls or load a script, then compare the
// lines that save returns, so a value is followed from the control to the script and back.
class GamePlayPage : public SetupWindow {
protected:
    void SetUp() override { page = open<CGamePlayDialog>(); }
    CSliderCtrl& slider(CGamePlayDialog::Slider which) { return page->m_sliders[which].slider; }
    std::unique_ptr<tarvos::test::Answering<CGamePlayDialog>> page;
};

TEST_F(GamePlayPage, FriendlyFireOffWritesZerosAndKeepsThePunishment) {
    slider(CGamePlayDialog::kProjectileBackfire).SetPos(35);
    // The timer handler is called by hand, with no loop running. It is after this call that the
    // label is expected to show the slider's new position.
    page->OnTimer(1);
    EXPECT_EQ(line(save(*page).server, "game.serverKickBack "), "game.serverKickBack 0.35");
    EXPECT_EQ(page->m_sliders[CGamePlayDialog::kProjectileBackfire].label.m_control->text(), "35 %");

    // The slider still stands at 35, yet both kickback lines become 0: the box decides what is
    // written, not the sliders it governs.
    page->m_friendlyFire.SetCheck(0);
    page->m_punishCombo.SetCurSel(0);
    // The whole text is compared, so the order of the lines counts too, and so does the plain "0"
    // for values that are otherwise fractions.
    EXPECT_EQ(save(*page).server,
        "game.serverSpawnTime 15\ngame.serverGameStartDelay 20\ngame.serverTicketRatio 100\n"
        "game.objectiveAttackerTicketsMod 100\ngame.serverAlliedTeamRatio 1\ngame.serverAxisTeamRatio 1\n"
        "game.serverSoldierFriendlyFire 0\ngame.serverVehicleFriendlyFire 0\n"
        "game.serverSoldierFriendlyFireOnSplash 0\ngame.serverVehicleFriendlyFireOnSplash 0\n"
        "game.serverKickBack 0\ngame.serverKickBackOnSplash 0\ngame.setServerTKPunishMode 0\n");
    // The fields keep their values for when friendly fire is on again.
    EXPECT_FLOAT_EQ(page->m_kickBack, 0.35f);
}

TEST_F(GamePlayPage, AScriptWithoutFriendlyFireLoadsTheBoxOffAndItsControlsDisabled) {
    const std::string off =
        "game.serverSoldierFriendlyFire 0\ngame.serverVehicleFriendlyFire 0\n"
        "game.serverSoldierFriendlyFireOnSplash 0\ngame.serverVehicleFriendlyFireOnSplash 0\n"
        "game.serverKickBack 0\ngame.serverKickBackOnSplash 0\n";
    // The box is not stored as a line of its own. It is worked out from these six values, and all
    // of them at zero means off.
    load(*page, off);
    EXPECT_EQ(page->m_friendlyFire.GetCheck(), 0);
    // Relies on the order of the enumeration: the friendly fire sliders run from kFfInfantry to
    // the end. A slider for anything else added behind them would be expected to be disabled here.
    for (int which = CGamePlayDialog::kFfInfantry; which < CGamePlayDialog::kSliderCount; ++which)
        EXPECT_FALSE(IsControlEnabled(page->m_sliders[static_cast<std::size_t>(which)].slider.m_control)) << which;
    EXPECT_FALSE(IsControlEnabled(page->m_punishCombo.m_control));
    EXPECT_TRUE(IsControlEnabled(slider(CGamePlayDialog::kSpawnTime).m_control));

    // The same setting stands twice in this text, first 0 and then 0.01, and the later line
    // counts. One value above zero out of the six is enough to switch the box and its controls on.
    load(*page, off + "game.serverKickBackOnSplash 0.01\n");
    EXPECT_EQ(page->m_friendlyFire.GetCheck(), 1);
    EXPECT_TRUE(IsControlEnabled(page->m_punishCombo.m_control));
}

TEST_F(GamePlayPage, LoadedValuesArePinnedToTheSlidersAndTheRatiosToOneDigit) {
    load(*page,
        "game.serverKickBack 2.5\ngame.serverSpawnTime 0\ngame.serverTicketRatio 5\n"
        "game.serverAlliedTeamRatio 12\ngame.serverAxisTeamRatio 4\ngame.setServerTKPunishMode 0\n");
    // 2.5 would be 250 percent; the slider ends at 200, and the save below therefore writes 2.
    EXPECT_EQ(slider(CGamePlayDialog::kProjectileBackfire).GetPos(), 200);
    // The ratio field holds a single digit, so 12 comes out as 1, while 4 passes unchanged.
    EXPECT_EQ(page->m_alliedRatioEdit.m_control->text(), "1");
    EXPECT_EQ(page->m_axisRatioEdit.m_control->text(), "4");
    // Set straight into the control: save picks the text up from there without another call.
    SetControlText(page->m_alliedRatioEdit.m_control, "3");
    const std::string text = save(*page).server;
    EXPECT_EQ(line(text, "game.serverKickBack "), "game.serverKickBack 2");
    // The low ends: a spawn time of 0 is raised to 1, and a ticket ratio of 5 to 10.
    EXPECT_EQ(line(text, "game.serverSpawnTime"), "game.serverSpawnTime 1");
    EXPECT_EQ(line(text, "game.serverTicketRatio"), "game.serverTicketRatio 10");
    // The loaded script does not name this setting. It is written as 10, the same as the pinned
    // ticket ratio, and not as the 100 of a fresh page.
    EXPECT_EQ(line(text, "game.objectiveAttackerTicketsMod"), "game.objectiveAttackerTicketsMod 10");
    EXPECT_EQ(line(text, "game.serverAlliedTeamRatio"), "game.serverAlliedTeamRatio 3");
    EXPECT_EQ(line(text, "game.setServerTKPunishMode"), "game.setServerTKPunishMode 0");
}

// The same arrangement for the Advanced page, whose save fills two texts: the game lines in server
// and the admin lines in other.
class AdvancedPage : public SetupWindow {
protected:
    void SetUp() override { page = open<CAdvancedDialog>(); }
    CSliderCtrl& slider(CAdvancedDialog::Slider which) { return page->m_sliders[which].slider; }
    std::unique_ptr<tarvos::test::Answering<CAdvancedDialog>> page;
};

TEST_F(AdvancedPage, AFreshPageWritesItsServerAndAdminLines) {
    const auto saved = save(*page);
    // Compared as a whole, so a line that is added, dropped or moved fails here. An empty password
    // is still written, as a pair of quotes.
    EXPECT_EQ(saved.server,
        "game.serverNameTagDistance 100\ngame.serverNameTagDistanceScope 300\ngame.serverFreeCamera 0\n"
        "game.serverExternalViews 1\ngame.serverAutoBalanceTeams 0\ngame.serverAllowNoseCam 1\n"
        "game.serverHitIndication 1\ngame.serverCrosshairCenterpoint 0\ngame.serverContentCheck 0\n"
        "game.serverEventLogging 1\ngame.serverDeathCameraType 0\ngame.serverNumReservedSlots 0\n"
        "game.serverReservedPassword \"\"\n");
    // One voting box stands behind the three enable lines, and the majorities are fractions of
    // their percent sliders: 60 is written as 0.6.
    EXPECT_EQ(saved.other,
        "admin.enableMapVote 1\nadmin.enableKickPlayerVote 1\nadmin.enableKickTeamPlayerVote 1\n"
        "admin.voteMapMajority 0.6\nadmin.voteKickPlayerMajority 0.6\nadmin.voteKickTeamPlayerMajority 0.6\n"
        "admin.votingTime 60\n");
    // The official statistics box stays hidden and writes nothing.
    EXPECT_FALSE(page->m_officialStats.m_control->visible());
    EXPECT_EQ(saved.server.find("Official"), std::string::npos);
    EXPECT_FALSE(page->getOfficialStatsStatus());
    EXPECT_FALSE(page->getContentCheckStatus()) << "pure mode only when the file says so";
}

TEST_F(AdvancedPage, VotingOffWritesZerosAndStillTheMajoritiesAndTime) {
    slider(CAdvancedDialog::kMapMajority).SetPos(55);
    page->OnTimer(1);
    page->m_voting.SetCheck(0);
    // SetCheck changes the box without a click, so the click handler is called by hand. It is what
    // disables the voting controls.
    page->OnBnClickedVotingEnableCheck();
    EXPECT_FALSE(IsControlEnabled(slider(CAdvancedDialog::kVotingTime).m_control));
    EXPECT_FALSE(IsControlEnabled(page->m_sliders[CAdvancedDialog::kKickMajority].caption.m_control));
    // The name tag slider has nothing to do with voting and must stay usable.
    EXPECT_TRUE(IsControlEnabled(slider(CAdvancedDialog::kTargetNameTags).m_control));
    // Only the three enable lines turn to 0. The majorities and the time keep their values, so the
    // 55 set above still appears as 0.55.
    EXPECT_EQ(save(*page).other,
        "admin.enableMapVote 0\nadmin.enableKickPlayerVote 0\nadmin.enableKickTeamPlayerVote 0\n"
        "admin.voteMapMajority 0.55\nadmin.voteKickPlayerMajority 0.6\nadmin.voteKickTeamPlayerMajority 0.6\n"
        "admin.votingTime 60\n");

    // 1.5 would be 150 percent and is pinned to 100, which is saved as 1. Loading also switches
    // the voting controls on again, with no click in between.
    load(*page, "admin.enableMapVote 1\nadmin.voteMapMajority 1.5\nadmin.voteKickPlayerMajority 0.35\n");
    EXPECT_EQ(slider(CAdvancedDialog::kMapMajority).GetPos(), 100);
    EXPECT_TRUE(IsControlEnabled(slider(CAdvancedDialog::kVotingTime).m_control));
    const std::string admin = save(*page).other;
    EXPECT_EQ(line(admin, "admin.voteMapMajority"), "admin.voteMapMajority 1");
    EXPECT_EQ(line(admin, "admin.voteKickPlayerMajority"), "admin.voteKickPlayerMajority 0.35");
    // The loaded text has no majority for the team vote. It takes the 0.35 of the player vote, not
    // the 0.6 it was saved with before.
    EXPECT_EQ(line(admin, "admin.voteKickTeamPlayerMajority"), "admin.voteKickTeamPlayerMajority 0.35");
}

TEST_F(AdvancedPage, ReservedSlotsStayWithinTheirRangeAndTheDeathCameraReadsEitherForm) {
    load(*page, "game.serverNumReservedSlots 40\n");
    // The number of reserved slots runs from 0 to 32. A 40 from a script is pinned on loading, so
    // the field and the saved line agree.
    EXPECT_EQ(page->m_reservedEdit.m_control->text(), "32");
    EXPECT_EQ(line(save(*page).server, "game.serverNumReserved"), "game.serverNumReservedSlots 32");
    // At either end a further step of the spinner changes nothing: up from 32 stays 32, and down
    // from 0 stays 0 below.
    page->OnDeltaposNreservedslotsSpinner(tarvos::host::tui::kPartUpButton);
    EXPECT_EQ(page->m_reservedEdit.m_control->text(), "32");
    load(*page, "game.serverNumReservedSlots 4\n");
    EXPECT_EQ(page->m_reservedEdit.m_control->text(), "4");
    load(*page, "game.serverNumReservedSlots 0\n");
    page->OnDeltaposNreservedslotsSpinner(tarvos::host::tui::kPartDownButton);
    EXPECT_EQ(page->m_reservedEdit.m_control->text(), "0");
    page->OnDeltaposNreservedslotsSpinner(tarvos::host::tui::kPartUpButton);
    EXPECT_EQ(page->m_reservedEdit.m_control->text(), "1");

    // The value is accepted bare and in quotes, and both forms choose the entry with index 1.
    for (const char* value : {"1", "\"1\""}) {
        load(*page, std::string("game.serverDeathCameraType ") + value + "\n");
        EXPECT_EQ(page->m_deathCamera.GetCurSel(), 1) << value;
    }
    // A 2 falls back to the first entry and does not leave the choice from the loop above
    // standing.
    load(*page, "game.serverDeathCameraType 2\n");
    EXPECT_EQ(page->m_deathCamera.GetCurSel(), 0);
}

TEST_F(AdvancedPage, AReservedPasswordTheServerCouldNotTakeIsRefused) {
    load(*page, "game.serverReservedPassword \"se cret\"\ngame.serverContentCheck 0\n");
    // The blank survives loading and saving because the password is written between quotes.
    EXPECT_EQ(line(save(*page).server, "game.serverReservedPassword"), "game.serverReservedPassword \"se cret\"");
    EXPECT_FALSE(page->getContentCheckStatus());
    std::string message;
    EXPECT_TRUE(ready(*page, message));
    SetControlText(page->m_reservedPasswordEdit.m_control, "a\"b");
    // Takes the text from the field into the page's data before ready judges it. A double quote is
    // refused because it would end the quoted value early: a"b would close after the a.
    page->RegisterData();
    EXPECT_FALSE(ready(*page, message));
    EXPECT_EQ(message, "The reserved slots' password may not contain double quotes or control characters");
}

}  // namespace
}  // namespace tarvos::setup
