#pragma once
// The radio: the menu the eight radio keys work (closed, the category list, a page of a category), the
// sending of team and local messages under a flood limit, and the showing of received ones as a line, a flash
// of the sender on the map, a radio or soldier voice, a hand sign and lip movement. A message travels as its
// number alone; every text, sound and picture is chosen here, on the receiving side, and a number the message
// table does not define chooses nothing. It also publishes the names of the listed control points and of the
// keys bound to the radio keys.
#include "game/api/IHudManager.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/widgets/IMenuObject.h"

#include <string>
#include <vector>

namespace quor::vyne {
class WstringData;
}

namespace quor::gw {
class GWPlayer;
}

namespace quor::gw::menu {

class SpawnInterface;

// What the message table says of one number; kind None for a number it does not define.
struct RadioMessageInfo {
    enum Kind { None, Team, Local };
    Kind kind = None;
    // Null for the control-point messages (their text is the point's) and for RMControlPointAuto.
    const char* textKey = nullptr;
    // Team messages' radio sound, local messages' soldier voice; -1 for none.
    int sound = -1;
    int handSign = -1;
};
RadioMessageInfo radioMessageInfo(int message);

// The mouth shapes of a local message in a team language; any other language speaks the "UsEnglish" column,
// and a number without a line gives the empty string.
std::string getLipSync(const std::string& language, int message);
std::string getUsEnglishLipSync(int message);
std::string getEnglishLipSync(int message);
std::string getRussianLipSync(int message);
std::string getGermanLipSync(int message);
std::string getJapaneseLipSync(int message);

class Radio : public IHudElement, public IRadioElement {
public:
    static constexpr int kControlPoints = 7;
    static constexpr int kKeys = 8;

    // What it reaches of the front end; the spawn interface tells which kit the local player carries (a medic hears
    // medic calls).
    Radio(const HudReach& reach, SpawnInterface* spawn) : mReach(reach), mSpawn(spawn) {}
    // The HUD manager makes the radio before the spawn interface that is given it.
    void setSpawnInterface(SpawnInterface* spawn) { mSpawn = spawn; }

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void show() override { ShowRadioIcons = true; }
    void hide() override { ShowRadioIcons = false; }
    void update(tal2::world::IObject*) override {}

    bool isActive() override { return ShowRadioIcons; }
    void handleRadioInput(int key) override;
    void outputRadioMessage(tal2::world::IPlayer* sender, int message) override;
    void outputLocalMessage(tal2::world::IPlayer* sender, int message) override;
    void keysChanged() override { m_keysChanged = true; }
    void setRadioGameMode(int mode) override { RadioGameMode = mode; }
    int getNumberOfControlPoints() override { return NumberOfControlPoints; }

    bool sendRadioMessage() { return send(true); }
    bool sendLocalMessage() { return send(false); }
    bool sendRadioMessage(int message) {
        RadioMessage = message;
        return send(true);
    }
    bool timeOutCommandInterface() {
        RadioCategory = restingCategory();
        return true;
    }
    void activateSpawnMenu(bool open);
    // Lists the control points that can change team (at most seven), once per level.
    void initControlPointCoordinates();
    void updateRadioKeys();
    void updateRadioMessageTime(float frameTime);
    void translateRadioMessage();
    void translateLocalMessage();
    // The listed control point of the number (0 to 6), looked up by its id; null when it is gone or unlisted.
    tal2::world::IObject* listedControlPoint(int index) const;

    bool ShowRadioIcons = true;
    int RadioMessage = 0;
    int RadioCategory = 0;
    int NumberOfControlPoints = -1;
    float CurrentTimeOut = 0.0f;
    int RadioGameMode = 1;
    int RadioIconType = 0;
    int TextType = 1;
    bool m_returnToClosed = true;
    int m_sentCount = 0;
    float m_clock = 0.0f;
    float m_lastSentTime = 0.0f;

private:
    int restingCategory() const { return m_returnToClosed ? 0 : 8; }
    int pageMessage(int page, int key) const;
    bool send(bool team);
    // The common conditions of showing a received message; the sender as a game player when they hold.
    GWPlayer* showable(tal2::world::IPlayer* sender) const;
    void relistIfLevelChanged();

    const HudReach& mReach;
    vyne::System* mSystem = nullptr;
    SpawnInterface* mSpawn;
    bool m_savedVisible = true;
    bool m_keysChanged = true;
    std::wstring m_controlPointNames[kControlPoints];
    vyne::WstringData* m_controlPointData[kControlPoints] = {};
    std::wstring m_radioKeys[kKeys];
    vyne::WstringData* m_radioKeyData[kKeys] = {};
    // The listed control points by object id, in the order of their numbers, and the level they belong to.
    std::vector<unsigned int> mControlPointIds;
    std::string mListedLevel;
};

}  // namespace quor::gw::menu
