#pragma once
// A texture the stages can draw with: an OpenGL name of the given target with no pixels, and a level count.
// Going away, it clears the stages holding it, as every emulated texture does.
#include "platform/mac/dx8/d3d8/Direct3DDevice8Mac.h"
#include "platform/mac/dx8/d3d8/StageTexture.h"

namespace tarvos::test {

class FakeStageTexture final : public ResourceMac<IDirect3DBaseTexture8>, public dx8::StageTexture {
public:
    FakeStageTexture(IDirect3DDevice8_Mac& device, GLenum target, unsigned levels)
        : mOwner(device), mTarget(target), mLevels(levels) {
        mDevice = &device;
        device.gl().GenTextures(1, &mName);
        AddRef();
    }
    ~FakeStageTexture() override {
        mOwner.forgetTexture(this);
        mOwner.MacDeleteTexture(mName);
    }

    GLenum glTarget() const override { return mTarget; }
    GLuint glName() const override { return mName; }
    unsigned levelCount() const override { return mLevels; }
    dx8::GLTexState& texState() override { return mState; }
    void Bind() override { mOwner.MacBindTexture(mTarget, mName, false); }

    DWORD SetPriority(DWORD) override { return 0; }
    DWORD GetPriority() override { return 0; }
    void PreLoad() override {}
    D3DRESOURCETYPE GetType() override { return D3DRTYPE_TEXTURE; }
    DWORD SetLOD(DWORD) override { return 0; }
    DWORD GetLOD() override { return 0; }
    DWORD GetLevelCount() override { return mLevels; }

private:
    IDirect3DDevice8_Mac& mOwner;
    GLenum mTarget;
    unsigned mLevels;
    GLuint mName = 0;
    dx8::GLTexState mState;
};

}  // namespace tarvos::test
