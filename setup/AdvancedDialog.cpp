/*
 * Holds the server options that have no page of their own, from name tag distances to player
 * votes, and turns them into settings script lines and back. The control tables give each slider
 * and check box its place, and every loop works by index into them. Loading runs in two steps:
 * LoadSettings puts values into fields and some controls, then ApplySettings brings the remaining
 * controls in line. Saving also has an order: RegisterData fetches the password from its edit
 * field, GetReady checks it, and SaveData writes it with the state of the other controls.
 */
#include "setup/AdvancedDialog.h"

#include "setup/SettingsScan.h"
#include "setup/SetupLexicon.h"

#include <algorithm>

namespace tarvos::setup {

namespace {

// Rows stand in the order of enum Slider, since DoDataExchange binds them by index. The vote
// sliders must stay last: the voting check box switches everything from kMapMajority on.
constexpr SliderLayout kAdvancedSliders[CAdvancedDialog::kSliderCount] = {
    {1043, 0, 500, 1045, "m", "100 m", 1044, "TITLE_FRIENDLY_NAMETAGS", 100},
    {1049, 0, 600, 1051, "m", "300 m", 1050, "TITLE_TARGET_NAMETAGS", 300},
    {1053, 0, 100, 1054, "%", "100 %", 1079, nullptr, 60},
    {1055, 0, 100, 1056, "%", "100 %", 1080, nullptr, 60},
    {1057, 0, 180, 1058, "s", "60 s", 1081, nullptr, 60},
};

// A null titleKey leaves the box's title as it is. The line ends in a blank because SaveData puts
// the value straight after it; the word is the same command in lower case, as LoadSettings
// compares it.
struct BoxLayout {
    int id;
    const char* titleKey;
    int initially;
    const char* line;
    const char* word;
};
// The order must match enum Box, as getContentCheckStatus picks its box by that index, and it is
// also the order of the saved lines. Id 1020 is left out because it belongs to the official
// statistics box, which is not saved.
constexpr BoxLayout kBoxes[CAdvancedDialog::kBoxCount] = {
    {1013, "TITLE_FREE_SPECTATOR", 0, "game.serverFreeCamera ", "game.serverfreecamera"},
    {1014, "TITLE_EXTERNAL_VIEWS", 1, "game.serverExternalViews ", "game.serverexternalviews"},
    {1015, "TITLE_AUTOSWITCH_TEAMS", 0, "game.serverAutoBalanceTeams ", "game.serverautobalanceteams"},
    {1016, "TITLE_NOSE_CAMERA", 1, "game.serverAllowNoseCam ", "game.serverallownosecam"},
    {1017, nullptr, 1, "game.serverHitIndication ", "game.serverhitindication"},
    {1018, nullptr, 0, "game.serverCrosshairCenterpoint ", "game.servercrosshaircenterpoint"},
    {1019, nullptr, 0, "game.serverContentCheck ", "game.servercontentcheck"},
    {1021, nullptr, 1, "game.serverEventLogging ", "game.servereventlogging"},
};

}  // namespace

// The rows work on this page's own fields, so SaveData can write the fields without asking the
// sliders. The two majorities are fractions: 60 on the slider stands for 0.6 in the field.
CAdvancedDialog::CAdvancedDialog() : SettingsPage(132, sig("ADVA")) {
    m_sliders[kFriendlyNameTags].setField(&m_nameTagDistance);
    m_sliders[kTargetNameTags].setField(&m_nameTagDistanceScope);
    m_sliders[kMapMajority].setFraction(&m_voteMapMajority);
    m_sliders[kKickMajority].setFraction(&m_voteKickMajority);
    m_sliders[kVotingTime].setField(&m_votingTime);
}

// Binding must come before any other use of the controls, because an unbound control ignores what
// is set. A repeated exchange does no harm to controls that are already bound.
void CAdvancedDialog::DoDataExchange(void* exchange) {
    CDialog::DoDataExchange(exchange);
    for (int i = 0; i < kSliderCount; ++i)
        m_sliders[static_cast<std::size_t>(i)].bind(*this, exchange, kAdvancedSliders[i]);
    for (int i = 0; i < kBoxCount; ++i)
        DDX_Control(exchange, kBoxes[i].id, m_boxes[static_cast<std::size_t>(i)]);
    DDX_Control(exchange, 1078, m_voting);
    DDX_Control(exchange, 1020, m_officialStats);
    DDX_Control(exchange, 1065, m_deathCamera);
    DDX_Control(exchange, 1069, m_reservedSpin);
    DDX_Control(exchange, 1067, m_reservedEdit);
    DDX_Control(exchange, 1068, m_reservedPasswordEdit);
}

// The base call comes first: its data exchange binds the controls that the rest of this method
// fills with their starting state.
BOOL CAdvancedDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (SliderRow& row : m_sliders) {
        row.setCaption();
        row.reset();
    }
    for (int i = 0; i < kBoxCount; ++i) {
        CButton& box = m_boxes[static_cast<std::size_t>(i)];
        if (kBoxes[i].titleKey)
            box.SetWindowTextA(excelLexicon().text(kBoxes[i].titleKey));
        box.SetCheck(kBoxes[i].initially);
    }
    m_voting.SetCheck(1);
    m_officialStats.SetCheck(0);
    // The text form of the selection below: "0" is entry 0, Orbit, and "1" is entry 1, Killer. The
    // order of the AddString calls therefore fixes what the saved number means.
    m_deathCameraType = "0";
    m_deathCamera.AddString("Orbit");
    m_deathCamera.AddString("Killer");
    m_deathCamera.SetCurSel(0);
    const UDACCEL accel{1, 1};
    m_reservedSpin.SetAccel(1, &accel);
    m_reservedEdit.SetWindowTextA("0");
    // Two characters are enough for the highest count, 32.
    m_reservedEdit.LimitText(2);
    m_reservedSpin.SetPos(0);
    m_reservedSpin.SetRange(0, kMaxReservedSlots);
    m_reservedSpin.SetBuddy(&m_reservedEdit);
    // Every 100 ms OnTimer lets the sliders' rows catch up with their controls.
    SetTimer(1, 100, nullptr);
    m_officialStats.ShowWindow(FALSE);
    return TRUE;
}

