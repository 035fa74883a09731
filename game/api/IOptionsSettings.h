#pragma once
// The general, sound and video options pages as the settings scripts' console commands reach them
// ("game.setShadows 1"): each command calls the setter of its name. The root menu fills a slot while it holds
// the page, so the commands are unknown without it.
#include <string>

namespace quor::gw {

class IGeneralSettings {
public:
    virtual void setToolTip(bool on) = 0;
    virtual void setRadioToolTip(bool on) = 0;
    // Each component kept within 0 to 255.
    virtual void setCrossHairColor(int red, int green, int blue) = 0;
    virtual void setStaticMinimap(bool on) = 0;
    // Percent; the map's alpha modifier is 1 - percent / 100.
    virtual void setMinimapTransparency(int percent) = 0;
    virtual void setRadioToolTipColor(float red, float green, float blue) = 0;
    virtual void setPlayerName(const std::string& name) = 0;
    // 1 to 4 the connection kinds of a game client; other values are kept only.
    virtual void setConnection(int connection) = 0;
    virtual void setSkirmishPercentageOfBots(int percent) = 0;
    virtual void setSkirmishPercentageOfCpu(int percent) = 0;
    virtual void setCampaignPercentageOfBots(int percent) = 0;
    virtual void setCampaignPercentageOfCpu(int percent) = 0;

protected:
    ~IGeneralSettings() = default;
};

class ISoundSettings {
public:
    virtual void setDisableSound(bool off) = 0;
    virtual void setChannels(int channels) = 0;
    virtual void setLocalizedDialog(bool on) = 0;
    virtual void setMasterVolume(int volume) = 0;
    virtual void setMenuMusicVolume(int volume) = 0;
    // Any value but 0 is on.
    virtual void setMusicOnOff(int on) = 0;
    virtual void setSoundDetail(int detail) = 0;
    virtual void setQuality(int quality) = 0;
    virtual void setHardware(bool on) = 0;

protected:
    ~ISoundSettings() = default;
};

class IVideoSettings {
public:
    virtual void setShadows(bool on) = 0;
    virtual void setEnvironmentMapping(bool on) = 0;
    virtual void setDetailTexture(int detail) = 0;
    virtual void setGraphicsQuality(int quality) = 0;
    // Percent of the base view distance, at most 100.
    virtual void setMenuViewdistance(int percent) = 0;
    virtual void setLightmaps(bool on) = 0;
    virtual void setEffectsQuality(int quality) = 0;
    // 0 custom, 1 low, 2 medium, 3 high.
    virtual void setPerformance(int level) = 0;
    virtual void setRenderWhenSpawnMenu(bool on) = 0;
    // Width, height, colour depth and refresh rate (0: the display's own); the display preferences decide.
    virtual void setGameDisplayMode(int width, int height, int depth, int refresh) = 0;
    // The menu fonts' size ratio of the game display's width.
    virtual float getFontRatio() = 0;
    virtual void setFontRatio(float ratio) = 0;

protected:
    ~IVideoSettings() = default;
};

// Null while the page does not exist.
extern IGeneralSettings* generalSettings;
extern ISoundSettings* soundSettings;
extern IVideoSettings* videoSettings;

}  // namespace quor::gw
