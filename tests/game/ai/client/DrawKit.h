#pragma once
// What the AI's debug drawing draws with in a test: the recording renderer over the recording device under
// the render-state stack, line and circle drawers that log what they draw, a terrain (flat at 0, dry) and the
// main render view, all in their slots; the AI's drawing kit is made afresh and freed at the end.
#include "game/ai/render/AIRenderUtil.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/game/view/ObjectWorld.h"
#include "tests/support/ScopedSlot.h"
#include "world/template/CameraTemplate.h"

#include <string>
#include <vector>

namespace tarvos::test {

struct DrawKit {
    DrawKit() {
        renderer->videoMode.width = 800;
        renderer->videoMode.height = 600;
        quor::gw::ai::AIRenderUtil::init();
    }
    ~DrawKit() { quor::gw::ai::AIRenderUtil::shutdown(); }

    // The renderer's calls that start with the prefix.
    std::vector<std::string> calls(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& call : renderer->calls)
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        return found;
    }
    // The drawers' lines that start with the prefix ("circle", "line").
    std::vector<std::string> drawn(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : drawers.log)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }
    // The ribbon block last drawn from.
    FakeVertexBlock* boundBlock() const { return static_cast<FakeVertexBlock*>(renderer->boundBlock); }

    RecordingDevice device;
    quor::tal2::SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    FakeDebugRenderers drawers;
    quor::tal2::SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    quor::tal2::SmartPtr<FakeRenderView> view{new FakeRenderView()};
    ScopedSlot<quor::tal2::rend::IRenderStates*> statesSlot{quor::tal2::rend::renderStates, states.get()};
    ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::IDebugRenderers*> drawersSlot{quor::tal2::rend::debugRenderers, &drawers};
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
    ScopedSlot<quor::tal2::rend::IRenderView*> viewSlot{quor::tal2::rend::renderView, view.get()};
};

// The local human player, whose camera is an object of a world of its own, and the AI's clock.
struct Viewer {
    using CameraObject = FakeCameraOf<
        quor::tal2::RefCountedExtends<quor::tal2::world::CompositeObject, quor::tal2::world::ICameraObject>>;

    Viewer() {
        player->camera = camera;
        players->setLocalHumanPlayer(player.get());
    }
    // The camera object at eye, looking along forward (its row 2).
    void look(const quor::tal2::Vec3& eye, const quor::tal2::Vec3& forward) {
        quor::tal2::Mat4 m = quor::tal2::Mat4::getIdentity();
        m.at(2) = forward;
        m.at(3) = eye;
        camera->setAbsoluteTransformation(m);
        camera->transformation = m;
    }

    ObjectWorld world;
    CameraObject* camera = world.make<CameraObject>(quor::tal2::world::CID_CameraTemplate, "camera", false, false);
    quor::tal2::SmartPtr<FakePlayerManager> players{new FakePlayerManager()};
    quor::tal2::SmartPtr<FakePlayer> player{new FakePlayer("Pat")};
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, players.get()};
    FakeAITimer clock;
    ScopedSlot<quor::gw::ai::IAITimer*> clockSlot{quor::gw::ai::aiTimer, &clock};
};

}  // namespace tarvos::test