// Static because the window's event handler is a plain function; the page comes back through the
// pointer given at installation. It reports the event as not handled even after acting on it, so
// that the standard handling of the control still takes place.
std::int32_t CAdvancedDialog::EvtHandler(EventHandlerCallRef, EventRef event, void* page) {
    auto* self = static_cast<CAdvancedDialog*>(page);
    const std::int32_t id = self->ownHit(event);
    if (id == 1069)
        self->OnDeltaposNreservedslotsSpinner(event->part);
    else if (id == 1078)
        self->OnBnClickedVotingEnableCheck();
    for (int i = 0; i < kSliderCount; ++i)
        if (kAdvancedSliders[i].sliderId == id)
            self->m_sliders[static_cast<std::size_t>(i)].follow();
    return eventNotHandledErr;
}

void CAdvancedDialog::OnDeltaposNreservedslotsSpinner(int part) {
    // A hit on any part other than the two arrows gives step 0, which leaves the count as it is
    // and only shows it again.
    const int step = part == tarvos::host::tui::kPartUpButton ? 1 : part == tarvos::host::tui::kPartDownButton ? -1 : 0;
    m_reservedSpin.SetPos(static_cast<short>(m_reservedSpin.GetPos() + step));
    showReservedSlots();
}

// The spin control holds the count and the edit field only displays it, so this must follow each
// change of the position. SaveData reads the spin control.
void CAdvancedDialog::showReservedSlots() { m_reservedEdit.SetWindowTextA(std::to_string(m_reservedSpin.GetPos())); }

// Only a check box value of 1 counts as on. The two name tag sliders come before kMapMajority and
// stay usable whatever the vote setting; each vote row's label is switched along with its slider.
void CAdvancedDialog::OnBnClickedVotingEnableCheck() {
    const bool on = m_voting.GetCheck() == 1;
    for (int i = kMapMajority; i < kSliderCount; ++i) {
        m_sliders[static_cast<std::size_t>(i)].enable(on);
        m_sliders[static_cast<std::size_t>(i)].label.EnableWindow(on);
    }
}

void CAdvancedDialog::OnTimer(unsigned id) {
    for (SliderRow& row : m_sliders)
        row.follow();
    CDialog::OnTimer(id);
}

// GetReady and SaveData look at the field, not at the control, so a password typed since the last
// call counts only after this has run.
void CAdvancedDialog::RegisterData() { m_reservedPasswordEdit.GetWindowTextA(m_reservedPassword); }

