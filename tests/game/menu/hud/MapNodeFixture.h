#pragma once
// The map node over the spawn screen's world: the node is the root menu's map, the HUD manager's spawn menu is
// the real one, the game is a networked client that notes the spawn group asked for, and spawn groups of the
// real manager stand where a test puts them (in map units of a 1000-unit world).
#include "game/menu/hud/MenuMapNode.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "tests/game/menu/hud/SpawnRadioFixture.h"
#include "world/api/WorldPref.h"

#include <cmath>
#include <memory>

namespace quor::vyne::test {

class MapNodeTest : public SpawnRadioTest {
protected:
    // The HUD whose spawn menu is the fixture's.
    class SpawnHud : public tarvos::test::FakeHud {
    public:
        SpawnHud(tarvos::test::CallLog& log, gw::menu::SpawnInterface& spawn) : FakeHud(log), mSpawn(spawn) {}
        gw::ISpawnInterface* getSpawnInterface() override { return &mSpawn; }

    private:
        gw::menu::SpawnInterface& mSpawn;
    };
    class SpawnGame : public tarvos::test::FakeGame {
    public:
        using FakeGame::FakeGame;
        void setSpawnGroup(gw::GWPlayer* player, int group) override {
            log.push_back("game.setSpawnGroup " + (player ? player->getName() : std::string("none")) + " " +
                          std::to_string(group));
        }
    };

    MapNodeTest() {
        tal2::WorldPref::mWorldMapSizeX = tal2::WorldPref::mWorldMapSizeZ = 1000.0f;
        root.mapNode = node.get();
        spawnGame.isServer = false;
        spawnGame.isClient = true;
        node->setLocalPlayerId(static_cast<unsigned int>(pat ? pat->getId() : -1));
    }
    ~MapNodeTest() override { tal2::WorldPref::mWorldMapSizeX = tal2::WorldPref::mWorldMapSizeZ = 4096.0f; }

    // A group of the team at the map point (u in 0..1, v in -1..0).
    gw::GWSpawnGroup* group(int id, int team, float u, float v) {
        spawnPoints->setGroup(static_cast<unsigned int>(id));
        gw::GWSpawnGroup* made = spawnPoints->getSpawnGroup(id);
        made->team = team;
        made->position = tal2::Vec3(u * 1000.0f, 0.0f, -v * 1000.0f);
        // The manager lists only groups with points; a client never looks into them.
        made->spawnPoints.push_back(reinterpret_cast<tal2::world::ISpawnPoint*>(&mPointStandIn));
        return made;
    }
    // The full-screen map (blend 1: the whole map at 512, centre (0.5, 0.5)), spawn menu open.
    void fullScreen() {
        node->setSpawnInterface(true);
        node->setFullscreen(true);
        node->update(100.0f);
    }
    // A press of button 1 at the map offset (du, dv) from the full-screen map's centre.
    bool clickAt(float du, float dv, int button = 1) {
        const float w = node->size().x;
        system.pointerPosition().x = node->position().x + w / 2 - 400.0f + du * w;
        system.pointerPosition().y = node->position().y + w / 2 - 300.0f + dv * w;
        Rectangle rectangle;
        Mode mode{Mode::NORMAL, Mode::NORMAL, false};
        return node->onButtonPress(system, rectangle, mode, button, 0, 0);
    }

    SpawnHud spawnHud{log, spawn};
    tarvos::test::ScopedSlot<gw::IHudManager*> spawnHudSlot{gw::hudManager, &spawnHud};
    // The map reaches the root and the faked HUD.
    gw::menu::HudReach reach{&root, nullptr, nullptr, nullptr, &spawnHud};
    SpawnGame spawnGame{log};
    tarvos::test::ScopedSlot<gw::IGame*> spawnGameSlot{gw::game, &spawnGame};
    std::string profile = "Sam";
    // The HUD frame's calls: "frame.<call> <values>".
    gw::MapNodeLinks links() {
        gw::MapNodeLinks made;
        made.profile = [this] { return profile; };
        made.updateCameraTimer = [this](int s) { log.push_back("frame.updateCameraTimer " + std::to_string(s)); };
        made.updateOutsideTime = [this](int s) { log.push_back("frame.updateOutsideTime " + std::to_string(s)); };
        made.setOutsideText = [this](const std::wstring& text, int s) {
            log.push_back("frame.setOutsideText " + std::string(text.begin(), text.end()) + " " + std::to_string(s));
        };
        made.playSoundOutsideWorld = [this] { log.push_back("frame.playSoundOutsideWorld"); };
        return made;
    }
    std::unique_ptr<gw::MenuMapNode> node = std::make_unique<gw::MenuMapNode>(system, root, reach, links());

private:
    int mPointStandIn = 0;
};

}  // namespace quor::vyne::test
