#pragma once
// A Direct3D 8 renderer over a scripted Direct3D object whose device is a recording device: one adapter
// with hardware transform and lighting, two 32-bit modes (640 x 480 and 800 x 600 at 60 Hz) and the 24:8
// depth format, 32-bit textures; the test changes the script before start.
#include "core/SmartPtr.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "tests/fakes/FakeDirect3D.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {

class PCDX8RendererFixture : public ::testing::Test {
protected:
    PCDX8RendererFixture() {
        sCurrent = &direct3d;
        direct3d.device = &device;
        direct3d.hasCaps = true;
        direct3d.caps.DevCaps = D3DDEVCAPS_HWTRANSFORMANDLIGHT;
        direct3d.modes = {{640, 480, 60, D3DFMT_X8R8G8B8}, {800, 600, 60, D3DFMT_X8R8G8B8}};
        direct3d.depthFormats = {D3DFMT_D24S8};
        direct3d.textureFormats = {D3DFMT_A8R8G8B8};
        device.direct3d = &direct3d;
        direct3d.identifier.DriverVersion.QuadPart = 0x0006000E000A1000;  // build 4096
    }
    ~PCDX8RendererFixture() override {
        renderer->close();
        sCurrent = nullptr;
    }

    bool start(const quor::tal2::rend::VIDEOMODE& mode = {640, 480, 32, 0, 0}) { return renderer->init(mode, nullptr); }

    // The texts of the start-up's Log records, in order.
    std::vector<std::string> logs() const {
        std::vector<std::string> texts;
        for (const DebugCapture::Record& record : capture.records())
            if (record.type == quor::tal2::DebugType::Log)
                texts.push_back(record.text);
        return texts;
    }
    bool logged(const std::string& text) const {
        const std::vector<std::string> texts = logs();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool failed(const std::string& text) const {
        const std::vector<std::string> texts = capture.errors();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    static IDirect3D8* create(UINT) {
        if (sCurrent)
            sCurrent->AddRef();
        return sCurrent;
    }

    static inline FakeDirect3D* sCurrent = nullptr;
    RecordingDevice device;
    FakeDirect3D direct3d;
    ScopedSlot<Direct3DCreate8Function> slot{Direct3DCreate8Slot, &create};
    DebugCapture capture;
    SmartPtr<quor::tal2::rend::PCDX8Renderer> renderer{new quor::tal2::rend::PCDX8Renderer()};
};

}  // namespace tarvos::test
