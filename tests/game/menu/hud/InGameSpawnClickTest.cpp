// The demo's spawn screen over the root's real map node, spliced behind "MapPath" as the root splices it: the
// full map takes every press inside its square, so the screen's kits and its done button must get theirs, and the
// kit clicked last is the player's.
#include "game/menu/hud/MenuMapNode.h"
#include "tests/game/menu/hud/InGameMenuFixture.h"
#include "tests/support/menu/MenuDriver.h"
#include "tools/demo/DemoHudBuilder.h"

namespace quor::vyne::test {
namespace {

class InGameSpawnClick : public in_game::InGameMenu {
protected:
    // The map node in the tree, as the root's first in-game paint puts it.
    void spliceMap() {
        auto* map = new gw::MenuMapNode(pixels->system(), root, published->reach, gw::MapNodeLinks());
        Node* path = classCast<Node>(pixels->system().findNamedObject("MapPath"));
        ASSERT_NE(path, nullptr);
        map->setNextNode(0, path->nextNode(0));
        path->setNextNode(0, map);
        root.mapNode = map;
        mMap = map;
    }
    // Where a point of the pages' 800 x 600 space lies for the pointer, by the quad the done button painted.
    std::array<float, 2> pointer(const std::vector<PaintedQuad>& quads, float x, float y) {
        const tal2::tool::HudRect& r = tal2::tool::kHudSpawnDone;
        for (const PaintedQuad& q : quads)
            if (q.picture && q.handle && std::string(pixels->system().pictureName(q.handle)) == "flag_ger.tga") {
                const float scale = (q.data.vertices[2].x - q.data.vertices[0].x) / r.width;
                return {q.data.vertices[0].x + (x - r.x) * scale, q.data.vertices[0].y + (y - r.y) * scale};
            }
        ADD_FAILURE() << "no done button painted";
        return {0.0f, 0.0f};
    }

    gw::MenuMapNode* mMap = nullptr;
};

TEST_F(InGameSpawnClick, TheKitsAndTheDoneButtonTakeTheirClicksOverTheFullMap) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(pat && kim);
    ASSERT_TRUE(load());
    spliceMap();
    run(in_game::kHudStep);
    pat->setIsAlive(false);
    pat->setRespawnTime(10.0f);
    run(5.5f);
    gw::menu::SpawnInterface& spawn = *published->hud->getSpawnInterface();
    ASSERT_TRUE(spawn.isSpawnMenuShown());
    run(1.0f);
    ASSERT_GT(mMap->getFullscreenBlend(), 0.99f) << "the spawn screen shows the full map";
    const std::vector<PaintedQuad> quads = pixels->frame(in_game::kHudStep);

    MenuDriver drive(pixels->system());
    drive.update(1.1f);
    for (int kit : {3, 1, 3}) {
        SCOPED_TRACE("kit " + std::to_string(kit));
        const tal2::tool::HudRect r = tal2::tool::hudSpawnKit(kit);
        const auto at = pointer(quads, r.x + r.width / 2, r.y + r.height / 2);
        drive.click(at[0], at[1]);
        drive.update(in_game::kHudStep);
        EXPECT_EQ(spawn.SelectedKit, kit);
    }
    const tal2::tool::HudRect& done = tal2::tool::kHudSpawnDone;
    const auto at = pointer(quads, done.x + done.width / 2, done.y + done.height / 2);
    drive.click(at[0], at[1]);
    drive.update(in_game::kHudStep);
    EXPECT_FALSE(spawn.isSpawnMenuShown()) << "done closes the spawn screen and respawns";
    EXPECT_EQ(spawn.SelectedKit, 3) << "the press on done, outside the map, keeps the kit clicked last";
    EXPECT_EQ(pat->getKit(), 3) << "the player comes in with it";
}

}  // namespace
}  // namespace quor::vyne::test
