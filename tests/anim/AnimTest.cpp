/*
 * Builds the matrices, rotations, skeletons and clips that the animation tests load and compare.
 * skeletonOf writes its bones as file bytes and hands them to skeletonFrom, so a fixture skeleton
 * passes through the same reader as a file. clipOf stops at the writer's clip, which callers can
 * still alter before turning it into bytes.
 */
#include "tests/anim/AnimTest.h"

#include "io/file/MemStream.h"

namespace quor::anim::test {

Mat4 translation(float x, float y, float z) {
    Mat4 m;
    m.setIdentity();
    // Row 3 holds the translation, which is why tests read x as (3, 0).
    m[3] = tal2::Vec4(x, y, z, 1);
    return m;
}

// Uses half the angle: 90 degrees about Y gives (0, 0.707, 0, 0.707). The axis is not normalized
// here.
Quat rotation(const Vec3& axis, float degrees) {
    const float half = tal2::degToRad(degrees) / 2;
    return Quat(axis.x * std::sin(half), axis.y * std::sin(half), axis.z * std::sin(half), std::cos(half));
}

Mat4 transform(const Vec3& axis, float degrees, const Vec3& at) {
    Mat4 m;
    rotation(axis, degrees).toMat(m);
    m[3] = tal2::Vec4(at.x, at.y, at.z, 1);
    return m;
}

std::unique_ptr<Skeleton> skeletonFrom(const std::string& bytes, bool* ok) {
    SmartPtr<tal2::io::MemStream> stream(new tal2::io::MemStream());
    stream->write(bytes.data(), static_cast<unsigned int>(bytes.size()));
    // Writing leaves the position at the end, so the reader would find nothing without this.
    stream->seek(tal2::io::SEEK_ORIGIN_BEGIN, 0);
    bool loaded = false;
    auto skeleton = std::make_unique<Skeleton>("memory", &loaded, *static_cast<tal2::io::IMemStream*>(stream.get()));
    if (ok)
        *ok = loaded;
    // Returned even when loading failed; the caller has to look at ok.
    return skeleton;
}

std::unique_ptr<Skeleton> skeletonOf(const std::vector<quor::tal2::tool::SkeletonBone>& bones) {
    bool ok = false;
    auto skeleton = skeletonFrom(quor::tal2::tool::skeletonBytes(bones, 1), &ok);
    EXPECT_TRUE(ok);
    return skeleton;
}

quor::tal2::tool::Clip clipOf(const std::string& bone, const std::vector<float>& yawDegrees,
    const std::vector<Vec3>& translations) {
    std::vector<Quat> rotations;
    for (float degrees : yawDegrees)
        rotations.push_back(rotation(Vec3(0, 1, 0), degrees));
    quor::tal2::tool::Clip clip;
    clip.bones.push_back(quor::tal2::tool::clipBone(bone, rotations, translations));
    return clip;
}

void expectOneError(const std::vector<std::string>& errors, const std::string& text, const std::string& what) {
    // ASSERT leaves the function on a mismatch, so errors[0] is not read from an empty list.
    ASSERT_EQ(errors.size(), 1u) << what;
    EXPECT_NE(errors[0].find(text), std::string::npos) << what << ": " << errors[0];
}

}  // namespace quor::anim::test
