// The game application's name tags: drawing them over the players (or every vehicle), their fading and the
// aiming test that spots enemies.
#include "core/MathScalar.h"
#include "core/StringHelpers.h"
#include "fx/api/IFont.h"
#include "game/api/GwMenu.h"
#include "game/api/IArmor.h"
#include "game/api/IGWPlayer.h"
#include "game/api/IHudManager.h"
#include "game/menu/Nametags.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "io/file/System.h"
#include "rend/api/TransformUtil.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/game/GameObjectQueries.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quor::gw {

using namespace quor::tal2;
using world::IObject;

namespace {

constexpr float kHalfPi = 1.5707964f;
// Kit numbers as getSelectedKit reports them; tagText compares them to decide who sees health
// figures.
constexpr int kMedicKit = 3;
constexpr int kEngineerKit = 4;

// Channels are wider than a byte so that blending can work on plain numbers; channel narrows them
// when drawing.
struct TagColour {
    unsigned int red, green, blue;
};

// Indexed by team number through teamColour, so the order matters: 0 is black, 1 red and 2 blue.
constexpr TagColour kTeamColours[3] = {{0, 0, 0}, {255, 40, 40}, {16, 48, 255}};
constexpr TagColour kBuddyColour{0, 255, 0};
constexpr TagColour kCarrierPulse{255, 255, 127};
constexpr TagColour kCallPulse{255, 255, 255};

// A double as an unsigned integer by truncation; negative values (and NaN) give 0.
unsigned int toUnsigned(double value) {
    // Written as a negated comparison because NaN fails every comparison and so lands here too.
    if (!(value > 0.0))
        return 0;
    // The bound is tested before the cast, since converting a double outside the target range is
    // undefined in C++.
    return value >= 4294967295.0 ? 4294967295u : static_cast<unsigned int>(value);
}

// A float as a whole number of pixels or percent by truncation, held inside the int range.
int toInt(double value) {
    // NaN is the one value unequal to itself and gives 0; other values caught here give the lowest
    // int, spelled as a subtraction because 2147483648 does not fit an int.
    if (!(value > -2147483648.0))
        return value == value ? -2147483647 - 1 : 0;
    return value >= 2147483647.0 ? 2147483647 : static_cast<int>(value);
}

// The fade over the distance's share of the range.
double fade(float share) { return std::cos(static_cast<double>(clampAngle(kHalfPi * share))); }

// A negative team (none) takes the first colour; a plain modulo would index before the table.
TagColour teamColour(int team) { return kTeamColours[team < 0 ? 0 : team % 3]; }

// With s at 1 the colour stays as it is, with s at 0 it becomes the target. Halfway, team red
// {255, 40, 40} towards the carrier pulse {255, 255, 127} gives {255, 147, 83}.
TagColour pulsed(const TagColour& colour, const TagColour& target, double s) {
    return {toUnsigned(colour.red * s + target.red * (1.0 - s)),
        toUnsigned(colour.green * s + target.green * (1.0 - s)), toUnsigned(colour.blue * s + target.blue * (1.0 - s))};
}

// Saturates, because a bare cast would wrap 256 round to 0.
std::uint8_t channel(unsigned int value) { return static_cast<std::uint8_t>(value > 255 ? 255 : value); }

// Where the object's tag floats: above it by its name-tag offset turned with it and 1.5 along its up axis.
bool projectTag(IObject* object, rend::IRenderView* view, Vec3& screen) {
    const Mat4& m = object->getAbsoluteTransformation();
    Vec3 position = m.at(3);
    if (world::IPlayerControlObject* pco = world::positionAbove(object)) {
        const Vec3 offset = pco->getNameTagOffset();
        if (offset.x != 0.0f || offset.y != 0.0f || offset.z != 0.0f) {
            Vec3 turned;
            // Only the rotation is applied to the offset; the object's translation is already in
            // position.
            m.rotateVec(offset, turned);
            position += turned;
        }
    }
    position += m.at(1) * 1.5f;
    // The result tells whether the tag can be placed on the screen; callers skip the tag on false.
    return rend::TransformUtil::convertWorldPosToScreenPos(position, screen, view);
}

void drawTag(fx::IFont* font, const Vec3& screen, const std::string& text, const TagColour& colour,
    unsigned int alpha) {
    // The caller's font is shared between tags and other text, so its colour is put back after
    // drawing.
    const rend::Color32 previous = font->getColor();
    // Centres the text on the projected point: at x 400 a text 81 wide starts at 359.5, cut to
    // pixel 359.
    const int x = toInt(screen.x - 0.5f * font->getWidth(text));
    const int y = toInt(screen.y);
    font->setColor(rend::Color32(channel(colour.red), channel(colour.green), channel(colour.blue), channel(alpha)));
    font->draw(static_cast<float>(x), static_cast<float>(y), text);
    font->setColor(previous);
}

// The armour's health in percent of the range above the floor; none to tell without an armour or with a
// range of 0 or below.
std::optional<int> healthPercent(world::IArmor* armour, bool aboveCriticalDamage) {
    if (!armour)
        return std::nullopt;
    const float floor = aboveCriticalDamage ? armour->getCriticalDamage() : 0.0f;
    const float range = armour->getMaxHitPoints() - floor;
    if (!(range > 0.0f))
        return std::nullopt;
    // With a floor of 10, a maximum of 100 and 55 hit points this is 100 * 45 / 90, so 50 percent.
    return toInt(100.0f * (armour->getHitPoints() - floor) / range);
}

// The -1 for a missing HUD or spawn interface equals neither kit constant, so tagText then shows
// no health.
int selectedKit() {
    ISpawnInterface* spawn = hudManager ? hudManager->getSpawnInterface() : nullptr;
    return spawn ? spawn->getSelectedKit() : -1;
}

// The bracketed name, with the health a medic or an engineer of the player's team sees: a soldier's own
// health, a vehicle's above its critical damage.
std::string tagText(world::IPlayer& player, IGWPlayer& gamePlayer, IObject* vehicle, IGWPlayer* local, bool teammate) {
    const char* name = player.getName().c_str();
    // Judged by the local player's default vehicle, not by what that player controls now; without
    // a local player no health is shown.
    const bool localSoldier =
        local && world::hasTemplateClass(local->getDefaultVehicle(), world::CID_GWSoldierTemplate);
    const bool onFoot = world::hasTemplateClass(vehicle, world::CID_GWSoldierTemplate);
    const int kit = selectedKit();
    std::optional<int> health;
    if (localSoldier && teammate && onFoot && kit == kMedicKit) {
        health = healthPercent(world::ownArmour(gamePlayer.getDefaultVehicle()), false);
    } else if (localSoldier && teammate && !onFoot && kit == kEngineerKit) {
        // A position without an armour of its own falls back to the armour of the vehicle it
        // belongs to.
        world::IArmor* armour = world::ownArmour(vehicle);
        health = healthPercent(armour ? armour : world::ownArmour(world::getRootParent(vehicle)), true);
    }
    // The percent sign is passed as a character argument, so the format needs no escape; a result
    // reads "[Bob] (50%)".
    return health ? formatString("[%s] (%d%c)", name, *health, '%') : formatString("[%s]", name);
}

}  // namespace

