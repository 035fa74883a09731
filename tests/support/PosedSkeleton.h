#pragma once
// A skeleton for tests that pose bones: read from the bytes of the test's bone list (version 1) and
// transformed once, so every bone's absolute matrix is the bind pose. Header only: the test targets that
// use it link the animation library, the support library does not.
#include "anim/skeleton/Skeleton.h"
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "io/file/MemStream.h"
#include "tools/content/AnimationFileWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvos::test {

using quor::tal2::tool::SkeletonBone;
using quor::tal2::tool::skeletonBytes;

// The identity moved to (x, y, z).
inline quor::tal2::Mat4 translation(float x, float y, float z) {
    quor::tal2::Mat4 m = quor::tal2::Mat4::getIdentity();
    m.at(3) = quor::tal2::Vec3(x, y, z);
    return m;
}

inline std::unique_ptr<quor::anim::Skeleton> posedSkeleton(const std::vector<SkeletonBone>& bones) {
    const std::string bytes = skeletonBytes(bones);
    quor::tal2::SmartPtr<quor::tal2::io::MemStream> stream(new quor::tal2::io::MemStream());
    stream->write(bytes.data(), static_cast<unsigned int>(bytes.size()));
    stream->seek(quor::tal2::io::SEEK_ORIGIN_BEGIN, 0);
    bool ok = false;
    auto made =
        std::make_unique<quor::anim::Skeleton>("memory", &ok, *static_cast<quor::tal2::io::IMemStream*>(stream.get()));
    EXPECT_TRUE(ok);
    made->transform(nullptr, -1);
    return made;
}

}  // namespace tarvos::test
