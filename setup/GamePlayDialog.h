#pragma once
// The page "GamePlay": spawn time, start delay, ticket and team ratios, friendly fire, backfire and the
// punishment of team kills, written into the server settings script.
#include "setup/SettingsPage.h"
#include "setup/SliderRow.h"

#include <array>

namespace tarvos::setup {

class CGamePlayDialog : public SettingsPage {
public:
    // The sliders in the order of their lines.
    enum Slider { kSpawnTime, kStartDelay, kTicketRatio, kFfInfantry, kFfVehicles, kFfInfantrySplash,
        kFfVehiclesSplash, kProjectileBackfire, kExplosionBackfire, kSliderCount };

    CGamePlayDialog();

    void DoDataExchange(void* exchange) override;
    BOOL OnInitDialog() override;
    void OnTimer(unsigned id) override;
    EventHandlerProcPtr GetEvtHandlerUPP() override { return &EvtHandler; }

    void SaveData(std::ostream& serverSettings, std::ostream& other) override;
    void LoadSettings(char*& text) override;
    void ApplySettings() override;

    void OnFfCheck();

    std::array<SliderRow, kSliderCount> m_sliders;
    CButton m_friendlyFire;
    CComboBox m_punishCombo;
    CStatic m_punishTitle;
    CEdit m_alliedRatioEdit;
    CEdit m_axisRatioEdit;

    int m_spawnTime = 0;
    int m_startDelay = 0;
    int m_ticketRatio = 0;
    int m_soldierFriendlyFire = 0;
    int m_vehicleFriendlyFire = 0;
    int m_soldierFriendlyFireOnSplash = 100;
    int m_vehicleFriendlyFireOnSplash = 100;
    float m_kickBackOnSplash = 0.0f;
    float m_kickBack = 0.0f;
    int m_alliedTeamRatio = 1;
    int m_axisTeamRatio = 1;
    int m_tkPunishMode = 1;

private:
    static std::int32_t EvtHandler(EventHandlerCallRef call, EventRef event, void* page);
};

}  // namespace tarvos::setup
