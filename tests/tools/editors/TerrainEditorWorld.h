#pragma once
// The terrain editor's world: the modifier tests' running engine with a "terrainMarker" template, a fake mouse,
// a terrain whose ground rises with x and z and which logs the brush's edits, a road map that logs what is marked
// in it, a 256-unit world and "level/brush8", a 4 x 4 brush whose first sample is 0.
#include "io/console/InputHandler.h"
#include "tests/fakes/FakeHeightMap.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/tools/editors/ModifierWorld.h"
#include "tools/content/CollisionWriter.h"
#include "tools/editors/TerrainEditor.h"
#include "world/api/WorldPref.h"

#include <string>
#include <vector>

namespace quor::tal2::tool {

inline std::vector<std::string>& roadMapLog() {
    static std::vector<std::string> log;
    return log;
}

class TerrainEditorWorld : public ModifierWorld {
protected:
    TerrainEditorWorld() {
        engine.run("ObjectTemplate.create SimpleObject terrainMarker");
        engine.run("ObjectTemplate.geometry mesh");
        devices->devices[io::IDFMouse] = mouse.get();
        terrain->height = [](float x, float z) { return 0.5f * x + 0.25f * z; };
        WorldPref::mWorldMapSizeX = 256.0f;
        roadMapLog().clear();
        brush("level/brush8", 4, [](int x, int z) { return x + z == 0 ? 0 : 1; });
        emptyRing();
    }
    ~TerrainEditorWorld() override {
        WorldPref::mWorldMapSizeX = worldSize;
        emptyRing();
    }

    void brush(const std::string& name, int side, const std::function<int(int, int)>& height) {
        engine.disk().add(name + ".raw", heightFile16(heightSamples(side, height)));
    }
    static void emptyRing() { io::InputHandler::mHead = io::InputHandler::mTail = io::InputHandler::mNumConsoleKeys = 0; }
    // Each key typed and taken in a frame of its own.
    void type(const std::string& keys) {
        for (char c : keys) {
            io::InputHandler::mConsoleBuffer[io::InputHandler::mTail] = c;
            io::InputHandler::mTail = (io::InputHandler::mTail + 1) % 256;
            ++io::InputHandler::mNumConsoleKeys;
            editor.updateState(0);
        }
    }
    void frame(float seconds = 0.1f) {
        devices->update(0.0f);
        editor.update(playerInput, gameInput, seconds);
    }
    // A player input mapped and given its value.
    void input(io::PlayerInputMap id, float value) {
        playerInput.setInputIsMapped(id, true);
        playerInput.setInput(id, value);
    }
    // On, the first frame run, the camera at the point looking along +z, and in the edit state with the marker at
    // the point given.
    void editAt(const Vec3& marker) {
        editor.enable();
        frame();
        Mat4 camera = Mat4::getIdentity();
        camera.at(3) = Vec3(marker.x, marker.y + 50, marker.z - 150);
        editor.setCamera(camera);
        type(" ");
        Mat4 placed = Mat4::getIdentity();
        placed.at(3) = marker;
        editor.setMarker(placed);
    }
    std::vector<std::string>& edits() { return terrain->edits->calls; }

    float worldSize = WorldPref::mWorldMapSizeX;
    SmartPtr<tarvos::test::FakeEditableTerrain> terrain{new tarvos::test::FakeEditableTerrain()};
    tarvos::test::ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, terrain.get()};
    SmartPtr<tarvos::test::FakeInputDeviceManager> devices{new tarvos::test::FakeInputDeviceManager()};
    tarvos::test::ScopedSlot<io::IInputDeviceManager*> devicesSlot{io::inputDeviceManager, devices.get()};
    SmartPtr<tarvos::test::FakeAxisDevice> mouse{new tarvos::test::FakeAxisDevice()};
    using MakeRoadMap = decltype(createRoadCellMap);
    tarvos::test::ScopedSlot<MakeRoadMap> roadMapSlot{createRoadCellMap,
        [](const std::string& name, int, int, int blockShift, int xBits, int zBits) -> std::unique_ptr<IRoadCellMap> {
            roadMapLog().push_back("make " + name + " " + std::to_string(blockShift) + " " + std::to_string(xBits) +
                                   " " + std::to_string(zBits));
            return std::make_unique<tarvos::test::FakeRoadCellMap>(roadMapLog());
        }};
    using SizeGrid = decltype(setPathGridSizeInBits);
    tarvos::test::ScopedSlot<SizeGrid> gridSlot{setPathGridSizeInBits, [](int xBits, int zBits) {
        roadMapLog().push_back("grid " + std::to_string(xBits) + " " + std::to_string(zBits));
    }};
    io::GameInput gameInput;
    io::PlayerInput playerInput;
    TerrainEditor editor;
};

}  // namespace quor::tal2::tool
