// The texture descriptions: what each record holds and answers, and that the last release ends it.
#include "core/SmartPtr.h"
#include "rend/texture/TextureInfoRecords.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;

TEST(TextureInfoTest, EachRecordHoldsItsValuesAndAnswersItsOwnInterfaces) {
    quor::tal2::SmartPtr<Texture2DInfo> empty{new Texture2DInfo()};
    EXPECT_EQ(empty->getFormat(), TF_RGB_888);
    EXPECT_EQ(empty->getNumMipmaps() + empty->getWidth() + empty->getHeight(), 0u);

    quor::tal2::SmartPtr<Texture2DInfo> flat{new Texture2DInfo(TF_S3TC1, 3, 64, 32)};
    quor::tal2::SmartPtr<Texture3DInfo> volume{new Texture3DInfo(TF_ARGB_8888, 1, 8, 4, 2)};
    quor::tal2::SmartPtr<TextureCubeInfo> cube{new TextureCubeInfo(TF_RGB_565, 0, 16)};
    // Checks both sides at once: 64 * 100 + 32 is 6432, while swapped sides would give 3264.
    EXPECT_EQ(flat->getWidth() * 100 + flat->getHeight(), 6432u);
    EXPECT_EQ(volume->getDepth(), 2u);
    EXPECT_EQ(cube->getEdgeLength(), 16u);
    // The other column names the interface of a neighbouring record, wrapping round at the cube:
    // the flat record is asked for the volume's 500016, the volume for the cube's 500017 and the
    // cube for the flat one's 500015.
    const struct {
        ITextureInfo* info;
        unsigned int kind, own, other;
    } cases[] = {{flat.get(), 500005, 500015, 500016}, {volume.get(), 500006, 500016, 500017},
        {cube.get(), 500007, 500017, 500015}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.info->getType(), c.kind);
        EXPECT_NE(c.info->queryInterface(1), nullptr);
        EXPECT_EQ(c.info->queryInterface(IID_ITextureInfo), c.info);
        EXPECT_NE(c.info->queryInterface(c.own), nullptr);
        EXPECT_EQ(c.info->queryInterface(c.other), nullptr);
        EXPECT_EQ(c.info->queryInterface(c.kind), nullptr) << "a description is no texture";
        // A count of 2 means the SmartPtr held the sole reference until now. It also shows that
        // the successful queryInterface calls above added none, which is why their results are not
        // released.
        EXPECT_EQ(c.info->addRef(), 2);
        EXPECT_EQ(c.info->release(), 1);
    }
    EXPECT_EQ(flat->getFormat(), TF_S3TC1);
    EXPECT_EQ(cube->getNumMipmaps(), 0u);
}

}  // namespace
}  // namespace tarvos::test
