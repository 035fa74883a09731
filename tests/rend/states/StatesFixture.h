#pragma once
// The render-state stack over the recording device, through a renderer that answers as the Direct3D 8
// renderer does, inside a frame; the stack starts on its default level and the log is empty. The stack's
// statics, the sprite fog values and the slots are put back afterwards.
#include "core/SmartPtr.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/states/States.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace tarvos::test {

class StatesFixture : public ::testing::Test {
protected:
    StatesFixture() {
        mRenderer->pcRenderer = true;
        mRenderer->device = &mDevice;
        quor::tal2::rend::States::init();
        // The defaults unbind what an earlier test left bound, which counts as texture switches.
        std::fill(std::begin(mRenderer->stats), std::end(mRenderer->stats), 0u);
        mDevice.clearLog();
    }
    ~StatesFixture() override {
        quor::tal2::rend::States::endIM();
        mRendererSlot.restore();
        quor::tal2::rend::States::init();
    }

    void inFrame(bool on) { mFrame.set(on); }
    // The device's log since the last look, emptied.
    std::vector<std::string> take(const std::string& prefix = "") {
        auto lines = mDevice.log(prefix);
        mDevice.clearLog();
        return lines;
    }

    RecordingDevice mDevice;
    quor::tal2::SmartPtr<FakeRenderer> mRenderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, mRenderer.get()};
    ScopedSlot<bool> mFrame{quor::tal2::rend::g_frameInProgess, true};
    ScopedSlot<quor::tal2::rend::IRenderStates*> mStatesSlot{quor::tal2::rend::renderStates, nullptr};
    ScopedSlot<quor::tal2::Vec2> mFogRange{quor::tal2::rend::spriteFogRange, quor::tal2::rend::spriteFogRange};
    ScopedSlot<bool> mVertexFog{quor::tal2::rend::spriteVertexFogEnabled, quor::tal2::rend::spriteVertexFogEnabled};
    DebugCapture mDebug;
};

}  // namespace tarvos::test
