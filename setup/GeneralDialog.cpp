/*
 * Moves the server's basic settings between script lines, fields and controls. Sliders are copied
 * into their fields by control hits and by the timer; name, password and welcome text reach theirs
 * only through RegisterData, which therefore has to run before GetReady and SaveData. The combos
 * and the internet choice are read from their controls at saving. LoadSettings changes fields
 * alone, and ApplySettings has to follow before the next timer tick, which would otherwise
 * overwrite the loaded numbers with the old slider positions.
 */
#include "setup/GeneralDialog.h"

#include "core/ScriptArg.h"
#include "platform/mac/Kernel.h"
#include "setup/SettingsFiles.h"
#include "setup/SettingsScan.h"
#include "setup/SetupLexicon.h"

#include <algorithm>
#include <cstring>

namespace tarvos::setup {

namespace {

constexpr std::size_t kMessageWidth = 32;
constexpr std::size_t kNameLength = 31;
constexpr int kWelcomeLimit = 165;

struct Bandwidth {
    const char* text;
    int value;
};
// A row's index is its place in the combo, and its value is the Kbps figure divided by 8, as in
// 512 to 64. The entry for no limit is added after these seven rows, so kNoBandwidthLimit has to
// equal their number.
constexpr Bandwidth kBandwidths[] = {{"64 Kbps", 8}, {"128 Kbps", 16}, {"256 Kbps", 32}, {"512 Kbps", 64},
    {"1024 Kbps", 128}, {"2048 Kbps", 256}, {"8192 Kbps", 1024}};
constexpr int kNoBandwidthLimit = 7;

struct Connection {
    const char* text;
    const char* name;
};
// The first string is shown in the combo, the second is the name written to the script. kLanT1 is
// the index of the last row and serves as the default wherever no other row fits.
constexpr Connection kConnections[] = {{"Modem 56 Kbps", "CTModem56Kbps"}, {"Cable 128 Kbps", "CTCable128Kbps"},
    {"Cable 256 Kbps", "CTCable256Kbps"}, {"Lan T1", "CTLanT1"}};
constexpr int kLanT1 = 3;

std::string noLimitText() { return excelLexicon().text("SLIDER_NOLIMIT"); }

std::string number(int value) { return std::to_string(value); }

bool lineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Cuts the text into messages of at most 32 bytes, ending one early at a line end. A first line of
// 40 bytes gives 32 and 8. Empty text still gives one empty message, so SaveData always writes a
// message 0.
std::vector<std::string> welcomeMessages(const std::string& text) {
    std::vector<std::string> messages;
    std::string pending;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool atEnd = lineEnd(text[i]);
        if (!atEnd && i - start < kMessageWidth) {
            pending += text[i];
            continue;
        }
        // Two adjacent line-end characters make one break, so "\r\n" does not produce an empty
        // message; "\n\n" counts as one break as well.
        if (atEnd && i + 1 < text.size() && lineEnd(text[i + 1]))
            ++i;
        start = i;
        messages.push_back(std::move(pending));
        // A moved-from string has no promised content, so it is emptied before the next message
        // starts.
        pending.clear();
        // On a cut by width, text[i] is the first character of the next message and must be kept;
        // a line end is dropped.
        if (!atEnd)
            pending += text[i];
    }
    messages.push_back(std::move(pending));
    return messages;
}

std::string computerName() {
    char name[128] = {};
    DWORD size = sizeof name;
    // A failed query gives an empty name, which callers have to accept: the name field then simply
    // starts empty.
    if (!GetComputerNameA(name, &size))
        return {};
    name[sizeof name - 1] = '\0';
    return name;
}

// Control ids are unique only within a signature: 1016 is the server name here and a slider on the
// GAME page.
CGeneralDialog::CGeneralDialog() : SettingsPage(130, sig("GENE")) {}

void CGeneralDialog::DoDataExchange(void* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, 1016, m_serverNameEdit);
    DDX_Control(exchange, 1024, m_serverNameTitle);
    DDX_Control(exchange, 1017, m_passwordEdit);
    DDX_Control(exchange, 1025, m_passwordTitle);
    DDX_Control(exchange, 1042, m_internetGroup);
    DDX_Control(exchange, 1018, m_maxPlayersSlider);
    DDX_Control(exchange, 1019, m_maxPlayersValue);
    DDX_Control(exchange, 1027, m_maxPlayersTitle);
    DDX_Control(exchange, 1022, m_timeLimitSlider);
    DDX_Control(exchange, 1023, m_timeLimitValue);
    DDX_Control(exchange, 1026, m_timeLimitTitle);
    DDX_Control(exchange, 1031, m_scoreLimitSlider);
    DDX_Control(exchange, 1032, m_scoreLimitValue);
    DDX_Control(exchange, 1030, m_scoreLimitTitle);
    DDX_Control(exchange, 1020, m_roundsSlider);
    DDX_Control(exchange, 1021, m_roundsValue);
    DDX_Control(exchange, 1028, m_roundsTitle);
    DDX_Control(exchange, 1011, m_welcomeEdit);
    DDX_Control(exchange, 1029, m_welcomeTitle);
    DDX_Control(exchange, 1046, m_bandwidthCombo);
    DDX_Control(exchange, 1050, m_connectionCombo);
    DDX_Control(exchange, 1047, m_connectionTitle);
}