bool CAdvancedDialog::GetReady(std::ostream& errors) {
    // The server reads the password up to its first double quote, so such a password could never be typed.
    if (!hasUncarriedCharacter(m_reservedPassword))
        return true;
    errors << "The reserved slots' password may not contain double quotes or control characters";
    return false;
}

// Two streams are filled: game settings go to the server script, votes to the admin script.
void CAdvancedDialog::SaveData(std::ostream& server, std::ostream& admin) {
    m_deathCameraType = m_deathCamera.GetCurSel() == 0 ? "0" : "1";
    server << "game.serverNameTagDistance " << m_nameTagDistance << "\n";
    server << "game.serverNameTagDistanceScope " << m_nameTagDistanceScope << "\n";
    for (int i = 0; i < kBoxCount; ++i)
        server << kBoxes[i].line << m_boxes[static_cast<std::size_t>(i)].GetCheck() << "\n";
    server << "game.serverDeathCameraType " << (m_deathCamera.GetCurSel() == 1 ? "1" : "0") << "\n";
    server << "game.serverNumReservedSlots " << m_reservedSpin.GetPos() << "\n";
    server << "game.serverReservedPassword " << quotedText(m_reservedPassword) << "\n";
    // One check box stands for three vote switches, and one kick majority is written for both
    // kinds of kick vote. On loading, the box follows admin.enableMapVote and the majority follows
    // admin.voteKickPlayerMajority.
    const int voting = m_voting.GetCheck();
    admin << "admin.enableMapVote " << voting << "\n";
    admin << "admin.enableKickPlayerVote " << voting << "\n";
    admin << "admin.enableKickTeamPlayerVote " << voting << "\n";
    admin << "admin.voteMapMajority " << fractionText(m_voteMapMajority) << "\n";
    admin << "admin.voteKickPlayerMajority " << fractionText(m_voteKickMajority) << "\n";
    admin << "admin.voteKickTeamPlayerMajority " << fractionText(m_voteKickMajority) << "\n";
    admin << "admin.votingTime " << m_votingTime << "\n";
}

// Commands that match nothing here are passed over, and a setting the text does not mention keeps
// its present value.
void CAdvancedDialog::LoadSettings(char*& text) {
    scanSettings(text, [&](const std::string& word, const char* argument) {
        for (int i = 0; i < kBoxCount; ++i)
            if (word == kBoxes[i].word) {
                // SetCheck accepts only 0 and 1, so the number is reduced first: 5 checks the box,
                // 0 and -1 clear it.
                m_boxes[static_cast<std::size_t>(i)].SetCheck(intArgument(argument) > 0 ? 1 : 0);
                return;
            }
        // Most values go into fields and reach the controls in ApplySettings. The slot count goes
        // directly to the spin control and is clamped before it is narrowed to short: 40 becomes
        // 32, -3 becomes 0, and 70000 becomes 32 instead of wrapping to 4464.
        if (word == "game.servernametagdistance")
            m_nameTagDistance = intArgument(argument);
        else if (word == "game.servernametagdistancescope")
            m_nameTagDistanceScope = intArgument(argument);
        else if (word == "game.serverdeathcameratype")
            m_deathCameraType = quotesRemoved(argument);
        else if (word == "game.servernumreservedslots")
            m_reservedSpin.SetPos(static_cast<short>(std::clamp(intArgument(argument), 0, int{kMaxReservedSlots})));
        else if (word == "game.serverreservedpassword")
            m_reservedPassword = quotesRemoved(argument);
        else if (word == "admin.enablemapvote")
            m_voting.SetCheck(intArgument(argument) > 0 ? 1 : 0);
        else if (word == "admin.votemapmajority")
            m_voteMapMajority = fractionArgument(argument);
        else if (word == "admin.votekickplayermajority")
            m_voteKickMajority = fractionArgument(argument);
        else if (word == "admin.votingtime")
            m_votingTime = intArgument(argument);
    });
}

// Must run after LoadSettings, or the controls go on showing the values from before. A death
// camera text other than "1" selects Orbit.
void CAdvancedDialog::ApplySettings() {
    for (SliderRow& row : m_sliders)
        row.apply();
    m_deathCamera.SetCurSel(m_deathCameraType == "1" ? 1 : 0);
    m_reservedPasswordEdit.SetWindowTextA(m_reservedPassword);
    showReservedSlots();
    // Setting the voting box from the file is not a click, so the vote sliders are enabled or
    // disabled here to match it.
    OnBnClickedVotingEnableCheck();
}

}  // namespace tarvos::setup
