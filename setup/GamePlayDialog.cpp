/*
 * Ties nine sliders, a friendly-fire box, two team ratios and a punishment combo to the fields
 * behind the script lines. The constructor gives each SliderRow its field, DoDataExchange binds it
 * to its controls, and control hits and the timer then call follow on the rows. LoadSettings fills
 * the fields and sets the friendly-fire box; ApplySettings must come after it to show the other
 * values. SaveData takes slider values from the fields, but the ratios, the box and the punishment
 * mode straight from their controls.
 */
#include "setup/GamePlayDialog.h"

#include "setup/SettingsScan.h"
#include "setup/SetupLexicon.h"

namespace tarvos::setup {

namespace {

// Row i describes slider i of the enum Slider, and the constructor and DoDataExchange both index
// by it, so the two orders must change together. The friendly-fire and backfire rows have to stay
// at the end, from kFfInfantry on, because OnFfCheck enables that whole tail.
constexpr SliderLayout kGamePlaySliders[CGamePlayDialog::kSliderCount] = {
    {1008, 1, 30, 1040, "s", "15 s", 1031, "TITLE_SPAWNTIME", 15},
    {1011, 0, 100, 1041, "s", "20 s", 1032, "TITLE_STARTDELAY", 20},
    {1013, 10, 1000, 1039, "%", "100 %", 1033, "TITLE_TICKETRATIO", 100},
    {1009, 0, 200, 1038, "%", "100 %", 1034, "TITLE_FFINFANTRY", 100},
    {1010, 0, 200, 1037, "%", "100 %", 1035, "TITLE_FFVEHICLES", 100},
    {1015, 0, 200, 1048, "%", "100 %", 1046, "TITLE_FFINFANTRY_SPLASH", 100},
    {1016, 0, 200, 1049, "%", "100 %", 1047, "TITLE_FFVEHICLES_SPLASH", 100},
    {1012, 0, 200, 1044, "%", "0 %", 1042, "TITLE_PROJECTILE_BACKFIRE", 0},
    {1014, 0, 200, 1045, "%", "0 %", 1043, "TITLE_EXPLOSION_BACKFIRE", 0},
};

// The lines written for the friendly-fire sliders, in order; each is 0 while friendly fire is off.
constexpr const char* kFriendlyFireLines[] = {"game.serverSoldierFriendlyFire ", "game.serverVehicleFriendlyFire ",
    "game.serverSoldierFriendlyFireOnSplash ", "game.serverVehicleFriendlyFireOnSplash ", "game.serverKickBack ",
    "game.serverKickBackOnSplash "};

// A team ratio the page shows: 1 to 9, else 1.
int teamRatio(int value) { return value >= 1 && value <= 9 ? value : 1; }

}  // namespace

CGamePlayDialog::CGamePlayDialog() : SettingsPage(131, sig("GAME")) {
    // The rows keep pointers to this object's own members, which stay valid because a dialog
    // cannot be copied. The two backfire sliders feed float fields through setFraction, the other
    // seven int fields through setField.
    m_sliders[kSpawnTime].setField(&m_spawnTime);
    m_sliders[kStartDelay].setField(&m_startDelay);
    m_sliders[kTicketRatio].setField(&m_ticketRatio);
    m_sliders[kFfInfantry].setField(&m_soldierFriendlyFire);
    m_sliders[kFfVehicles].setField(&m_vehicleFriendlyFire);
    m_sliders[kFfInfantrySplash].setField(&m_soldierFriendlyFireOnSplash);
    m_sliders[kFfVehiclesSplash].setField(&m_vehicleFriendlyFireOnSplash);
    m_sliders[kProjectileBackfire].setFraction(&m_kickBack);
    m_sliders[kExplosionBackfire].setFraction(&m_kickBackOnSplash);
}

void CGamePlayDialog::DoDataExchange(void* exchange) {
    CDialog::DoDataExchange(exchange);
    for (int i = 0; i < kSliderCount; ++i)
        m_sliders[static_cast<std::size_t>(i)].bind(*this, exchange, kGamePlaySliders[i]);
    DDX_Control(exchange, 1036, m_friendlyFire);
    DDX_Control(exchange, 1063, m_punishCombo);
    DDX_Control(exchange, 1064, m_punishTitle);
    DDX_Control(exchange, 1052, m_alliedRatioEdit);
    DDX_Control(exchange, 1051, m_axisRatioEdit);
}

BOOL CGamePlayDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    for (SliderRow& row : m_sliders)
        row.setCaption();
    m_friendlyFire.SetWindowTextA(excelLexicon().text("TITLE_FF"));
    for (CEdit* ratio : {&m_alliedRatioEdit, &m_axisRatioEdit}) {
        // One character is enough, since teamRatio lets only 1 to 9 through.
        ratio->LimitText(1);
        ratio->SetWindowTextA("1");
    }
    m_alliedTeamRatio = m_axisTeamRatio = 1;
    for (SliderRow& row : m_sliders)
        row.reset();
    m_friendlyFire.SetCheck(1);
    // The mode is the combo's index and also the number written to the script: 0 is "Punish", 1 is
    // "Forgive".
    m_tkPunishMode = 1;
    m_punishCombo.AddString("Punish");
    m_punishCombo.AddString("Forgive");
    m_punishCombo.SetCurSel(m_tkPunishMode);
    SetTimer(1, 100, nullptr);
    return TRUE;
}