BOOL CGeneralDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    const SetupLexicon& lexicon = excelLexicon();
    m_serverNameTitle.SetWindowTextA(lexicon.text("TITLE_SERVERNAME"));
    m_passwordTitle.SetWindowTextA(lexicon.text("TITLE_PASSWORD"));
    m_timeLimitTitle.SetWindowTextA(lexicon.text("TITLE_TIMELIMIT"));
    m_scoreLimitTitle.SetWindowTextA(lexicon.text("TITLE_SCORELIMIT"));
    m_maxPlayersTitle.SetWindowTextA(lexicon.text("TITLE_MAXPLAYERS"));
    m_roundsTitle.SetWindowTextA(lexicon.text("TITLE_ROUNDSTITLE"));
    m_welcomeTitle.SetWindowTextA(lexicon.text("TITLE_WELCOME"));
    m_timeLimitValue.SetWindowTextA(noLimitText());
    m_connectionTitle.SetWindowTextA(lexicon.text("TITLE_CONNECTION"));
    for (const Bandwidth& entry : kBandwidths)
        m_bandwidthCombo.AddString(entry.text);
    m_bandwidthCombo.AddString(noLimitText());
    // 0 matches no row of kBandwidths, so ApplySettings also turns it into the entry for no limit.
    m_bandwidthChokeLimit = 0;
    m_bandwidthCombo.SetCurSel(kNoBandwidthLimit);
    for (const Connection& entry : kConnections)
        m_connectionCombo.AddString(entry.text);
    m_connectionCombo.SetCurSel(kLanT1);
    m_connectionType = "CTLanT1";
    m_serverNameEdit.SetWindowTextA(computerName());
    m_password.clear();
    m_maxPlayers = 32;
    m_maxPlayersValue.SetWindowTextA("32");
    // The range goes in before the position, so that 32 is set against the limits 2 to 64 and not
    // against whatever the control had before. The other three sliders keep the same order.
    m_maxPlayersSlider.SetRange(2, 64);
    m_maxPlayersSlider.SetPos(32);
    m_rounds = 3;
    m_roundsValue.SetWindowTextA("3");
    // Position 0 stands for no limit on this slider and on the time and score sliders; the player
    // slider starts at 2 and has no such position.
    m_roundsSlider.SetRange(0, 10);
    m_roundsSlider.SetPos(3);
    m_gameTime = 0;
    m_timeLimitValue.SetWindowTextA(noLimitText());
    m_timeLimitSlider.SetRange(0, 120);
    m_timeLimitSlider.SetPos(0);
    m_scoreLimit = 0;
    m_scoreLimitValue.SetWindowTextA(noLimitText());
    m_scoreLimitSlider.SetRange(0, 120);
    m_scoreLimitSlider.SetPos(0);
    m_welcomeEdit.LimitText(kWelcomeLimit);
    // The group counts its buttons from 1: 1 is internet and 2 is not, as SaveData and
    // ApplySettings also assume.
    m_internetGroup.SetPos(1);
    m_internet = true;
    SetTimer(1, 100, nullptr);
    return TRUE;
}

std::int32_t CGeneralDialog::EvtHandler(EventHandlerCallRef, EventRef event, void* page) {
    auto* self = static_cast<CGeneralDialog*>(page);
    const std::int32_t id = self->ownHit(event);
    switch (id) {
    case 1018:
        self->OnReleasedcaptureMaxplayerSlider();
        break;
    case 1020:
        self->OnReleasedcaptureRoundsSlider();
        break;
    case 1022:
        self->OnReleasedcaptureTimelimitSlider();
        break;
    case 1031:
        self->OnReleasedcaptureScorelimitSlider();
        break;
    default:
        break;
    }
    return eventNotHandledErr;
}

