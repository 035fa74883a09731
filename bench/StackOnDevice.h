#pragma once
// The game's render-state stack over a recording device, inside a frame, as the Direct3D 8 renderer runs it: a
// fake renderer that says it is the PC renderer fills the renderer slot, and the stack takes its device from it.
// The device writes no log line (every call keeps its effect on its state), so what is timed is not the test
// device's text. At the end the slots are emptied and the stack started again on no device, so no static pointer
// is left on a device that is gone.
#include "core/SmartPtr.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/states/States.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"

namespace bench {

// The fake renderer with its frame's draw calls unrecorded (the block bound is still kept): their records would be
// most of what a frame of the menus, a graph or alternating sprite batches costs.
class SilentRenderer final : public tarvos::test::FakeRenderer {
public:
    void setVertexBlock(quor::tal2::rend::IVertexBlock* block, unsigned int) override { boundBlock = block; }
    void drawBlock(quor::tal2::rend::BlockPrimitive, unsigned int, unsigned int) override {}
    void drawIndexedBlock(quor::tal2::rend::BlockPrimitive, unsigned int, unsigned int) override {}
    void draw(quor::tal2::rend::BlockPrimitive, unsigned int, unsigned long, const void*) override {}
};

template <class Device = tarvos::test::RecordingDevice, class Renderer = tarvos::test::FakeRenderer>
struct StackOnDevice {
    StackOnDevice() {
        device.logCalls = false;
        fake->pcRenderer = true;
        fake->device = &device;
        quor::tal2::rend::renderer = fake.get();
        quor::tal2::rend::g_frameInProgess = true;
        quor::tal2::rend::States::init();
    }
    ~StackOnDevice() {
        quor::tal2::rend::renderer = nullptr;
        quor::tal2::rend::g_frameInProgess = false;
        quor::tal2::rend::States::init();
        quor::tal2::rend::renderStates = nullptr;
    }
    StackOnDevice(const StackOnDevice&) = delete;
    StackOnDevice& operator=(const StackOnDevice&) = delete;

    Device device;
    quor::tal2::SmartPtr<Renderer> fake{new Renderer()};
};

}  // namespace bench
