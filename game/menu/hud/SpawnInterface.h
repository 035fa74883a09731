#pragma once
// The spawn screen's state: the full-screen map on which a dead player (or one who opens it with the in-game
// menu key) picks one of five kits, a spawn point and a team, and respawns. The menu file draws it from the
// published variables and calls its functions from its buttons; the map node owns the map, the chosen spawn
// group and the respawn request itself. Kits are 0 scout, 1 assault, 2 anti-tank, 3 medic, 4 engineer.
#include "game/api/IHudManager.h"
#include "game/menu/hud/HudReach.h"
#include "game/menu/widgets/IMenuObject.h"

#include <string>

namespace quor::vyne {
class StringData;
class WstringData;
}  // namespace quor::vyne

namespace quor::gw {
class GWPlayer;
}

namespace quor::gw::menu {

class Radio;
class ToolTipManager;

class SpawnInterface : public IHudElement, public ISpawnInterface {
public:
    static constexpr int kKits = 5;

    // The HUD it belongs to (its score board and map vote, its vehicle display), the sibling displays it shows and
    // hides (the weapon, vehicle and soldier displays and the radio) and the tool tips whose radio tip it holds
    // back; any of the last five may be null.
    SpawnInterface(const HudReach& reach, IHudManager& hud, IHudElement* weapon, IHudElement* vehicle,
        IHudElement* soldier, Radio* radio, ToolTipManager* toolTips);

    void init(vyne::System* system) override { mSystem = system; }
    bool registerMenuData() override;
    bool registerMenuFunctions() override;
    void show() override {}
    void hide() override {}
    void update(tal2::world::IObject*) override;

    bool isSpawnMenuShown() override { return m_active; }
    void activateSpawnMenu(bool open) override;
    bool doneSpawnInterface() override;
    bool allowKitChange() override;
    bool isKitSelectionEnabled() override { return ShowChangeKit; }
    void selectKit(int kit) override { SelectedKit = kit; }
    bool changeKit() override;
    bool nextKit() override { return stepKit(1); }
    bool prevKit() override { return stepKit(kKits - 1); }
    int getSelectedKit() override { return GameKit; }
    bool shouldNotRenderWhenSpawnMenu() override;
    // The ended game's: no kit choice, the screen back after the next status message, no spawn text.
    void setShowKit(int kit) override { ShowKit = kit; }
    void setReopenAfterMessage(bool reopen) override { m_reopenAfterMessage = reopen; }
    void setShowSpawnText(bool shown) override { ShowSpawnText = shown; }

    bool closeSpawnInterface();
    bool respawn();
    bool disableKitChange() {
        ShowChangeKit = false;
        return true;
    }
    bool suicide();
    bool changeTeam();
    bool scoreboardSpawnInterface();
    bool doneSpawnScoreboard();
    bool mapVoteInterface();
    bool doneMapVoteInterface();
    bool onKitMouseOver();
    bool onKitSelect();
    bool onSpawnButtonMouseOver();

    // Every frame while the local player is dead: the spawn text, the lost spawn point and the automatic
    // opening once the death timer has run out.
    void updateSpawnText(GWPlayer& player, float frameTime);
    void setSpawnText(const std::wstring& text);

    // What the per-frame HUD update, the map node's respawn and the radio read and write.
    bool ShowChangeTeam = false;
    int AllowTeamChange = 0;
    int NewTeam = 0;
    int m_chosenSpawnGroup = 0;
    // The group the map's respawn asked the game for.
    int m_requestedSpawnGroup = 0;
    bool m_active = false;
    float m_respawnTimer = 0.0f;
    bool m_respawnTimerRunning = false;
    bool ShowSpawnText = true;
    std::wstring m_spawnText;
    bool ShowLostSpawnPoint = false;
    bool m_closedByPlayer = false;
    bool m_reopenAfterMessage = false;
    bool IsAlive = false;
    int SelectedKit = 1;
    int GameKit = 1;
    int ShowKit = 0;
    bool ShowChangeKit = false;
    // Scout, assault, anti-tank, medic, engineer.
    int NrOfKit[kKits] = {};
    std::string m_kitIcons[kKits], m_kitNames[kKits], m_activeKitNames[kKits];

private:
    bool stepKit(int step);
    void closedUpdate();
    void openUpdate();
    void countKits();
    void updateKitNames();

    vyne::System* mSystem = nullptr;
    const HudReach& mReach;
    IHudManager& mHud;
    IHudElement* mWeapon;
    IHudElement* mVehicle;
    IHudElement* mSoldier;
    Radio* mRadio;
    ToolTipManager* mToolTips;
    vyne::WstringData* m_spawnTextData = nullptr;
    vyne::StringData* m_kitIconData[kKits] = {};
    vyne::StringData* m_kitNameData[kKits] = {};
    vyne::StringData* m_activeKitNameData[kKits] = {};
};

}  // namespace quor::gw::menu