// Gives -1 for no tag, else an alpha from 0 to 255. It is more than a query: it also turns
// collected aim time into visibility, which Update later wears down. A flag carrier returns early
// at full alpha, whatever the distance.
int Nametags::alphaOf(IGWPlayer& player, bool teammate, float d) {
    if (player.getCarriesFlag())
        return 255;
    if (d > mScopeDistance)
        return -1;
    // The aim time needed grows with distance, reaching 0.1 at the scope distance when
    // mInverseScopeDistance is its reciprocal.
    const float threshold = 0.1f * d * mInverseScopeDistance;
    if (player.getNameTagAimTime() > threshold) {
        // Aim time is cut back to the threshold, so it cannot pile up and hold the tag long after
        // the aim has moved away.
        player.setNameTagAimTime(threshold);
        player.setNameTagVisibility(1.0f);
    }
    const float v = player.getNameTagVisibility();
    // At full visibility and half the scope distance the fade is the cosine of 45 degrees, so 255
    // * 0.707 gives 180.
    const unsigned int scoped = toUnsigned(static_cast<double>(v) * 255.0 * fade(d * mInverseScopeDistance));
    if (!teammate)
        return v == 0.0f ? -1 : static_cast<int>(std::min(scoped, 255u));
    // An enemy needs visibility won by aiming, while a teammate inside mNameTagDistance is shown
    // without it.
    if (v == 0.0f && d > mNameTagDistance)
        return -1;
    const unsigned int near = d <= mNameTagDistance ? toUnsigned(255.0 * fade(d * mInverseNameTagDistance)) : 0;
    // The stronger of the two fades wins, so aiming at a near teammate cannot dim the tag.
    const unsigned int alpha = v == 0.0f ? near : std::max(near, scoped);
    return static_cast<int>(std::min(alpha, 255u));
}

