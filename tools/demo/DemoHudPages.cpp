// The HUD pages, each shown while the game's variable that stands for it says so: the soldier's health and
// ammunition while alive, the crosshair while it is on, the message lines and the root's notices, the tool tip,
// the spawn screen of each side with its kits and the briefing, the score board, the tickets
// and the debriefing.
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwColorData.h"
#include "game/menu/widgets/GwCrosshairNode.h"
#include "menu/FunctionAction.h"
#include "menu/NameNode.h"
#include "menu/engine/VariablePictureNode.h"
#include "tools/demo/DemoHudBuilder.h"

#include <string>

namespace quor::tal2::tool {

using namespace vyne;

NameNode* hudSoldierPage(HudBuilder& hud) {
    return hud.page("Soldier",
        hud.chain({hud.when("Kit/IsAlive", 1),
            hud.picture({10, 520, 300, 70}, "Ammobar_soldier_panel_64x64.tga", "Panel"),
            hud.gauge({20, 540, 200, 30}, "Soldier/SoldierHitPoints", "Soldier/SoldierMaxHitPoints",
                "Healthbar_full_assault_64x64.tga", "BarBack", "Health"),
            // The kit's own bar picture above the bar: which kit the soldier came in with.
            hud.followedPicture({20, 522, 32, 16}, "Soldier/SoldierHealthBarFullIcon"),
            hud.picture({490, 520, 300, 70}, "Ammobar_vehicle_panel_64x64.tga", "Panel"),
            hud.gauge({580, 540, 200, 30}, "Ammo/PrimaryAmmo", "Ammo/MaxPrimaryAmmo", "Ammobar_full_32x64.tga",
                "BarBack", "Ammo"),
            hud.gauge({230, 540, 70, 30}, "Overheat/OverHeat", "HudContent/Values/Is1", "Heatbar_full_32x64.tga",
                "BarBack", "Heat"),
            // Followed on every update: a picture asked for only on a redraw request stops the pass (and the
            // pointer's input with it) in every frame without one.
            hud.followedPicture({500, 540, 64, 32}, "Ammo/PrimaryAmmoIcon")}));
}

NameNode* hudCrossHairPage(HudBuilder& hud) {
    auto* cross = new GwCrosshairNode();
    cross->thickness = hud.value("CrossHairThickness", 2);
    cross->outlineThickness = hud.value("CrossHairOutline", 1);
    cross->radius = hud.number("CrossHair/Radius");
    cross->deviation = hud.number("CrossHair/Deviation");
    cross->color = hud.colour("CrossHair", {0.9f, 0.85f, 0.3f, 0.95f});
    cross->outlineColor = hud.colour("CrossHairOutline", {0.1f, 0.05f, 0.2f, 0.75f});
    return hud.page("CrossHair", hud.chain({hud.when("CrossHair/ShowCrossHair", 1), hud.at({390, 290, 20, 20}, cross)}));
}

NameNode* hudMessagesPage(HudBuilder& hud) {
    return hud.page("Messages",
        // The message list's 15 rows of 14 (kill lines, then game news, then chat) below the frame-rate lines and
        // the top bar, the line typed below them.
        hud.chain({hud.listBox({10, 40, 520, 210}, "Chat/ChatMessages"),
            hudChatLine(hud),
            hud.shownWhen("StatusMessage/ShowStatusMessage", 1,
                hud.label({200, 200, 400, 20}, "StatusMessage/StatusMessage")),
            hud.shownWhen("Pause/ShowPauseMessage", 1, hud.label({200, 230, 400, 20}, "Pause/PauseStatusMessage")),
            hud.shownWhen("KillMessage/ShowKillMessage", 1, hud.label({200, 160, 400, 20}, "KillMessage/KillMessage")),
            hud.shownWhen("ServerMessage/ShowServerMessage", 1,
                hud.label({200, 260, 400, 20}, "ServerMessage/ServerMessage")),
            hud.shownWhen("Time/ShowTime", 1, hud.label({700, 10, 90, 16}, "Time/Time")),
            // The timers with their seconds below the tickets, left of the minimap, each only while it runs.
            hud.presentUnless("Timer", 0,
                hud.chain({hud.label({300, 32, 200, 16}, "TimerText"), hud.label({504, 32, 40, 16}, "Timer")})),
            hud.presentUnless("Camera/CameraTimer", 0,
                hud.chain({hud.label({300, 50, 200, 16}, "Camera/CameraTimerText"),
                    hud.label({504, 50, 40, 16}, "Camera/CameraTimer")})),
            hud.shownWhen("ChaseCamera/ShowChaseCamera", 1,
                hud.label({300, 500, 200, 16}, "ChaseCamera/ChaseCameraPlayerName"))}));
}

NameNode* hudToolTipPage(HudBuilder& hud) {
    return hud.page("ToolTip",
        hud.chain({hud.when("ToolTip/ShowToolTip", 1),
            hud.picture({200, 400, 400, 80}, "Ammobar_soldier_panel_64x64.tga", "ToolTipBack"),
            hud.label({210, 405, 380, 16}, "ToolTip/ToolTipHeading"),
            hud.label({210, 425, 380, 32}, "ToolTip/ToolTipKeyString"),
            hud.label({210, 460, 380, 16}, "ToolTip/ToolTipFooter")}));
}

NameNode* hudSpawnPage(HudBuilder& hud, int team) {
    static const char* const kKits[] = {"scout", "assault", "antitank", "medic", "engineer"};
    const char* side = team == 1 ? "axis" : "allies";
    Node* kits = nullptr;
    for (const HudKit& kit : kHudSpawnKits) {
        // The kit's own picture as it lies, pointed at and chosen.
        const std::string stem = std::string("Kits/Icon_") + kKits[kit.kit] + "_" + side;
        auto* button = new GwSelectButtonNode();
        button->own.picture = hud.system().pictureHandle((stem + ".tga").c_str());
        button->own.mouseOverPicture = hud.system().pictureHandle((stem + "_over.tga").c_str());
        button->own.clickedPicture = hud.system().pictureHandle((stem + "_selected.tga").c_str());
        button->own.width = button->own.height = 64;
        button->own.index = kit.kit;
        button->own.currentClickedIndex = hud.number("Kit/SelectedKit");
        auto* select = new CallFunctionAction();
        select->function = hud.function("Kit/OnKitSelect");
        button->own.action = select;
        const HudRect at = hudSpawnKit(kit.kit);
        kits = hud.chain({kits, hud.at(at, button), hud.words({at.x + 72, at.y + 24, 170, 16}, kit.name)});
    }
    const HudRect& done = kHudSpawnDone;
    return hud.page(team == 1 ? "SpawnAxis" : "SpawnAllied",
        hud.chain({hud.when("Kit/ShowKit", float(team)),
            hud.picture(kHudSpawnPanel, "Ammobar_vehicle_panel_64x64.tga", team == 1 ? "Axis" : "Allied"), kits,
            hud.label({16, 190, 248, 16}, "InfoMenu/InfoMenuHeading"),
            hud.label({16, 210, 248, 60}, "InfoMenu/InfoMenuObjectives"),
            hud.shownWhen("ShowSpawnText", 1, hud.label({16, 290, 248, 16}, "SpawnText")),
            hud.shownWhen("ChangeTeam/ShowChangeTeam", 1,
                hud.button({16, 480, 120, 40}, "conp_neutral.tga", "ChangeTeam/ChangeTeam")),
            hud.button(done, team == 1 ? "flag_ger.tga" : "flag_us.tga", "Kit/DoneSpawnInterface"),
            hud.words({done.x + 12, done.y + 12, done.width - 24, 16}, "SPAWN")}));
}

NameNode* hudScoreboardPage(HudBuilder& hud) {
    return hud.page("Scoreboard",
        hud.chain({hud.when("Scoreboard/SpawnScoreBoard", 1),
            hud.picture({50, 60, 700, 460}, "Ammobar_vehicle_panel_64x64.tga", "Board"),
            hud.label({60, 70, 300, 16}, "Scoreboard/ServerName"), hud.label({400, 70, 300, 16}, "Scoreboard/MapName"),
            hud.picture({60, 95, 335, 20}, "flag_ticket_us.tga", "Allied"),
            hud.picture({405, 95, 335, 20}, "flag_ticket_ger.tga", "Axis"),
            hud.listBox({60, 120, 335, 380}, "Scoreboard/AlliedScoreboardList"),
            hud.listBox({405, 120, 335, 380}, "Scoreboard/AxisScoreboardList")}));
}

NameNode* hudTicketsPage(HudBuilder& hud) {
    const auto flag = [&](const HudRect& rect, const char* name) {
        auto* picture = new VariablePictureNode();
        picture->firstPart = hud.text(name);
        return hud.at(rect, picture);
    };
    return hud.page("Tickets",
        hud.chain({hud.when("ShowTicket", 1), flag({300, 10, 32, 16}, "AlliedTicketFlag"),
            hud.label({335, 10, 60, 16}, "AlliedTicket"), flag({405, 10, 32, 16}, "AxisTicketFlag"),
            hud.label({440, 10, 60, 16}, "AxisTicket")}));
}

NameNode* hudDebriefingPage(HudBuilder& hud) {
    return hud.page("Debriefing",
        hud.chain({hud.picture({50, 40, 700, 520}, "Ammobar_vehicle_panel_64x64.tga", "Board"),
            hud.label({60, 50, 680, 20}, "Debriefing/DebriefingHeading"),
            hud.label({60, 75, 680, 40}, "Debriefing/DebriefingText"),
            hud.listBox({60, 120, 460, 420}, "Debriefing/DebriefingList"),
            hud.listBox({530, 120, 210, 420}, "Debriefing/DebriefingStatisticsList"),
            hud.button({640, 500, 100, 40}, "hk.tga", "Debriefing/ToggleDebriefing")}));
}

}  // namespace quor::tal2::tool
