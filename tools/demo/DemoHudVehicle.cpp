// The HUD pages of vehicles, weapons and votes: the vehicle's icon with a dot per seat, its hit points, the
// ammunition left to the seat's gun and the players aboard; the weapon selector while the soldier picks an
// item; the map-vote screen with the server's maps, its status line and its buttons; the message of a running
// vote.
#include "menu/NameNode.h"
#include "tools/demo/DemoHudBuilder.h"

#include <string>

namespace quor::tal2::tool {

using namespace vyne;

namespace {

constexpr int kSeats = 10;
constexpr int kPlayerLines = 7;
constexpr int kWeaponItems = 10;
constexpr float kDot = 12;
constexpr float kWeaponRow = 36;

float weaponRowTop(int item) { return 150 + kWeaponRow * float(item - 1); }

}  // namespace

NameNode* hudVehiclePage(HudBuilder& hud) {
    // Each seat's dot where the game places it on the icon.
    Node* dots = nullptr;
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string x = "Vehicle/VehiclePos/VehiclePosX" + std::to_string(seat + 1);
        const std::string y = "Vehicle/VehiclePos/VehiclePosY" + std::to_string(seat + 1);
        dots = hud.chain({dots,
            hud.at(kHudVehicleIcon, hud.chain({hud.shifted(x.c_str(), y.c_str()), hud.seatDot({0, 0, kDot, kDot}, seat)}))});
    }
    Node* players = nullptr;
    for (int line = 0; line < kPlayerLines; ++line) {
        const std::string name = "Vehicle/VehiclePlayers/VehiclePlayersText" + std::to_string(line + 1);
        players = hud.chain({players, hud.label({12, 435 + 12.0f * line, 240, 12}, name.c_str())});
    }
    return hud.page("Vehicle",
        hud.chain({hud.when("Vehicle/ShowVehicleIcon", 1),
            hud.picture({10, 300, 180, 132}, "Ammobar_vehicle_panel_64x64.tga", "Panel"),
            hud.followedPicture(kHudVehicleIcon, "Vehicle/VehicleIcon"), dots,
            hud.gauge({20, 390, 160, 16}, "Vehicle/VehicleHitPoints", "Vehicle/VehicleMaxHitPoints",
                "Vehicle_healthbar_full_32x64.tga", "BarBack", "Health"),
            // The rounds left in all the seat's magazines of its gun's full load (none without a gun).
            hud.gauge({20, 410, 160, 16}, "Ammo/PrimaryAmmo", "Ammo/MaxPrimaryAmmo", "Ammobar_full_32x64.tga",
                "BarBack", "Ammo"),
            hud.shownWhen("Vehicle/ShowVehiclePlayers", 1, players)}));
}

NameNode* hudWeaponPage(HudBuilder& hud) {
    // A panel as tall as the items with a row of icons for each number of items: a slot without an item has no
    // name, and a picture without one would show as a white box. With one item there is nothing to choose, and
    // the selector stays closed.
    Node* rows = nullptr;
    for (int count = 2; count <= kWeaponItems; ++count) {
        Node* icons = hud.picture({690, 140, 100, kWeaponRow * float(count) + 20}, "Ammobar_soldier_panel_64x64.tga",
            "Panel");
        for (int item = 1; item <= count; ++item) {
            const std::string icon = "Weapon/Icon/WeaponIcon" + std::to_string(item);
            icons = hud.chain({icons,
                hud.shownWhen("Weapon/WeaponSelect", float(item),
                    hud.picture({696, weaponRowTop(item) - 2, 72, kWeaponRow}, "Ammobar_soldier_panel_64x64.tga",
                        "Highlight")),
                hud.followedPicture({700, weaponRowTop(item), 64, 32}, icon.c_str())});
        }
        rows = hud.chain({rows, hud.shownWhen("Weapon/NumberOfItems", float(count), icons)});
    }
    return hud.page("Weapon",
        hud.chain({hud.when("Weapon/ShowWeaponIcon", 1), hud.when("Weapon/SelectingWeapon", 1), rows}));
}

NameNode* hudMapVotePage(HudBuilder& hud) {
    return hud.page("MapVote",
        hud.chain({hud.when("ScoreboardMapVote/MapVoteActive", 1),
            hud.picture({100, 80, 600, 380}, "Ammobar_vehicle_panel_64x64.tga", "Board"),
            hud.label({110, 88, 560, 16}, "ScoreboardMapVote/MapVoteActiveMsg"),
            hud.pickList(kHudMapVoteList, "ScoreboardMapVote/MapList22", "ScoreboardMapVote/SelectMap", kHudMapVoteRow),
            hud.shownWhen("ScoreboardMapVote/ShowMapScrollbar", 1,
                hud.chain({hud.button({675, 110, 20, 20}, "conp_neutral.tga", "ScoreboardMapVote/ScrollUpMapVote"),
                    hud.button({675, 390, 20, 20}, "conp_neutral.tga", "ScoreboardMapVote/ScrollDownMapVote")})),
            hud.button(kHudVoteMapButton, "hk.tga", "ScoreboardMapVote/VoteMap")}));
}

NameNode* hudVoteMessagePage(HudBuilder& hud) {
    return hud.page("VoteMessage",
        hud.chain({hud.when("Scoreboard/ShowVoteMessageIngame", 1),
            hud.picture({200, 300, 400, 80}, "Ammobar_soldier_panel_64x64.tga", "ToolTipBack"),
            hud.label({210, 305, 380, 70}, "Scoreboard/VoteMessageIngame")}));
}

}  // namespace quor::tal2::tool
