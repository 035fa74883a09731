#pragma once
// The render setup of RenderFixture with its fonts, for its overlays: the main font records every line
// drawn, the profiler's graphs are recording graphs, and the frame's time is the test's. A game player and
// a player manager are at hand for the overlays that show the local player's state, and world objects made
// from templates on the world's object pools, which the fixture starts on first use.
#include "core/MemoryPool.h"
#include "game/app/SetupLoop.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/RecordingProfilerGraph.h"
#include "tests/game/view/RenderFixture.h"
#include "tests/world/object/TestObjects.h"
#include "world/object/ObjectPools.h"

#include <string>
#include <vector>

namespace tarvos::test {

class OverlayFixture : public RenderFixture {
protected:
    // The application object and its render setup are made at once, so that setup() is theirs.
    OverlayFixture() {
        installRecordingProfilerGraphs(true);
        overlays();
    }
    ~OverlayFixture() override {
        installRecordingProfilerGraphs(false);
        RecordingProfilerGraph::rendered().clear();
        mMade.clear();
        quor::tal2::world::releaseObjectPools();
    }

    // The render setup with its two fonts.
    quor::gw::RenderSetup& overlays() {
        quor::gw::RenderSetup& render = renderSetup();
        if (!render.getMainFont()) {
            EXPECT_TRUE(render.loadFonts());
        }
        return render;
    }
    // The lines the main font drew since the last call ("4,24 MSF: 20.0").
    std::vector<std::string> drawn() {
        overlays();
        std::vector<std::string> lines = mainFont()->lines;
        mainFont()->lines.clear();
        return lines;
    }
    // The lines drawn since the last call that begin with the prefix.
    std::vector<std::string> drawnWith(const std::string& prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : drawn())
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // An object of the template (kept until the test ends).
    template <class T = quor::tal2::world::IObject>
    T* make(quor::tal2::world::IObjectTemplate& from) {
        if (!mPoolClasses) {
            mPoolClasses.reset(new FakeClasses({{quor::tal2::CID_MemoryPool, "quor.tal2.MemoryPool.Standard",
                &quor::tal2::standardFactory<quor::tal2::MemoryPool>}}));
            quor::tal2::classManager->setDefaultClass(quor::tal2::IID_IMemoryPool, quor::tal2::CID_MemoryPool);
            EXPECT_TRUE(quor::tal2::world::createObjectPools());
        }
        quor::tal2::world::IObject* object = from.createObject();
        mMade.emplace_back(object);
        return dynamic_cast<T*>(object);
    }
    void frameTime(float seconds) { setup().getLoop().frames().setFrameTime(seconds); }
    const quor::gw::ValueRing<200>& frameTimes() { return setup().getLoop().frames().getFrameTimes(); }

    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayersSlot{quor::tal2::world::playerManager, &players};

private:
    quor::tal2::SmartPtr<FakeClasses> mPoolClasses;
    std::vector<quor::tal2::SmartPtr<quor::tal2::world::IObject>> mMade;
};

}  // namespace tarvos::test
