// The terrain editor's frame painting with a 32 x 32 brush on a 256 x 256 height map (the demo level's size),
// against what that frame must do anyway, called directly: the height map's addArea and placing the brush's
// 1,024 markers. At most 1.2.
//   bench_terrain_editor_paint --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include "geom/heightmap/HeightMap.h"
#include "io/console/InputHandler.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/RunningEngine.h"
#include "tools/content/CollisionWriter.h"
#include "tools/editors/TerrainEditor.h"
#include "world/api/WorldPref.h"

#include <benchmark/benchmark.h>

using namespace quor::tal2;

namespace {

// The ground the brush edits: a real height map, which the terrain answers as its editing interface.
class MapTerrain : public tarvos::test::FakeTerrain {
public:
    // No reference is added for the height map, so the pointer handed out lasts only as long as
    // this terrain holds the map.
    IBase* queryInterface(unsigned int iid) override {
        if (iid == geom::IID_IHeightMapDeformable)
            return static_cast<geom::IHeightMapDeformable*>(map.get());
        return FakeTerrain::queryInterface(iid);
    }
    SmartPtr<geom::HeightMap> map{new geom::HeightMap()};
};

// The constructor can give up halfway, so a user must check ready before calling frame() or
// direct().
struct PaintWorld {
    PaintWorld() {
        engine.run("ObjectTemplate.create SimpleObject terrainMarker");
        const std::string brushBytes = tool::heightFile16(tool::heightSamples(32, [](int, int) { return 200; }));
        engine.disk().add("level/brush8.raw", brushBytes);
        // The slope peaks at 20000 + 30 * 255 + 20 * 255 = 32750, which still fits a 16-bit
        // sample.
        engine.disk().add("bench/map.raw",
            tool::heightFile16(tool::heightSamples(256, [](int x, int z) { return 20000 + 30 * x + 20 * z; })));
        engine.disk().add("bench/brush.raw", brushBytes);
        const std::optional<io::GamePath> mapName = io::GamePath::confine("bench/map");
        const std::optional<io::GamePath> brushName = io::GamePath::confine("bench/brush");
        // The tests run left to right, so neither optional is dereferenced while empty.
        if (!mapName || !terrain->map->load(*mapName) || !brushName || !brush->load(*brushName))
            return;
        devices->devices[io::IDFMouse] = mouse.get();
        // The button is set once and stays held, so every later frame sees it down.
        mouse->buttons = 1;
        WorldPref::mWorldMapSizeX = 256.0f;
        editor.enable();
        frame();
        Mat4 camera = Mat4::getIdentity();
        camera.at(3) = Vec3(100, 50, -50);
        editor.setCamera(camera);
        // One space is queued by hand: with head 0 and tail 1, exactly one key is waiting when
        // updateState runs.
        io::InputHandler::mHead = io::InputHandler::mTail = 0;
        io::InputHandler::mConsoleBuffer[0] = ' ';
        io::InputHandler::mTail = io::InputHandler::mNumConsoleKeys = 1;
        editor.updateState(0);
        marker.at(3) = Vec3(100.5f, 0, 100.5f);
        editor.setMarker(marker);
        // 1,024 is 32 x 32, one marker for each sample of the brush. A setup that ended in another
        // state, or with fewer markers, would time something else.
        ready = editor.getState() == 1 && editor.markerObjects().size() == 1024u;
    }
    // The devices are polled first, so the editor works on this frame's input.
    void frame() {
        devices->update(0.0f);
        editor.update(playerInput, gameInput, 0.016f);
    }
    // The 100.5, 100.5 here repeats the marker's position from the constructor, and 32 the brush's
    // side; change them together, or the two benchmarks work on different ground.
    void direct() {
        static_cast<geom::IHeightMapDeformable*>(terrain->map.get())->addArea(100.5f, 100.5f, brush.get(), 1.0f / 256);
        editor.positionMarkerObjects(marker, 32);
    }

    // The order of the members matters: each slot follows the object whose raw pointer it takes,
    // and the editor comes after them all. Destruction runs backwards, so the editor goes while
    // the devices and the terrain still exist.
    tarvos::test::RunningEngine engine;
    SmartPtr<MapTerrain> terrain{new MapTerrain()};
    tarvos::test::ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, terrain.get()};
    SmartPtr<geom::HeightMap> brush{new geom::HeightMap()};
    SmartPtr<tarvos::test::FakeInputDeviceManager> devices{new tarvos::test::FakeInputDeviceManager()};
    tarvos::test::ScopedSlot<io::IInputDeviceManager*> devicesSlot{io::inputDeviceManager, devices.get()};
    SmartPtr<tarvos::test::FakeAxisDevice> mouse{new tarvos::test::FakeAxisDevice()};
    io::GameInput gameInput;
    io::PlayerInput playerInput;
    Mat4 marker = Mat4::getIdentity();
    tool::TerrainEditor editor;
    bool ready = false;
};

// The editor's frame, or the work it does called directly.
void paint(benchmark::State& state, bool wholeFrame) {
    PaintWorld world;
    if (!world.ready) {
        state.SkipWithError("no brush, map or markers");
        return;
    }
    // The map is not reloaded between iterations, so each one works on the heights the last one
    // left.
    for (auto _ : state)
        wholeFrame ? world.frame() : world.direct();
    benchmark::DoNotOptimize(world.terrain->map->getHeight(110, 110));
}

void BM_EditorPaintFrame(benchmark::State& state) { paint(state, true); }
BENCHMARK(BM_EditorPaintFrame)->Unit(benchmark::kMicrosecond);

void BM_AddAreaAndMarkersDirectly(benchmark::State& state) { paint(state, false); }
BENCHMARK(BM_AddAreaAndMarkersDirectly)->Unit(benchmark::kMicrosecond);

}  // namespace