// The slider is the source and the field is overwritten each time, so a field changed in code
// lasts only if the slider is moved too. With noLimit a position of 0 shows the lexicon's text,
// while the field still holds 0.
void CGeneralDialog::follow(CSliderCtrl& slider, CStatic& label, int& field, bool noLimit) {
    field = slider.GetPos();
    label.SetWindowTextA(noLimit && field < 1 ? noLimitText() : number(field));
}

void CGeneralDialog::OnReleasedcaptureMaxplayerSlider() {
    follow(m_maxPlayersSlider, m_maxPlayersValue, m_maxPlayers, false);
}
void CGeneralDialog::OnReleasedcaptureRoundsSlider() { follow(m_roundsSlider, m_roundsValue, m_rounds, true); }
void CGeneralDialog::OnReleasedcaptureTimelimitSlider() {
    follow(m_timeLimitSlider, m_timeLimitValue, m_gameTime, true);
}
void CGeneralDialog::OnReleasedcaptureScorelimitSlider() {
    follow(m_scoreLimitSlider, m_scoreLimitValue, m_scoreLimit, true);
}

// Refreshes the four labels and fields even when no control hit arrives. It is also what updates
// the labels after ApplySettings, which moves the sliders without writing the labels.
void CGeneralDialog::OnTimer(unsigned id) {
    OnReleasedcaptureScorelimitSlider();
    OnReleasedcaptureTimelimitSlider();
    OnReleasedcaptureRoundsSlider();
    OnReleasedcaptureMaxplayerSlider();
    CDialog::OnTimer(id);
}

// GetReady and SaveData look at these three fields and not at the edit controls, so text typed
// after this call is neither checked nor saved.
void CGeneralDialog::RegisterData() {
    m_serverNameEdit.GetWindowTextA(m_serverName);
    m_passwordEdit.GetWindowTextA(m_password);
    m_welcomeEdit.GetWindowTextA(m_welcomeText);
}

bool CGeneralDialog::GetReady(std::ostream& errors) {
    // The server's own rule: a password it would refuse (and so not host) or cut is refused here.
    if (quor::tal2::serverPasswordFault(m_password)) {
        errors << "Password may not contain double quotes or control characters";
        return false;
    }
    if (m_password.size() > quor::tal2::kMaxServerPasswordLength) {
        errors << "Password may only contain 30 characters";
        return false;
    }
    // Type 1 shows OK and Cancel, and the answer 1 is OK. On Cancel the page is not ready although
    // nothing was written to errors, so a caller cannot take an empty error text as success.
    if (m_serverName.size() > kNameLength &&
        MessageBoxA("Server name will be truncated to 31 characters. Do you want to continue?", nullptr, 1) != 1)
        return false;
    return true;
}

void CGeneralDialog::SaveData(std::ostream& server, std::ostream&) {
    m_serverName = ReplaceToken(m_serverName, ' ', '_');
    // An emptied name falls back to the computer's, the same default that OnInitDialog and
    // ApplySettings use.
    if (m_serverName.empty())
        m_serverName = computerName();
    server << "game.serverName " << quotedText(m_serverName) << "\n";
    server << "game.serverPassword " << quotedText(m_password) << "\n";
    server << "game.serverDedicated 1\n";
    // Anything but the second button counts as internet, including a group with no button chosen.
    server << "game.serverInternet " << (m_internetGroup.GetPos() == 2 ? 0 : 1) << "\n";
    server << "game.serverMaxPlayers " << m_maxPlayers << "\n";
    server << "game.serverGameTime " << m_gameTime << "\n";
    server << "game.serverScoreLimit " << m_scoreLimit << "\n";
    // Rounds without a limit are written as -1, whereas the time and score limits are written as a
    // plain 0.
    server << "game.serverNumberOfRounds " << (m_rounds < 1 ? -1 : m_rounds) << "\n";
    const std::vector<std::string> messages = welcomeMessages(m_welcomeText);
    for (std::size_t n = 0; n < messages.size(); ++n) {
        std::string line = messages[n];
        server << "Game.setServerWelcomeMessage " << n << " " << quotedText(ReplaceToken(line, ' ', '_')) << "\n";
    }
    const int bandwidth = m_bandwidthCombo.GetCurSel();
    // The combo's index picks the row, so entry 3 writes 64. The entry for no limit and a missing
    // selection both lie outside the rows and write 0.
    server << "game.ServerBandwidthChokeLimit "
           << (bandwidth >= 0 && bandwidth < kNoBandwidthLimit ? kBandwidths[bandwidth].value : 0) << "\n";
    const int connection = m_connectionCombo.GetCurSel();
    server << "game.ServerMaxAllowedConnectionType "
           << (connection >= 0 && connection <= kLanT1 ? kConnections[connection].name : "CTLanT1") << "\n";
}

