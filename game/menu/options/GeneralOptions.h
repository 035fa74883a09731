#pragma once
// The general options page: the player name, the line speed, tool tips and radio tool tips with their colour,
// the crosshair colour, the minimap's static mode and transparency, and the bot and processor shares of
// skirmish and campaign games. Each value goes to what it concerns (tool tip manager, map node, game client);
// the profile's "GeneralOptions.con" keeps them together with the root menu's chat settings and the internet
// page's default server, and running it through "Settings/GeneralOptions.con" sets them again.
#include "game/api/IOptionsPages.h"
#include "game/api/IOptionsSettings.h"
#include "game/menu/options/SettingsFiles.h"

#include <string>

namespace quor::vyne {
class StringData;
}

namespace quor::gw::menu {

class GeneralOptions final : public IGeneralOptionsPage, public IGeneralSettings {
public:
    explicit GeneralOptions(const PageParts& parts = {});
    ~GeneralOptions() override;
    GeneralOptions(const GeneralOptions&) = delete;
    GeneralOptions& operator=(const GeneralOptions&) = delete;

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;

    // Line breaks, double quotes and backslashes left out; empty gives the lexicon's "DEFAULT_PLAYER_NAME".
    static std::string makeValidPlayerName(const std::string& name);
    // The name operations use the "PlayerName" menu data (after registerMenuData).
    void setPlayerName(const std::string& name) override;
    // Takes the name typed into the page's box (at most 255 characters), as it is.
    std::string convertPlayerName();
    void clearPlayerName();
    std::string getPlayerName() override { return mPlayerName; }

    void setConnection(int connection) override;
    void setToolTip(bool on) override;
    void setRadioToolTip(bool on) override;
    void setCrossHairColor(int red, int green, int blue) override;
    void setStaticMinimap(bool on) override;
    void setMinimapTransparency(int percent) override;
    void setRadioToolTipColor(float red, float green, float blue) override;
    void setSkirmishPercentageOfBots(int percent) override { mSkirmishPercentageOfBots = percent; }
    void setSkirmishPercentageOfCpu(int percent) override { mSkirmishPercentageOfCpu = percent; }
    void setCampaignPercentageOfBots(int percent) override { mCampaignPercentageOfBots = percent; }
    void setCampaignPercentageOfCpu(int percent) override { mCampaignPercentageOfCpu = percent; }

    // The skirmish share while a skirmish starts (the root's "StartingGame" 0), else the campaign's; 0 to 1.
    float getPercentageOfBots() override;
    float getPercentageOfCpu() override;

    // The load, the save and the defaults answer true.
    bool loadGeneralOptions() override;
    bool saveGeneralOptions();
    bool defaultGeneralOptions();
    // Without confirmation; a second one started while one runs does nothing.
    void saveGeneralOptionsFromCode() override;
    int getLineSpeed() override { return mConnection; }
    bool getToolTip() override { return mToolTip; }
    bool getRadioToolTip() override { return mRadioToolTip; }
    void setSavedRadioToolTip(bool on) override { mSavedRadioToolTip = on; }
    bool getSavedRadioToolTip() override { return mSavedRadioToolTip; }
    bool getSavingFromCode() override { return mSavingFromCode; }

    const float* getCrossHairColor() const { return mCrossHairColor; }
    const float* getRadioToolTipColor() const { return mRadioToolTipColor; }
    bool getStaticMinimap() const { return mStaticMinimap; }
    int getMinimapTransparency() const { return mMinimapTransparency; }
    int getConnection() const { return mConnection; }

private:
    // The lines after "rem *** Generated ***", each value passed through its setter first.
    std::string scriptLines();

    const PageParts mParts;
    vyne::System* mSystem = nullptr;
    std::string mPlayerName;
    vyne::StringData* mPlayerNameData = nullptr;
    int mConnection = 2;
    bool mToolTip = false;
    bool mRadioToolTip = false;
    bool mSavedRadioToolTip = false;
    float mCrossHairColor[3] = {1.0f, 1.0f, 1.0f};
    bool mStaticMinimap = true;
    int mMinimapTransparency = 20;
    int mSkirmishPercentageOfBots = 100;
    int mSkirmishPercentageOfCpu = 20;
    int mCampaignPercentageOfBots = 100;
    int mCampaignPercentageOfCpu = 20;
    float mRadioToolTipColor[3] = {0.7f, 0.7f, 0.7f};
    bool mSavingFromCode = false;
    SettingsFiles mFiles{mParts, "Settings/GeneralOptions.con", {"GeneralOptions.con"}};
};

}  // namespace quor::gw::menu
