// Device volume and depth textures: a volume lock's staging buffer reaches the device level at the
// outermost unlock (converted, or copied in the device format) and is freed; a depth texture is one level
// that locks only in its own format.
#include "tests/rend/dx8/DeviceTextureFixture.h"

#include <cstdint>
#include <cstring>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

using DeviceVolumeAndDepth = DeviceTextureFixture;

RecordingVolumeTexture* deviceVolume(ITexture3D& volume) {
    return dynamic_cast<RecordingVolumeTexture*>(static_cast<PCDX8Texture3D&>(volume).getDX8Texture3D());
}

TEST_F(DeviceVolumeAndDepth, VolumeStagingReachesTheDeviceLevelAtTheOutermostUnlock) {
    SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 2, 2, 2, TF_XRGB_8888, 0, ""));
    ASSERT_NE(volume.get(), nullptr);
    TEX3DDATA data;
    // In the device format: copied.
    ASSERT_TRUE(volume->lock(nullptr, TF_XRGB_8888, 0, data, TLM_READWRITE));
    RecordingVolumeTexture* made = deviceVolume(*volume);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(data.bits, made->levels[0].bytes.data());
    EXPECT_EQ(data.rowPitch, 16);
    EXPECT_EQ(data.slicePitch, 32);
    std::vector<std::uint32_t> texels(16);
    for (std::uint32_t i = 0; i < 16; ++i)
        texels[i] = 0x00010203u * (i + 1);
    std::memcpy(data.bits, texels.data(), 64);
    TEX3DDATA nested;
    ASSERT_TRUE(volume->lock(nullptr, TF_XRGB_8888, 0, nested, TLM_READWRITE));
    EXPECT_EQ(nested.bits, data.bits);
    ASSERT_TRUE(volume->unlock(0));
    EXPECT_TRUE(made->levels[0].locked[0]);
    ASSERT_TRUE(volume->unlock(0));
    EXPECT_FALSE(made->levels[0].locked[0]);
    EXPECT_EQ(std::memcmp(made->levels[0].bytes.data(), texels.data(), 64), 0);

    // In another format: converted, slice by slice.
    ASSERT_TRUE(volume->lock(nullptr, TF_RGB_888, 1, data, TLM_READWRITE));
    EXPECT_EQ(data.rowPitch, 2 * 3);
    const unsigned char rgb[] = {0xAA, 0xBB, 0xCC};
    std::memcpy(data.bits, rgb, 3);
    ASSERT_TRUE(volume->unlock(1));
    std::uint32_t first;
    std::memcpy(&first, made->levels[1].bytes.data(), 4);
    EXPECT_EQ(first, 0xFFAABBCCu);
    EXPECT_FALSE(volume->unlock(1));
}

TEST_F(DeviceVolumeAndDepth, VolumeLocksThatCannotBeMadeFail) {
    SmartPtr<ITexture3D> volume(manager().createTexture3D(4, 4, 4, 1, TF_XRGB_8888, 0, ""));
    TEX3DDATA data;
    EXPECT_FALSE(volume->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    EXPECT_FALSE(volume->lock(nullptr, TF_XRGB_8888, 1, data, TLM_READWRITE));
    EXPECT_FALSE(volume->unlock(1));
    SmartPtr<ITexture3D> dynamic(manager().createTexture3D(4, 4, 4, 1, TF_XRGB_8888, DTF_DYNAMIC, ""));
    EXPECT_FALSE(dynamic->lock(nullptr, TF_RGB_888, 0, data, TLM_READWRITE));
    EXPECT_EQ(data.bits, nullptr);
}

TEST_F(DeviceVolumeAndDepth, ADepthTextureIsOneLevelLockedInItsOwnFormat) {
    SmartPtr<ITexture2D> depth(manager().createTextureDepth2D(8, 4, TF_D24S8, MSMNone, 0));
    ASSERT_NE(depth.get(), nullptr);
    depth->setMaxLod(3);
    EXPECT_EQ(depth->getNumLods(), 1u);
    EXPECT_EQ(depth->getMaxLod(), 0u);
    auto& impl = static_cast<PCDX8TextureDepth2D&>(*depth);
    EXPECT_EQ(impl.getDX8TextureFormat(), D3DFMT_D24S8);
    EXPECT_EQ(impl.getSizeNative(), 8 * 4 * 4);
    TEX2DDATA data;
    // Another format would hand out memory that nobody fills or writes back.
    EXPECT_FALSE(depth->lock(nullptr, TF_ARGB_8888, 0, data, TLM_READWRITE));
    EXPECT_EQ(data.bits, nullptr);
    ASSERT_TRUE(depth->lock(nullptr, TF_D24S8, 0, data, TLM_READWRITE));
    ASSERT_NE(impl.getDX8Surface(), nullptr);
    EXPECT_EQ(data.pitch, 8 * 4);
    EXPECT_TRUE(depth->unlock(0));
    EXPECT_FALSE(depth->lock(nullptr, TF_D24S8, 1, data, TLM_READWRITE));
}

}  // namespace
}  // namespace tarvos::test