void CGeneralDialog::LoadSettings(char*& text) {
    bool firstWelcome = true;
    scanSettings(text, [&](const std::string& word, const char* argument) {
        if (word == "game.servername") {
            m_serverName = quotesRemoved(argument);
        } else if (word == "game.setserverwelcomemessage") {
            // Skips the message's number and the space after it, so 0 "Hi" leaves "Hi" for
            // quotesRemoved. The length test keeps the pointer from going past the end of a
            // shorter argument.
            const std::string line = quotesRemoved(std::strlen(argument) >= 2 ? argument + 2 : "");
            // Only the first welcome line of a scan clears the old text: later ones append to it,
            // a second load replaces the message instead of extending it, and a file without such
            // lines leaves it untouched. Messages a and b become "a\nb", which welcomeMessages
            // splits again in the same places.
            if (firstWelcome)
                m_welcomeText.clear();
            firstWelcome = false;
            // The messages one a line, with no line end after the last (it would read back as an empty line).
            if (!line.empty())
                m_welcomeText += (m_welcomeText.empty() ? "" : "\n") + line;
        } else if (word == "game.serverpassword") {
            m_password = quotesRemoved(argument);
        } else if (word == "game.serverinternet") {
            m_internet = intArgument(argument) > 0;
        } else if (word == "game.servergametime") {
            m_gameTime = intArgument(argument);
        } else if (word == "game.serverscorelimit") {
            m_scoreLimit = intArgument(argument);
        } else if (word == "game.servernumberofrounds") {
            m_rounds = intArgument(argument);
        } else if (word == "game.servermaxplayers") {
            m_maxPlayers = intArgument(argument);
        } else if (word == "game.serverbandwidthchokelimit") {
            m_bandwidthChokeLimit = intArgument(argument);
        } else if (word == "game.servermaxallowedconnectiontype") {
            m_connectionType = quotesRemoved(argument);
        }
    });
}

void CGeneralDialog::ApplySettings() {
    if (m_serverName.empty())
        m_serverName = computerName();
    m_serverNameEdit.SetWindowTextA(m_serverName);
    // A loaded message holds its line ends besides the typed characters: the field takes it whole.
    m_welcomeEdit.LimitText(std::max(kWelcomeLimit, static_cast<int>(m_welcomeText.size())));
    m_welcomeEdit.SetWindowTextA(m_welcomeText);
    m_passwordEdit.SetWindowTextA(m_password);
    for (auto [slider, field] : {std::pair{&m_maxPlayersSlider, &m_maxPlayers}, std::pair{&m_roundsSlider, &m_rounds},
             std::pair{&m_timeLimitSlider, &m_gameTime}, std::pair{&m_scoreLimitSlider, &m_scoreLimit}}) {
        // SetPos takes a short, so the number is clamped first: 40000 becomes 32767, where a bare
        // cast would wrap to -25536. Reading the position back makes the field agree with what the
        // slider accepted, also for the -1 that SaveData writes for unlimited rounds.
        slider->SetPos(static_cast<short>(std::clamp(*field, -32768, 32767)));
        *field = slider->GetPos();
    }
    m_internetGroup.SetPos(m_internet ? 1 : 2);
    // Starts at the entry for no limit and moves only on an exact match: 64 selects entry 3, while
    // 0 or a figure such as 50 stays at no limit. The next save would then write 0 for that 50,
    // because it reads the combo and not the field.
    int bandwidth = kNoBandwidthLimit;
    for (int i = 0; i < kNoBandwidthLimit; ++i)
        if (kBandwidths[i].value == m_bandwidthChokeLimit)
            bandwidth = i;
    m_bandwidthCombo.SetCurSel(bandwidth);
    // The loop can stop before kLanT1 because that is already the starting choice; an unknown name
    // ends there too. The comparison is exact, including upper and lower case.
    int connection = kLanT1;
    for (int i = 0; i < kLanT1; ++i)
        if (m_connectionType == kConnections[i].name)
            connection = i;
    m_connectionCombo.SetCurSel(connection);
}

}  // namespace tarvos::setup
