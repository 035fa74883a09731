// The spawn screen's kit pictures: for each of the five kits and both sides a 16 x 16 Targa picture of the kit's
// sign (the scout's field glasses, the rifleman's rifle, the anti-tank tube, the medic's cross, the engineer's
// wrench) in white on the side's colour, in three states: as it lies ("Kits/Icon_<kit>_<side>.tga"), pointed at
// (a lighter ground, "_over") and chosen (a yellow frame, "_selected", the name the root pre-loads). And the
// vehicle HUD's icons of the demo's vehicles, their outlines seen from above, nose right, in sand on nothing
// ("Vehicle/Icon_demo_<vehicle>.tga"); and the weapon selector's icons of the kits' weapons, muzzle right, in the
// same sand ("Weapon/Icon_demo_<weapon>.tga").
#include "tools/demo/DemoHud.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::tool {

namespace {

constexpr int kEdge = 16;

struct Rgb {
    std::uint8_t red, green, blue;
};

using Sign = bool (*)(float x, float y);

struct KitSign {
    const char* kit;
    Sign sign;
};

bool circle(float x, float y, float cx, float r) { return std::hypot(x - cx, y) < r; }

// x and y from -1 to 1 over the picture, y down.
constexpr KitSign kSigns[] = {
    {"scout", [](float x, float y) { return y > -0.4f && y < 0.4f && (circle(x, y, -0.4f, 0.35f) || circle(x, y, 0.4f, 0.35f)); }},
    {"assault", [](float x, float y) { return (std::fabs(y) < 0.12f && x > -0.8f && x < 0.8f) || (x > -0.8f && x < -0.45f && y >= 0 && y < 0.45f); }},
    {"antitank", [](float x, float y) { return std::fabs(y + x * 0.3f) < 0.25f && std::fabs(x) < 0.75f; }},
    {"medic", [](float x, float y) { return (std::fabs(x) < 0.2f && std::fabs(y) < 0.65f) || (std::fabs(y) < 0.2f && std::fabs(x) < 0.65f); }},
    {"engineer", [](float x, float y) { return (std::fabs(x) < 0.15f && y > -0.3f && y < 0.75f) || (y > -0.65f && y < -0.3f && std::fabs(x) < 0.5f && std::fabs(x) > 0.15f); }},
};

struct Side {
    const char* name;
    Rgb ground;
};
constexpr Side kSides[] = {{"axis", {0x58, 0x64, 0x50}}, {"allies", {0x28, 0x50, 0x94}}};

enum class State { Lying, Pointed, Chosen };

std::string kitTga(Sign sign, Rgb ground, State state) {
    if (state == State::Pointed)
        ground = {std::uint8_t(ground.red + 0x40), std::uint8_t(ground.green + 0x40), std::uint8_t(ground.blue + 0x40)};
    return demoDrawnTga([&](float x, float y, int row, int column) {
        const bool rim = row == 0 || column == 0 || row == kEdge - 1 || column == kEdge - 1;
        Rgb colour = ground;
        if (state == State::Chosen && rim)
            colour = {0xF8, 0xD8, 0x28};
        else if (sign(x, y))
            colour = {0xF4, 0xF0, 0xEC};
        return DemoTexel{colour.red, colour.green, colour.blue, 0xFF};
    });
}

// The vehicles' outlines from above, nose up (y down).
constexpr KitSign kVehicles[] = {
    {"jeep", [](float x, float y) { return std::fabs(x) < 0.45f && std::fabs(y) < 0.85f; }},
    {"tank", [](float x, float y) {
         return (std::fabs(x) < 0.6f && std::fabs(y) < 0.8f) || (std::fabs(x) < 0.1f && y > -1.0f && y < 0.0f);
     }},
    {"boat", [](float x, float y) { return y > -0.9f && y < 0.8f && std::fabs(x) < 0.4f * std::min(1.0f, (y + 1.0f) * 1.2f); }},
    {"plane", [](float x, float y) {
         return (std::fabs(x) < 0.15f && std::fabs(y) < 0.9f) || (std::fabs(y + 0.2f) < 0.15f && std::fabs(x) < 0.9f) ||
                (std::fabs(y - 0.7f) < 0.1f && std::fabs(x) < 0.4f);
     }},
};

// The kits' weapons side on, muzzle or blade right (y down).
constexpr KitSign kWeapons[] = {
    {"rifle", [](float x, float y) {
         return (std::fabs(y) < 0.1f && std::fabs(x) < 0.9f) || (x < -0.4f && x > -0.9f && y > 0.0f && y < 0.3f);
     }},
    {"pistol", [](float x, float y) {
         return (std::fabs(y + 0.2f) < 0.12f && x > -0.4f && x < 0.6f) ||
                (x > -0.4f && x < -0.1f && y > -0.2f && y < 0.5f);
     }},
    {"knife", [](float x, float y) {
         return (x > -0.1f && x < 0.9f && std::fabs(y) < 0.15f * (0.9f - x)) ||
                (x > -0.7f && x <= -0.1f && std::fabs(y) < 0.12f);
     }},
    {"grenade", [](float x, float y) {
         return circle(x, y - 0.15f, 0, 0.5f) || (std::fabs(x) < 0.12f && y > -0.6f && y < -0.3f);
     }},
    {"medpack", [](float x, float y) {
         return (std::fabs(x) < 0.2f && std::fabs(y) < 0.6f) || (std::fabs(y) < 0.2f && std::fabs(x) < 0.6f);
     }},
};

// Each shape's outline in sand on nothing, named "<folder>/Icon_demo_<name>.tga"; turned nose right when asked
// (the vehicles are drawn nose up).
template <std::size_t N>
std::vector<DemoMapPictureFile> sandIcons(const KitSign (&shapes)[N], const char* folder, bool turnRight) {
    std::vector<DemoMapPictureFile> files;
    for (const KitSign& shape : shapes) {
        const Sign sign = shape.sign;
        files.push_back({std::string(folder) + "/Icon_demo_" + shape.kit + ".tga",
            demoDrawnTga([&](float x, float y, int, int) {
                const bool inside = turnRight ? sign(y, -x) : sign(x, y);
                return DemoTexel{0xC8, 0xB4, 0x78, std::uint8_t(inside ? 0xFF : 0x00)};
            })});
    }
    return files;
}

}  // namespace

std::vector<DemoMapPictureFile> demoWeaponIconFiles() { return sandIcons(kWeapons, "Weapon", false); }

// Nose right, as the HUD's icon box is wide.
std::vector<DemoMapPictureFile> demoVehicleIconFiles() { return sandIcons(kVehicles, "Vehicle", true); }

std::vector<DemoMapPictureFile> demoKitPictureFiles() {
    std::vector<DemoMapPictureFile> files;
    for (const KitSign& kit : kSigns)
        for (const Side& side : kSides) {
            const std::string stem = std::string("Kits/Icon_") + kit.kit + "_" + side.name;
            files.push_back({stem + ".tga", kitTga(kit.sign, side.ground, State::Lying)});
            files.push_back({stem + "_over.tga", kitTga(kit.sign, side.ground, State::Pointed)});
            files.push_back({stem + "_selected.tga", kitTga(kit.sign, side.ground, State::Chosen)});
        }
    return files;
}

}  // namespace quor::tal2::tool
