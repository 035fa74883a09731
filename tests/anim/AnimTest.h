#pragma once
// What the animation tests share: files served from memory through a file manager in its slot (files
// written through it are kept), the debug records of each test, small matrices, and fixtures built with
// the animation file writers: an arm skeleton and clips of one bone.
#include "anim/skeleton/Skeleton.h"
#include "core/Quaternion.h"
#include "core/SmartPtr.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tools/content/AnimationFileWriter.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quor::anim::test {

using tal2::Mat4;
using tal2::Quat;
using tal2::SmartPtr;
using tal2::Vec3;

class AnimFilesTest : public ::testing::Test {
protected:
    AnimFilesTest() { mFiles->setBaseSystem(mDisk); }

    void addFile(const std::string& path, const std::string& bytes) { mDisk->add(path, bytes); }
    bool hasFile(const std::string& path) const { return mDisk->has(path); }
    const std::string& fileContent(const std::string& path) { return mDisk->content(path); }
    std::vector<std::string> errors() const { return mCapture.errors(); }

    SmartPtr<tal2::io::FileManager> mFiles{new tal2::io::FileManager()};
    SmartPtr<tarvos::test::StoringDisk> mDisk{new tarvos::test::StoringDisk()};
    tarvos::test::ScopedSlot<tal2::io::IFileManager*> mFileSlot{tal2::io::fileManager, mFiles};
    tarvos::test::DebugCapture mCapture;
};

Mat4 translation(float x, float y, float z);
// A rotation by degrees about a unit axis, then a translation.
Mat4 transform(const Vec3& axis, float degrees, const Vec3& at = Vec3());
Quat rotation(const Vec3& axis, float degrees);

// A skeleton read from the bytes through a stream; *ok tells whether it loaded.
std::unique_ptr<Skeleton> skeletonFrom(const std::string& bytes, bool* ok = nullptr);
// A skeleton of the bones (names as given), version 1.
std::unique_ptr<Skeleton> skeletonOf(const std::vector<quor::tal2::tool::SkeletonBone>& bones);

// One bone of a clip whose frames turn about Y by the angles and sit at the translations.
quor::tal2::tool::Clip clipOf(const std::string& bone, const std::vector<float>& yawDegrees,
    const std::vector<Vec3>& translations);

// Exactly one error was reported, and it holds the text.
void expectOneError(const std::vector<std::string>& errors, const std::string& text, const std::string& what);

using tarvos::test::expectMatrixNear;

}  // namespace quor::anim::test
