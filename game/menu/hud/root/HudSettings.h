#pragma once
// The root menu's HUD settings the start-up scripts give (the radio menu's time-out, the flashes of radio
// senders and hit players, the vertical text offsets of three languages) and the player statistics record the
// statistics scripts fill for the debriefing and the campaign pages.
#include "game/api/GwMenu.h"

#include <string>

namespace quor::gw {

namespace menu {
class FrontEndHost;
}

class HudSettings {
public:
    // The application whose settings folders hold the statistics scripts (null: the names as they are).
    explicit HudSettings(menu::FrontEndHost* host = nullptr) : mHost(host) {}

    void setRadioTimeoutTime(float seconds) { mRadioTimeoutTime = seconds; }
    float getRadioTimeoutTime() const { return mRadioTimeoutTime; }
    void setRadioFlashTime(float seconds) { mRadioFlashTime = seconds; }
    float getRadioFlashTime() const { return mRadioFlashTime; }
    void setPlayerHitFlashTime(float seconds) { mPlayerHitFlashTime = seconds; }
    float getPlayerHitFlashTime() const { return mPlayerHitFlashTime; }
    void setChineseYTextOffset(float offset) { mChineseYTextOffset = offset; }
    void setJapaneseYTextOffset(float offset) { mJapaneseYTextOffset = offset; }
    void setKoreanYTextOffset(float offset) { mKoreanYTextOffset = offset; }
    // The offset of the language ("Chinese", "Japanese", "Korean"); 0 for any other.
    float yTextOffset(const std::string& language) const;

    MenuPlayerStats& stats() { return mStats; }
    const MenuPlayerStats& stats() const { return mStats; }
    // The level values back to 0 and -1 and the level maps emptied, then "save/<profile>/<campaign>/<level>.con"
    // run from the settings folder that holds it. A profile or level name that is empty or absolute, or holds a
    // separator or "..", runs nothing: false.
    bool loadPlayerStats(const std::string& profile, int campaign, const std::string& level);

private:
    menu::FrontEndHost* mHost;
    // Until a script sets them.
    float mRadioTimeoutTime = 5.0f;
    float mRadioFlashTime = 3.0f;
    float mPlayerHitFlashTime = 0.5f;
    float mChineseYTextOffset = 0.0f;
    float mJapaneseYTextOffset = 0.0f;
    float mKoreanYTextOffset = 0.0f;
    MenuPlayerStats mStats;
};

}  // namespace quor::gw
