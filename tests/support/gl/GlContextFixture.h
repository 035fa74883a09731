#pragma once
// A case with a surfaceless software context of its own, its calls recorded.
#include "platform/host/gl/GlContext.h"
#include "tests/support/gl/GlRecorder.h"
#include "tests/support/gl/SoftwareGl.h"

#include <gtest/gtest.h>

namespace tarvos::test {

class GlContextFixture : public testing::Test {
protected:
    void SetUp() override {
        useSoftwareGl();
        std::string error;
        mContext = host::gl::createSurfacelessContext(&error);
        ASSERT_NE(mContext, nullptr) << error;
        mRecorder.clear();
    }
    host::gl::GlApi& gl() { return mContext->api(); }

    GlRecorder mRecorder;
    std::unique_ptr<host::gl::GlContext> mContext;
};

}  // namespace tarvos::test
