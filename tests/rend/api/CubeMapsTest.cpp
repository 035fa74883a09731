/*
 * Checks how cube maps are filled, using a fake renderer whose textures keep their texels in
 * memory. The tests make a cube through the fixture's fake, let calcCubeMap write its six faces,
 * and compare texels with texelOf or with literal colours. The last test goes through
 * makeNormalizedHalfVectorCubeMap instead, which finds its renderer in the global slot that the
 * fixture fills. Texels are read back through the fake's list of cubes, where the newest stands
 * last.
 */
#include "rend/api/CubeMaps.h"
#include "rend/api/IRenderer.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace quor::tal2::rend {
namespace {

using tarvos::test::FakeRenderer;
using tarvos::test::FakeTextureCube;

// A texel as alpha 255 and red, green, blue 127 x component + 128, truncated.
std::uint32_t texelOf(float x, float y, float z) {
    // Components from -1 to 1 land on 1 to 255, with 0 at 128, so the sum stays positive and the
    // conversion to unsigned is defined.
    auto q = [](float c) { return std::uint32_t(127.0f * c + 128.0f); };
    return 0xFF000000u | q(x) << 16 | q(y) << 8 | q(z);
}

class CubeMapsTest : public ::testing::Test {
protected:
    // Must stand before slot, which takes its pointer. Members are destroyed in reverse, so the
    // slot goes while the fake is still alive.
    SmartPtr<FakeRenderer> fake{new FakeRenderer()};
    tarvos::test::ScopedSlot<IRenderer*> slot{renderer, fake.get()};
};

TEST_F(CubeMapsTest, FacesHoldTheirDirectionsRowByRow) {
    SmartPtr<ITextureCube> cube(fake->createTextureCube(2, 1, TF_ARGB_8888, 0, ""));
    Vec3 none(0, 0, 0);
    ASSERT_TRUE(calcCubeMap(cube.get(), 2, none, false, CMLTNormalize));
    // Two texels to a side put s and t at -1 or 1, the face's corners, so the components are all
    // 0.577 in size: 201 when encoded if positive, 54 if negative.
    const float n = 1.0f / std::sqrt(3.0f);
    auto& faces = *fake->cubes.back();
    EXPECT_EQ(faces.texel(0, 0, 0), texelOf(n, n, n));
    EXPECT_EQ(faces.texel(0, 1, 0), texelOf(n, n, -n));
    EXPECT_EQ(faces.texel(0, 0, 1), texelOf(n, -n, n));
    EXPECT_EQ(faces.texel(0, 1, 1), texelOf(n, -n, -n));
    EXPECT_EQ(faces.texel(5, 0, 0), texelOf(n, n, -n));  // -Z: (-s, -t, -1)
}

TEST_F(CubeMapsTest, LookupTypesAndTheirVector) {
    SmartPtr<ITextureCube> cube(fake->createTextureCube(4, 1, TF_ARGB_8888, 0, ""));
    auto& faces = *fake->cubes.back();
    Vec3 zero(0, 0, 0);
    ASSERT_TRUE(calcCubeMap(cube.get(), 4, zero, false, CMLTDotProduct));
    // A dot product with the zero vector is 0 in whatever direction a texel looks, and 0 encodes
    // as 128, so one texel of a face stands for the rest.
    for (int face = 0; face < 6; ++face)
        EXPECT_EQ(faces.texel(face, 3, 2), 0xFF808080u) << face;
    Vec3 light(0, 0, -5);
    ASSERT_TRUE(calcCubeMap(cube.get(), 4, light, false, CMLTHalfVector));
    EXPECT_EQ(light, Vec3(0, 0, -1));  // normalised in place
    // -Z face's corner (s = t = -1): direction (1, 1, -1) normalised, plus (0, 0, -1), normalised again.
    Vec3 half = Vec3(1, 1, -1) * (1.0f / std::sqrt(3.0f)) + Vec3(0, 0, -1);
    // The sum is (0.577, 0.577, -1.577), of length 1.776. Normalised it is (0.325, 0.325, -0.888),
    // which encodes as 169, 169, 15.
    half.normalize();
    EXPECT_EQ(faces.texel(5, 0, 0), texelOf(half.x, half.y, half.z));
    // An unknown type keeps the previous texel's vector: zero before the first one.
    ASSERT_TRUE(calcCubeMap(cube.get(), 4, light, false, CubeMapLookupType(9)));
    EXPECT_EQ(faces.texel(0, 0, 0), 0xFF808080u);
}

TEST_F(CubeMapsTest, AFaceCentreLooksAlongItsAxis) {
    // An odd size is needed here: three texels put s and t at -1, 0 and 1, so texel (1, 1) lies
    // exactly on the axis.
    SmartPtr<ITextureCube> cube(fake->createTextureCube(3, 1, TF_ARGB_8888, 0, ""));
    Vec3 none(0, 0, 0);
    ASSERT_TRUE(calcCubeMap(cube.get(), 3, none, false, CMLTNormalize));
    EXPECT_EQ(fake->cubes.back()->texel(0, 1, 1), 0xFFFF8080u) << "(1, 0, 0): 255, 255, 128, 128";
    EXPECT_EQ(fake->cubes.back()->texel(5, 1, 1), 0xFF808001u) << "(0, 0, -1): 255, 128, 128, 1";
}

TEST_F(CubeMapsTest, RowsFollowTheLockPitch) {
    SmartPtr<ITextureCube> cube(fake->createTextureCube(2, 1, TF_ARGB_8888, 0, ""));
    auto& faces = *fake->cubes.back();
    // A row is 8 bytes of texels and 8 of padding, so row 1 starts at byte 16 and a face takes 32
    // bytes. The 0xEE filling shows a write into the gap.
    constexpr unsigned int kPadding = 8, kPitch = 2 * 4 + kPadding;
    for (auto& face : faces.faces) {
        face->rowPadding = kPadding;
        face->level0.assign(2 * kPitch, 0xEE);
    }
    Vec3 none(0, 0, 0);
    ASSERT_TRUE(calcCubeMap(cube.get(), 2, none, false, CMLTNormalize));
    const float n = 1.0f / std::sqrt(3.0f);
    std::uint32_t rowOne = 0;
    std::memcpy(&rowOne, faces.faces[0]->level0.data() + kPitch, 4);
    EXPECT_EQ(rowOne, texelOf(n, -n, n)) << "row 1 starts one pitch in";
    EXPECT_EQ(faces.faces[0]->level0[8], 0xEE) << "the gap between rows is left alone";
}

TEST_F(CubeMapsTest, FacesNotOf32BitsPerTexelAreRefused) {
    tarvos::test::DebugCapture capture;
    SmartPtr<ITextureCube> cube(fake->createTextureCube(2, 1, TF_RGB_888, 0, ""));
    auto& faces = *fake->cubes.back();
    Vec3 none(0, 0, 0);
    EXPECT_FALSE(calcCubeMap(cube.get(), 2, none, false, CMLTNormalize));
    // The format is checked before the lock, so a refused face is neither locked nor written. The
    // single message shows that the work stops at face 0.
    EXPECT_EQ(faces.faces[0]->locks, 0);
    EXPECT_EQ(faces.faces[0]->level0, std::vector<unsigned char>(16, 0));
    EXPECT_EQ(capture.errors(),
        std::vector<std::string>{"calcCubeMap() cube face 0 is not of 32 bits per texel...aborting."});
}

TEST_F(CubeMapsTest, HalfVectorCubesNeedARendererWithCubeMaps) {
    Vec3 light(0, 1, 0);
    SmartPtr<ITextureCube> cube(makeNormalizedHalfVectorCubeMap(8, TF_ARGB_8888, light, false));
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"createTextureCube 8 1 2 0"});
    fake->refuseTextures = true;
    EXPECT_EQ(SmartPtr<ITextureCube>(makeNormalizedHalfVectorCubeMap(8, TF_ARGB_8888, light, false)), nullptr);
    fake->capable = false;  // no cube maps: not even asked
    // Emptied so that the earlier creation calls cannot hide whether the renderer is asked again.
    fake->calls.clear();
    EXPECT_EQ(SmartPtr<ITextureCube>(makeNormalizedHalfVectorCubeMap(8, TF_ARGB_8888, light, false)), nullptr);
    EXPECT_TRUE(fake->calls.empty());
    tarvos::test::ScopedSlot<IRenderer*> none(renderer, nullptr);
    EXPECT_EQ(SmartPtr<ITextureCube>(makeNormalizedHalfVectorCubeMap(8, TF_ARGB_8888, light, false)), nullptr);
}

}  // namespace
}  // namespace quor::tal2::rend
