/*
 * Paints the HUD map: onPaint builds a PaintFrame, paints the map picture, lets the collect
 * methods fill mLayers and then paints the layers from the lowest up, so later ones cover earlier
 * ones. World positions become map units, in which one copy of the map picture is 1 wide and 1
 * high, and are kept relative to the view centre until paintObject turns them into screen
 * coordinates. Spawn points skip the layers and are painted over them.
 */
#include "game/api/IArmor.h"
#include "game/api/IGWSpawnPointManager.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/MenuMapNode.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/rules/GWPlayer.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/System.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPlayer.h"

#include <cmath>

namespace quor::gw {

namespace {

constexpr float kMapGrey = 0.574219f;

}  // namespace

// The world-to-map conversion is fetched once here, so all positions in a frame go through the
// same one. onPaint fills in the player and HUD pointers afterwards.
MenuMapNode::PaintFrame::PaintFrame(vyne::System& s, vyne::Rectangle& r, vyne::EffectPipe& p, MapView v)
    : system(s), rectangle(r), pipe(p), view(v), viewTurn{v.cosRotation, v.sinRotation},
      toMap(WorldToMap::current()) {}

vyne::Color MenuMapNode::teamColour(int team, bool buddy) const {
    // A team outside 1 and 2 keeps the grey the caller gave; it never indexes the colours.
    if (team != 1 && team != 2)
        return {kMapGrey, kMapGrey, kMapGrey, 1};
    // Must follow the range test above, since mBuddyColour is indexed by team - 1.
    if (buddy)
        return mBuddyColour[team - 1];
    return team == 1 ? mTeam1Colour : mTeam2Colour;
}

// Only x and z matter; height has no place on the map. An object at u 0.7 with the view centred on
// 0.5 gets the offset 0.2.
MapPoint MenuMapNode::mapOffset(const PaintFrame& frame, const tal2::Mat4& transformation) {
    const tal2::Vec3& at = transformation.at(3);
    const MapPoint p = frame.toMap(at.x, at.z);
    return {p.u - frame.view.centreU, p.v - frame.view.centreV};
}

MapPoint MenuMapNode::mapOffset(const PaintFrame& frame, tal2::world::IObject& object) {
    return mapOffset(frame, object.getAbsoluteTransformation());
}

// Row 2 is the object's forward axis. Its x and z parts are combined with the view's own turn, so
// icons point the right way on a rotated map.
MapTurn MenuMapNode::headingTurn(const PaintFrame& frame, const tal2::Mat4& transformation) {
    const tal2::Vec3& f = transformation.at(2);
    return MapTurn::heading(frame.viewTurn, f.x, f.z);
}

void MenuMapNode::paintObject(const PaintFrame& frame, float du, float dv, const MapTurn& turn, float width,
    float height, int picture, const vyne::Color& colour) const {
    // Picture 0 means none, so an icon whose picture was not loaded or chosen is dropped here.
    if (!picture)
        return;
    // The copy of the map nearest the view centre.
    du -= std::floor(du + 0.5f);
    // Brings the offset into -0.5 up to but not including 0.5. For 0.8, floor(1.3) is 1 and the
    // result is -0.2: the icon appears just across the near edge instead of far away.
    dv -= std::floor(dv + 0.5f);
    float x = 0.0f, y = 0.0f;
    frame.view.toScreen(du, dv, x, y);
    // The corners top-left, top-right, bottom-right, bottom-left, turned about the centre.
    const float w = width / 2, h = height / 2;
    const float corners[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    vyne::PaintData data;
    // An icon at the border may reach outside the widget, and this cuts it off there.
    data.clipRect = &frame.rectangle;
    for (int k = 0; k < 4; ++k) {
        const float dx = corners[k][0], dy = corners[k][1];
        // Rotates the corner about the icon's centre. With c = 0 and s = 1 the corner (-8, -8)
        // moves to (-8, 8), a quarter turn; c = 1 and s = 0 leaves it in place.
        data.vertices[k].set(x + turn.c * dx + turn.s * dy, y - turn.s * dx + turn.c * dy, 0.0f, colour);
    }
    frame.pipe.picturePaint(frame.system, picture, data);
}

// Paints the map and its eight neighbours so that a view near an edge has no empty border. With
// the centre at u 0.95, the copy at i = 1 starts only 0.05 to the right of it.
void MenuMapNode::paintMapPicture(const PaintFrame& frame) const {
    static const int kTiles[9][2] = {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    if (!mPictures.map)
        return;
    // mAlpha affects the picture only in full screen; the small map follows mAlphaModifier alone.
    const float opacity = (mFullscreen ? 0.8f * mAlpha : 1.0f) * mAlphaModifier;
    const vyne::Color white{1, 1, 1, opacity};
    const float cu = frame.view.centreU, cv = frame.view.centreV;
    for (const auto& tile : kTiles) {
        const float i = static_cast<float>(tile[0]), j = static_cast<float>(tile[1]);
        const float corners[4][2] = {{i - cu, j - cv}, {i + 1 - cu, j - cv}, {i + 1 - cu, j + 1 - cv}, {i - cu, j + 1 - cv}};
        // The zero-sized quad supplies the other paint settings; its corner positions are replaced
        // in the loop below.
        vyne::PaintData data = vyne::GlyphQuad::quad(0, 0, 0, 0, frame.rectangle.depth, white, &frame.rectangle);
        for (int k = 0; k < 4; ++k) {
            float x = 0.0f, y = 0.0f;
            frame.view.toScreen(corners[k][0], corners[k][1], x, y);
            data.vertices[k].set(x, y, frame.rectangle.depth, white);
        }
        frame.pipe.picturePaint(frame.system, mPictures.map, data);
    }
}

void MenuMapNode::onPaint(vyne::System& system, vyne::Mode&, vyne::Rectangle& rectangle, vyne::Rectangle*,
    vyne::EffectPipe& pipe) {
    GWPlayer* local = asGWPlayer(mMenu.getLocalPlayer());
    if (!local)
        return;
    PaintFrame frame(system, rectangle, pipe, paintView(rectangle));
    frame.local = local;
    frame.toolTips = toolTipsOn();
    frame.vehicle = local->getVehicle();
    frame.seat = frame.vehicle ? static_cast<tal2::world::IPlayerControlObject*>(
                                     frame.vehicle->queryInterface(tal2::world::IID_IPlayerControlObject))
                               : nullptr;
    // Any of these HUD parts can be missing. They stay null then, and the code using them has to
    // test for that.
    frame.hud = mReach.hud ? dynamic_cast<menu::HudManager*>(mReach.hud) : nullptr;
    frame.score = frame.hud ? frame.hud->getScore() : nullptr;
    frame.tips = frame.hud ? frame.hud->getToolTipManager() : nullptr;
    frame.spawn = mReach.hud ? dynamic_cast<menu::SpawnInterface*>(mReach.hud->getSpawnInterface()) : nullptr;
    if (frame.spawn)
        frame.kit = frame.spawn->GameKit;
    paintMapPicture(frame);
    // The layers are members and would otherwise still hold the last paint's icons.
    mLayers.clear();
    collectPlayers(frame);
    showCallIcons(frame);
    collectVehicles(frame);
    // The three collectors read the object manager without testing it, so the check has to be made
    // here.
    if (tal2::world::objectManager) {
        collectFlags(frame);
        collectControlPoints(frame);
        collectMines(frame);
    }
    collectObjectives(frame);
    // Comes after collectControlPoints because it reads areaSum, nearControlPoint and the nearness
    // slots.
    ticketBlinks(frame);
    if (tal2::world::objectManager)
        collectDepots(frame);
    IconData ring = prepareRing(frame);
    // Without a vehicle the map picture is painted and the HUD hints are up to date, but the
    // gathered icons and the spawn points are not painted.
    if (!frame.vehicle)
        return;
    collectCameras(frame);
    collectSonar(frame);
    finishRing(frame, ring);
    for (int layer = 0; layer < MapIconLayers::kLayers; ++layer)
        for (const IconData& icon : mLayers.layer(layer))
            paintObject(frame, icon.u, icon.v, icon.turn, icon.size, icon.size, icon.picture, icon.colour);
    spawnBlinks(frame);
    paintSpawnPoints(frame);
    setTicketBlinks(frame);
    // The frame bar belongs to the small map and disappears once the blend towards full screen
    // reaches 0.1.
    if (mFullscreenBlend < 0.1f) {
        vyne::PaintData bar = vyne::GlyphQuad::quad(rectangle.position.x, rectangle.position.y,
            rectangle.position.x + rectangle.size.x, rectangle.position.y + rectangle.size.y, rectangle.depth,
            vyne::Color(1, 1, 1, 1), &rectangle);
        if (mPictures.mapBar)
            pipe.picturePaint(system, mPictures.mapBar, bar);
    }
}

void MenuMapNode::paintSpawnPoints(const PaintFrame& frame) {
    IGWSpawnPointManager* manager = getGWSpawnPointManager();
    GWPlayer* player = localPlayer();
    if (!mSpawnInterface || !manager || !player)
        return;
    menu::SpawnInterface* spawn = frame.spawn;
    // getGroupPtr answers for the manager's current group, so the loop has to switch it for each
    // id. The old group is kept and put back at the end; leaving the loop early by a return would
    // lose it.
    const unsigned int before = manager->getGroup();
    const std::vector<int> groups = manager->getGroupsForTeam(player->getTeam());
    const vyne::Color white{1, 1, 1, mAlpha};
    for (int id : groups) {
        manager->setGroup(static_cast<unsigned int>(id));
        GWSpawnGroup* group = manager->getGroupPtr();
        if (!group || !group->getActive(false))
            continue;
        const tal2::Vec3& at = group->getPos();
        const MapPoint p = frame.toMap(at.x, at.z);
        float u = p.u - frame.view.centreU, v = p.v - frame.view.centreV;
        getIconPos(&u, &v, frame.view.centreU, frame.view.centreV);
        paintObject(frame, u, v, MapTurn{}, 16.0f, 16.0f, mPictures.spawnPoint, white);
        // Painted second at the same place, so the mark for the chosen group lies on top of the
        // ordinary one.
        if (spawn && id == spawn->m_chosenSpawnGroup)
            paintObject(frame, u, v, MapTurn{}, 16.0f, 16.0f, mPictures.chosenSpawnPoint, white);
    }
    manager->setGroup(before);
}

}  // namespace quor::gw
