#pragma once
// The page "General": the server's name and password, internet or local network, the player, time, score and
// round limits, the welcome message and the connection limits, written into the server settings script.
#include "setup/SettingsPage.h"

#include <string>
#include <vector>

namespace tarvos::setup {

// The welcome text cut into the messages the server shows: at most 32 characters each, at every line end (CR LF,
// or two line ends in a row, count as one).
std::vector<std::string> welcomeMessages(const std::string& text);
// The computer's name; empty when it cannot be had.
std::string computerName();

class CGeneralDialog : public SettingsPage {
public:
    CGeneralDialog();

    void DoDataExchange(void* exchange) override;
    BOOL OnInitDialog() override;
    void OnTimer(unsigned id) override;
    EventHandlerProcPtr GetEvtHandlerUPP() override { return &EvtHandler; }

    void RegisterData() override;
    void SaveData(std::ostream& serverSettings, std::ostream& other) override;
    bool GetReady(std::ostream& errors) override;
    void LoadSettings(char*& text) override;
    void ApplySettings() override;

    void OnReleasedcaptureMaxplayerSlider();
    void OnReleasedcaptureRoundsSlider();
    void OnReleasedcaptureTimelimitSlider();
    void OnReleasedcaptureScorelimitSlider();

    CEdit m_serverNameEdit;
    CStatic m_serverNameTitle;
    CEdit m_passwordEdit;
    CStatic m_passwordTitle;
    CMacRadioGroup m_internetGroup;
    CSliderCtrl m_maxPlayersSlider;
    CStatic m_maxPlayersValue;
    CStatic m_maxPlayersTitle;
    CSliderCtrl m_timeLimitSlider;
    CStatic m_timeLimitValue;
    CStatic m_timeLimitTitle;
    CSliderCtrl m_scoreLimitSlider;
    CStatic m_scoreLimitValue;
    CStatic m_scoreLimitTitle;
    CSliderCtrl m_roundsSlider;
    CStatic m_roundsValue;
    CStatic m_roundsTitle;
    CEdit m_welcomeEdit;
    CStatic m_welcomeTitle;
    CComboBox m_bandwidthCombo;
    CComboBox m_connectionCombo;
    CStatic m_connectionTitle;

    std::string m_serverName;
    std::string m_password;
    int m_maxPlayers = 32;
    int m_gameTime = 0;
    int m_scoreLimit = 0;
    int m_rounds = 3;
    std::string m_welcomeText;
    bool m_internet = true;
    int m_bandwidthChokeLimit = 0;
    std::string m_connectionType;

private:
    static std::int32_t EvtHandler(EventHandlerCallRef call, EventRef event, void* page);
    // The slider's position into the field and the label ("%d", or the no-limit text below 1 when asked).
    void follow(CSliderCtrl& slider, CStatic& label, int& field, bool noLimit);
};

}  // namespace tarvos::setup