void Nametags::draw(world::IPlayer* localPlayer, fx::IFont* font, rend::IRenderView* view) {
    if (font && view) {
        if (mShowAllVehicleNameTags)
            drawAllVehicles(font, view);
        else
            drawPlayers(localPlayer, font, view);
    }
    // Set even when font or view is missing, because Update does its work only after a draw call.
    mDrawnSinceUpdate = true;
}

void Nametags::drawPlayers(world::IPlayer* localPlayer, fx::IFont* font, rend::IRenderView* view) {
    if (!world::playerManager)
        return;
    const Vec3 camera = view->getTransformation().at(3);
    IGWPlayer* local = getGWPlayer(localPlayer);
    // Without a local player the team is -1, so players of teams 0 and up do not count as
    // teammates.
    const int localTeam = local ? local->getTeam() : -1;
    double whole = 0.0;
    // Swings between 0 and 1 once per whole unit of exactTime: a fraction of 0.25 gives about 1,
    // 0.75 about 0. The fraction is taken in double before narrowing to float, so a large clock
    // value does not make the pulse coarse.
    const double s = 0.5 * sin(6.283f * static_cast<float>(std::modf(io::exactTime(), &whole))) + 0.5;
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        IGWPlayer* gamePlayer = getGWPlayer(player);
        IObject* vehicle = player ? player->getVehicle() : nullptr;
        if (player == localPlayer || !gamePlayer || !gamePlayer->getIsAlive() || !vehicle ||
            (vehicle->getFlags() & world::OFIsDisabled))
            continue;
        const float d = (vehicle->getAbsoluteTransformation().at(3) - camera).getMagnitude();
        const bool teammate = gamePlayer->getTeam() == localTeam;
        // Evaluated before the projection, so aim time is turned into visibility even for a player
        // whose tag is off the screen.
        const int alpha = alphaOf(*gamePlayer, teammate, d);
        Vec3 screen;
        if (alpha < 0 || !projectTag(vehicle, view, screen))
            continue;
        // Later choices build on earlier ones: team colour, then buddy green for teammates, then a
        // pulse starting from whichever was picked. Carrying the flag takes precedence over a call
        // for help.
        TagColour colour = teamColour(gamePlayer->getTeam());
        IMenuMapNode* map = gwMenu ? gwMenu->getMapPictureNode() : nullptr;
        if (map && teammate && map->isInBuddyList(player->getId()))
            colour = kBuddyColour;
        if (gamePlayer->getCarriesFlag())
            colour = pulsed(colour, kCarrierPulse, s);
        else if (gamePlayer->getCallForMedic() || gamePlayer->getCallForEngineer())
            colour = pulsed(colour, kCallPulse, s);
        drawTag(font, screen, tagText(*player, *gamePlayer, vehicle, local, teammate), colour,
            static_cast<unsigned int>(alpha));
    }
}

void Nametags::drawAllVehicles(fx::IFont* font, rend::IRenderView* view) {
    if (!world::objectManager)
        return;
    for (const auto& [id, object] : world::objectManager->getPcoMap()) {
        Vec3 screen;
        if (!object || !projectTag(object, view, screen))
            continue;
        auto* pco = static_cast<world::IPlayerControlObject*>(object->queryInterface(world::IID_IPlayerControlObject));
        // An object without the control interface takes the colour of team 0. Alpha is fixed at
        // 255, so distance does not fade these tags.
        drawTag(font, screen, formatString("[%s]", world::templateNameOf(object).c_str()),
            teamColour(pco ? pco->getTeam() : 0), 255);
    }
}

