#pragma once
// A device texture manager over the recording device (its adapter checks formats as the emulated one does),
// reached through a fake Direct3D 8 renderer, with the texture converter registered; textures are made through it and
// must be released before it goes.
#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "rend/dx8/PCDX8Texture2D.h"
#include "rend/dx8/PCDX8Texture3D.h"
#include "rend/dx8/PCDX8TextureCube.h"
#include "rend/dx8/PCDX8TextureDepth2D.h"
#include "rend/dx8/PCDX8TextureManager.h"
#include "rend/texture/TextureConverter.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/fakes/RecordingDirect3D.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {

class DeviceTextureFixture : public ::testing::Test {
protected:
    DeviceTextureFixture() {
        renderer->pcRenderer = true;
        renderer->device = &device;
        device.direct3d = &adapter;
    }

    // The manager over the renderer as the test has set it up (its formats are decided now).
    quor::tal2::rend::PCDX8TextureManager& manager() {
        if (!mManager)
            mManager = std::make_unique<quor::tal2::rend::PCDX8TextureManager>(renderer.get());
        return *mManager;
    }
    // The manager gone, as at the renderer's close, while textures may still be held.
    void destroyManager() { mManager.reset(); }
    quor::tal2::SmartPtr<quor::tal2::rend::PCDX8Texture2D> texture2D(unsigned int width, unsigned int height,
        unsigned int levels, quor::tal2::rend::TextureFormat format, unsigned int flags = 0,
        const std::string& name = std::string()) {
        return quor::tal2::SmartPtr<quor::tal2::rend::PCDX8Texture2D>(static_cast<quor::tal2::rend::PCDX8Texture2D*>(
            manager().createTexture2D(width, height, levels, format, flags, name)));
    }
    // The recording device's object behind a device texture.
    static RecordingTexture* deviceTexture(quor::tal2::rend::PCDX8Texture2D& texture) {
        return dynamic_cast<RecordingTexture*>(texture.getDX8Texture());
    }

    RecordingDirect3D adapter;
    RecordingDevice device;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    quor::tal2::SmartPtr<FakeClasses> classes{
        new FakeClasses({{quor::tal2::rend::CID_TextureConverter, "quor.tal2.rend.TextureConverter.Standard",
            &quor::tal2::standardFactory<quor::tal2::rend::TextureConverter>}})};

private:
    std::unique_ptr<quor::tal2::rend::PCDX8TextureManager> mManager;
};

}  // namespace tarvos::test