std::int32_t CGamePlayDialog::EvtHandler(EventHandlerCallRef, EventRef event, void* page) {
    auto* self = static_cast<CGamePlayDialog*>(page);
    const std::int32_t id = self->ownHit(event);
    if (id == 1036)
        self->OnFfCheck();
    // Ids come from the same table that bound the sliders, so a new row is followed here without
    // another case. An id that matches no row changes nothing.
    for (int i = 0; i < kSliderCount; ++i)
        if (kGamePlaySliders[i].sliderId == id)
            self->m_sliders[static_cast<std::size_t>(i)].follow();
    return eventNotHandledErr;
}

// Only the controls are switched; the slider fields keep their values, so checking the box again
// brings the earlier percentages back into the output. LoadSettings calls this as well, after
// setting the box itself.
void CGamePlayDialog::OnFfCheck() {
    const bool on = m_friendlyFire.GetCheck() == 1;
    for (int i = kFfInfantry; i < kSliderCount; ++i)
        m_sliders[static_cast<std::size_t>(i)].enable(on);
    m_punishCombo.EnableWindow(on);
    m_punishTitle.EnableWindow(on);
}

// Polls the rows at the interval set in OnInitDialog, besides the calls to follow that a control
// hit makes.
void CGamePlayDialog::OnTimer(unsigned id) {
    for (SliderRow& row : m_sliders)
        row.follow();
    CDialog::OnTimer(id);
}

void CGamePlayDialog::SaveData(std::ostream& server, std::ostream&) {
    // No event handler tracks this combo, so its choice is fetched only now.
    m_tkPunishMode = m_punishCombo.GetCurSel();
    std::string allied, axis;
    m_alliedRatioEdit.GetWindowTextA(allied);
    m_axisRatioEdit.GetWindowTextA(axis);
    server << "game.serverSpawnTime " << m_spawnTime << "\n";
    server << "game.serverGameStartDelay " << m_startDelay << "\n";
    server << "game.serverTicketRatio " << m_ticketRatio << "\n";
    // The ticket slider drives two lines with the same number; LoadSettings reads back only
    // game.serverTicketRatio.
    server << "game.objectiveAttackerTicketsMod " << m_ticketRatio << "\n";
    server << "game.serverAlliedTeamRatio " << allied << "\n";
    server << "game.serverAxisTeamRatio " << axis << "\n";
    const bool on = m_friendlyFire.GetCheck() == 1;
    // Must stay in the order of kFriendlyFireLines, because the loop pairs the two arrays by
    // index. With the box unchecked a slider at 100 is still written as 0, and the 100 is not in
    // the file for a later load.
    const std::string values[] = {std::to_string(m_soldierFriendlyFire), std::to_string(m_vehicleFriendlyFire),
        std::to_string(m_soldierFriendlyFireOnSplash), std::to_string(m_vehicleFriendlyFireOnSplash),
        fractionText(m_kickBack), fractionText(m_kickBackOnSplash)};
    for (std::size_t i = 0; i < std::size(kFriendlyFireLines); ++i)
        server << kFriendlyFireLines[i] << (on ? values[i] : "0") << "\n";
    server << "game.setServerTKPunishMode " << m_tkPunishMode << "\n";
}

void CGamePlayDialog::LoadSettings(char*& text) {
    struct Number {
        const char* word;
        int* field;
    };
    const Number numbers[] = {{"game.serverspawntime", &m_spawnTime}, {"game.servergamestartdelay", &m_startDelay},
        {"game.serverticketratio", &m_ticketRatio}, {"game.serversoldierfriendlyfire", &m_soldierFriendlyFire},
        {"game.servervehiclefriendlyfire", &m_vehicleFriendlyFire},
        {"game.serversoldierfriendlyfireonsplash", &m_soldierFriendlyFireOnSplash},
        {"game.servervehiclefriendlyfireonsplash", &m_vehicleFriendlyFireOnSplash},
        {"game.serveralliedteamratio", &m_alliedTeamRatio}, {"game.serveraxisteamratio", &m_axisTeamRatio},
        {"game.setservertkpunishmode", &m_tkPunishMode}};
    // Whole words are compared, so game.serversoldierfriendlyfire does not also catch the OnSplash
    // line. A setting that the text lacks keeps the value its field already had, and of two lines
    // for one setting the later wins.
    scanSettings(text, [&](const std::string& word, const char* argument) {
        for (const Number& number : numbers)
            if (word == number.word)
                *number.field = intArgument(argument);
        if (word == "game.serverkickbackonsplash")
            m_kickBackOnSplash = fractionArgument(argument);
        else if (word == "game.serverkickback")
            m_kickBack = fractionArgument(argument);
    });
    // The script has no line for the box, so its state is derived: six zeros, as SaveData writes
    // them for an unchecked box, uncheck it, while a single value such as 50 for vehicles checks
    // it.
    const bool allOff = m_soldierFriendlyFire == 0 && m_vehicleFriendlyFire == 0 &&
                        m_soldierFriendlyFireOnSplash == 0 && m_vehicleFriendlyFireOnSplash == 0 &&
                        m_kickBackOnSplash == 0.0f && m_kickBack == 0.0f;
    m_friendlyFire.SetCheck(allOff ? 0 : 1);
    OnFfCheck();
}

void CGamePlayDialog::ApplySettings() {
    for (SliderRow& row : m_sliders)
        row.apply();
    // A ratio outside the range, say 0 or 12, becomes 1 both in the field and on the page.
    m_alliedTeamRatio = teamRatio(m_alliedTeamRatio);
    m_alliedRatioEdit.SetWindowTextA(std::to_string(m_alliedTeamRatio));
    m_axisTeamRatio = teamRatio(m_axisTeamRatio);
    m_axisRatioEdit.SetWindowTextA(std::to_string(m_axisTeamRatio));
    m_punishCombo.SetCurSel(m_tkPunishMode);
}

}  // namespace tarvos::setup