void Nametags::Update(float frameTime) {
    if (!world::playerManager)
        return;
    // Time adds up over frames without a draw, so the next pass decays by the whole span.
    mTimeSinceUpdate += frameTime;
    if (!mDrawnSinceUpdate)
        return;
    world::IPlayer* local = world::playerManager->getLocalHumanPlayer();
    for (world::IPlayer* player : world::playerManager->getPlayers()) {
        IGWPlayer* gamePlayer = player == local ? nullptr : getGWPlayer(player);
        if (!gamePlayer)
            continue;
        // Visibility falls by 2 per unit of time and aim time by a tenth. After 0.05 they lose 0.1
        // and 0.005, so full visibility lasts 0.5 without renewed aim.
        gamePlayer->setNameTagVisibility(std::max(0.0f, gamePlayer->getNameTagVisibility() - 2.0f * mTimeSinceUpdate));
        gamePlayer->setNameTagAimTime(std::max(0.0f, gamePlayer->getNameTagAimTime() - mTimeSinceUpdate / 10.0f));
    }
    // Must run before the reset below, because it credits mTimeSinceUpdate to the players aimed
    // at. Coming after the decay, it leaves them a net gain.
    getPlayerInScoop();
    mDrawnSinceUpdate = false;
    mTimeSinceUpdate = 0.0f;
}

// Casts a ray along the view and adds aim time to whoever it meets first; alphaOf spends that time
// at the next draw.
void Nametags::getPlayerInScoop() {
    world::IPlayer* local = world::playerManager ? world::playerManager->getLocalHumanPlayer() : nullptr;
    IGWPlayer* gamePlayer = getGWPlayer(local);
    rend::IRenderView* view = gamePlayer ? gamePlayer->getRenderView() : nullptr;
    if (!view || !world::objectManager)
        return;
    const Mat4& m = view->getTransformation();
    // Starts one unit along the view axis from the camera; both hit distances below are measured
    // from this point, which makes them comparable.
    const Vec3 start = m.at(3) + m.at(2);
    const Vec3 ray = m.at(2) * mScopeDistance;
    world::ObjectFlagPredicator collides(world::OFHasCollision);
    IObject* hit = nullptr;
    Vec3 point, normal;
    int unused = 0;
    if (!world::objectManager->intersectLine(hit, point, normal, unused, start, ray, &collides) || !hit)
        return;
    const float objectDistance = (point - start).getMagnitude();
    // Terrain is tested through its own collider. Ground nearer than the object hides it and ends
    // the search; without terrain the object hit stands.
    auto* ground = geom::terrainBase ? static_cast<geom::IVectorCollider*>(
                                           geom::terrainBase->queryInterface(geom::IID_IVectorCollider))
                                     : nullptr;
    Vec3 groundNormal, groundPoint;
    float facing = 0.0f, depth = 0.0f, lineDistance = 0.0f;
    if (ground &&
        ground->getDistanceToGeometry(true, Mat4::getIdentity(), start, ray, groundNormal, groundPoint, facing, depth,
            lineDistance, nullptr) &&
        (groundPoint - start).getMagnitude() < objectDistance)
        return;
    // The ray may strike a child part, while the soldier and vehicle tests below concern the whole
    // object.
    IObject* root = world::getRootParent(hit);
    const auto aimedAt = [this](world::IPlayer* player) {
        // The cap of 1 lies well above the largest threshold alphaOf asks for in range.
        if (IGWPlayer* aimed = getGWPlayer(player))
            aimed->setNameTagAimTime(std::min(1.0f, aimed->getNameTagAimTime() + mTimeSinceUpdate));
    };
    world::IPlayerControlObject* pco = world::asPosition(root);
    if (!pco)
        return;
    if (world::hasTemplateClass(root, world::CID_GWSoldierTemplate)) {
        aimedAt(pco->getOccupingPlayer());
    } else if (world::hasTemplateClass(root, world::CID_PlayerControlObjectTemplate)) {
        // Aiming at any part of a vehicle credits the occupants of its listed positions, not just
        // the one nearest the ray.
        for (const auto& [id, position] : pco->getPcos())
            if (position && position->isOccupied())
                aimedAt(position->getOccupingPlayer());
    }
}

}  // namespace quor::gw
