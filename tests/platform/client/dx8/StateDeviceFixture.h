#pragma once
// A 32 x 32 headless device whose OpenGL calls are recorded, with readers of OpenGL's state.
#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

namespace tarvos::test {

// Made at once; made() tells whether it was.
class StateDevice {
public:
    StateDevice() { mMade = mHeadless.create(32, 32) == D3D_OK; }
    bool made() const { return mMade; }
    IDirect3DDevice8_Mac& device() { return mHeadless.device(); }
    host::gl::GlApi& gl() { return device().gl(); }

    // Into room for any query's values (GL_POLYGON_MODE writes two, a matrix sixteen), the first returned.
    GLint integer(GLenum name) {
        std::array<GLint, 16> value{};
        gl().GetIntegerv(name, value.data());
        return value[0];
    }
    std::array<float, 16> floats(GLenum name) {
        std::array<float, 16> value{};
        gl().GetFloatv(name, value.data());
        return value;
    }
    bool enabled(GLenum capability) { return gl().IsEnabled(capability) == GL_TRUE; }
    void set(D3DRENDERSTATETYPE state, DWORD value) { EXPECT_EQ(device().SetRenderState(state, value), D3D_OK); }
    void setFloat(D3DRENDERSTATETYPE state, float value) { set(state, std::bit_cast<DWORD>(value)); }
    // Reads on texture unit n, leaving the device's active unit as it was.
    template <class Read>
    void onUnit(int unit, Read read) {
        gl().ActiveTexture(GL_TEXTURE0 + unit);
        read();
        gl().ActiveTexture(GL_TEXTURE0 + device().context().textureUnits().activeUnit());
    }
    // Of unit 0 (a sync leaves the last unit active).
    GLint texEnv(GLenum name) {
        std::array<GLint, 4> value{};
        onUnit(0, [&] { gl().GetTexEnviv(GL_TEXTURE_ENV, name, value.data()); });
        return value[0];
    }
    float texEnvFloat(GLenum name, int index = 0) {
        std::array<float, 4> value{};
        onUnit(0, [&] { gl().GetTexEnvfv(GL_TEXTURE_ENV, name, value.data()); });
        return value[index];
    }

    GlRecorder mRecorder;
    HeadlessDevice mHeadless;
    bool mMade = false;
};

class StateDeviceFixture : public testing::Test, public StateDevice {
protected:
    void SetUp() override {
        ASSERT_TRUE(made());
        mRecorder.clear();
    }
};

}  // namespace tarvos::test
