#pragma once
// The page "Advanced": name tags, camera and view options, balance, hit indication, crosshair, content check (off
// unless the file says so), the event log (on unless the file says so), death camera, reserved slots and the player votes. The votes go into the admin settings script, the rest
// into the server settings script.
#include "setup/SettingsPage.h"
#include "setup/SliderRow.h"

#include <array>

namespace tarvos::setup {

class CAdvancedDialog : public SettingsPage, public OfficialStatsQueries {
public:
    enum Slider { kFriendlyNameTags, kTargetNameTags, kMapMajority, kKickMajority, kVotingTime, kSliderCount };
    // The check boxes written into the server settings, in the order of their lines.
    enum Box { kFreeCamera, kExternalViews, kAutoBalance, kNoseCam, kHitIndication, kCrosshair, kContentCheck,
        kEventLogging, kBoxCount };
    static constexpr short kMaxReservedSlots = 32;

    CAdvancedDialog();

    void DoDataExchange(void* exchange) override;
    BOOL OnInitDialog() override;
    void OnTimer(unsigned id) override;
    EventHandlerProcPtr GetEvtHandlerUPP() override { return &EvtHandler; }

    void RegisterData() override;
    void SaveData(std::ostream& serverSettings, std::ostream& adminSettings) override;
    bool GetReady(std::ostream& errors) override;
    void LoadSettings(char*& text) override;
    void ApplySettings() override;

    bool getOfficialStatsStatus() override { return false; }
    bool getContentCheckStatus() override { return m_boxes[kContentCheck].GetCheck() == 1; }
    void disableOfficialStats() override { m_officialStats.SetCheck(0); }

    // part: the arrow hit (20 up, 21 down).
    void OnDeltaposNreservedslotsSpinner(int part);
    void OnBnClickedVotingEnableCheck();

    std::array<SliderRow, kSliderCount> m_sliders;
    std::array<CButton, kBoxCount> m_boxes;
    CButton m_voting;
    CButton m_officialStats;
    CComboBox m_deathCamera;
    CSpinButtonCtrl m_reservedSpin;
    CEdit m_reservedEdit;
    CEdit m_reservedPasswordEdit;

    std::string m_deathCameraType = "0";
    int m_nameTagDistance = 100;
    int m_nameTagDistanceScope = 300;
    float m_voteMapMajority = 0.6f;
    float m_voteKickMajority = 0.6f;
    int m_votingTime = 60;
    std::string m_reservedPassword;

private:
    static std::int32_t EvtHandler(EventHandlerCallRef call, EventRef event, void* page);
    void showReservedSlots();
};

}  // namespace tarvos::setup
