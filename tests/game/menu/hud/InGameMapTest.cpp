// The real map node in the demo's in-game menu, behind its "MapPath" as the root puts it: the HUD's update places
// and eases it and the menu paints it with the demo's map pictures; the minimap's frame, the local player's soldier
// and ring reach the pipe.
#include "game/menu/hud/MenuMapNode.h"
#include "menu/PathNode.h"
#include "tests/game/menu/hud/InGameMenuFixture.h"

namespace quor::vyne::test {
namespace {

using namespace in_game;

class InGameMap : public InGameMenu {
protected:
    ~InGameMap() override {
        // Taken out of the tree again: the node is the test's.
        if (mapPath && map)
            mapPath->setNextNode(0, map->nextNode(0));
    }
    bool linkMap() {
        mapPath = classCast<Node>(pixels->system().findNamedObject("MapPath"));
        if (!mapPath)
            return false;
        map.emplace(pixels->system(), root, published->reach, gw::MapNodeLinks{});
        map->setNextNode(0, mapPath->nextNode(0));
        mapPath->setNextNode(0, &*map);
        root.mapNode = &*map;
        return true;
    }
    std::vector<std::string> paintedNames() {
        std::vector<std::string> names;
        for (const PaintedQuad& quad : pixels->system().painted)
            if (const char* name = quad.picture ? pixels->system().pictureName(quad.handle) : nullptr)
                names.emplace_back(name);
        return names;
    }

    Node* mapPath = nullptr;
    std::optional<gw::MenuMapNode> map;
};

TEST_F(InGameMap, TheHudPlacesTheMapAndTheMenuPaintsItWithTheDemosPictures) {
    ASSERT_TRUE(pixels->started()) << "no headless renderer";
    ASSERT_TRUE(load());
    ASSERT_TRUE(linkMap());
    run(1.0f);
    EXPECT_EQ(map->position().x, 620.0f);
    EXPECT_EQ(map->size().x, 175.0f);
    const std::vector<std::string> names = paintedNames();
    for (const char* picture : {"Minimap/Icon_mapbar_small.tga", "Minimap/minimap_icon_soldier_16x16.tga",
             "Minimap/minimap_icon_ring_32x32.tga"})
        EXPECT_NE(std::find(names.begin(), names.end(), picture), names.end()) << picture;
}

}  // namespace
}  // namespace quor::vyne::test
