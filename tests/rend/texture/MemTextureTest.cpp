// The memory textures: buffer sizes and level places (every level at least one row, one slice and a texel's
// pitch), locks of whole levels in the texture's own format only, and the factory's refusals.
#include "core/IModule.h"
#include "core/SmartPtr.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/MemTexture3D.h"
#include "rend/api/RendModules.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2::rend;
using quor::tal2::SmartPtr;

// The object is handed to the smart pointer at once, so a test that stops at a failed assertion
// still gives it up.
template <class T>
SmartPtr<T> make() {
    SmartPtr<T> texture;
    texture.reset(new T());
    return texture;
}

// 256 x 128 texels of one byte make 32,768 bytes and rows of 256. The second lock reuses the data
// of the first, which shows that a failed lock clears pointer and pitch instead of leaving the old
// ones for a caller to write through.
TEST(MemTextureTest, APaletteTextureOwnsItsBytesAndLocksOnlyItsLevels) {
    auto texture = make<MemTexture2D>();
    EXPECT_EQ(texture->getFlags(), 0u);
    ASSERT_TRUE(texture->create(256, 128, 1, TF_P_8));
    EXPECT_EQ(texture->getBufferSize(), 32768u);
    EXPECT_EQ(texture->getBitDepth(), 8u);
    TEX2DDATA data;
    ASSERT_TRUE(texture->lock(nullptr, TF_P_8, 0, data, TLM_READWRITE));
    EXPECT_EQ(data.bits, texture->getData());
    EXPECT_EQ(data.pitch, 256);
    EXPECT_FALSE(texture->lock(nullptr, TF_P_8, 1, data, TLM_READWRITE));
    EXPECT_EQ(data.bits, nullptr);
    EXPECT_EQ(data.pitch, 0);
}

TEST(MemTextureTest, ALockInAnotherFormatFailsWithNoData) {
    auto flat = make<MemTexture2D>();
    flat->create(8, 8, 1, TF_ARGB_8888);
    // Filled with a real pointer and pitch beforehand, so the nulls afterwards prove that the
    // refused lock cleared them.
    TEX2DDATA data{flat->getData(), 32};
    EXPECT_FALSE(flat->lock(nullptr, TF_RGB_888, 0, data, TLM_READONLY)) << "no converted copy nobody owns";
    EXPECT_EQ(data.bits, nullptr);
    EXPECT_EQ(data.pitch, 0);

    auto volume = make<MemTexture3D>();
    volume->create(8, 8, 8, 1, TF_ARGB_8888);
    // The volume has one more pitch to clear: 8 texels of 4 bytes are 32 a row, and 8 such rows
    // are 256 a slice.
    TEX3DDATA box{volume->getData(), 32, 256};
    EXPECT_FALSE(volume->lock(nullptr, TF_RGB_888, 0, box, TLM_READONLY));
    EXPECT_EQ(box.bits, nullptr);
    EXPECT_EQ(box.rowPitch, 0);
    EXPECT_EQ(box.slicePitch, 0);
}

TEST(MemTextureTest, LevelsLieOneAfterAnotherAndSmallLevelsKeepARow) {
    struct Case {
        const char* what;
        unsigned int width, height, levels;
        TextureFormat format;
        std::size_t buffer;
    };
    // For 1024 x 1024 the sizes run from 4,194,304 down to 4 and add up to 5,592,404. A 4 x 4 DXT1
    // level has 4 rows of 2 bytes; 2 x 2 has 2 rows of 1 byte; 1 x 1 would have half a byte and
    // keeps 1. Note that this is by texel rows, not whole blocks, so the small levels are below
    // the 8 bytes of a block.
    const Case cases[] = {
        // Not level 0 shifted by the level count (4 GiB here).
        {"1024 x 1024 ARGB, 11 levels", 1024, 1024, 11, TF_ARGB_8888, 5592404},
        {"8 x 2 ARGB, 4 levels: 64 + 16 + 8 + 4", 8, 2, 4, TF_ARGB_8888, 92},
        {"DXT1 pitches never fall below a byte", 4, 4, 3, TF_S3TC1, 8 + 2 + 1},
        {"no levels, no buffer", 16, 16, 0, TF_ARGB_8888, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = make<MemTexture2D>();
        texture->create(c.width, c.height, c.levels, c.format);
        EXPECT_EQ(texture->getBufferSize(), c.buffer);
        // Adding up the level sizes and comparing at each level shows that there are no gaps or
        // overlaps, and the total at the end shows that nothing lies behind the last level. With
        // no levels the loop doesn't run and both sides are 0.
        std::size_t offset = 0;
        for (unsigned int level = 0; level < c.levels; ++level) {
            EXPECT_EQ(texture->getMipmapData(level), texture->getData() + offset) << "level " << level;
            offset += texture->getMipmapSize(level);
        }
        EXPECT_EQ(offset, c.buffer);
    }
}

TEST(MemTextureTest, AVolumeLevelHasItsStartAndPitches) {
    auto volume = make<MemTexture3D>();
    ASSERT_TRUE(volume->create(8, 4, 2, 3, TF_ARGB_8888));
    // The start of a level is the sum of the slices before it: 128 x 2 = 256, then one slice of 32
    // gives 288, and the last 8 bytes bring the buffer to 296.
    struct Level {
        std::size_t start;
        int rowPitch, slicePitch;
    };
    // 32 x 4 x 2, then 16 x 2 x 1, then 8 x 1 x 1 (a slice and a row kept).
    const Level levels[] = {{0, 32, 128}, {256, 16, 32}, {288, 8, 8}};
    for (unsigned int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        TEX3DDATA data;
        ASSERT_TRUE(volume->lock(nullptr, TF_ARGB_8888, level, data, TLM_READWRITE));
        // Compared as a distance from the start of the buffer, which ties the locked pointer to
        // the same memory that getData gives.
        EXPECT_EQ(static_cast<unsigned char*>(data.bits) - volume->getData(), std::ptrdiff_t(levels[level].start));
        EXPECT_EQ(data.rowPitch, levels[level].rowPitch);
        EXPECT_EQ(data.slicePitch, levels[level].slicePitch);
    }
    EXPECT_EQ(volume->getBufferSize(), 296u);
    // Level 3 is the first one past the end of three.
    TEX3DDATA data;
    EXPECT_FALSE(volume->lock(nullptr, TF_ARGB_8888, 3, data, TLM_READWRITE));
}

TEST(MemTextureTest, TheModuleListsItsClassesAndItsFactoriesRefuseWithoutLeavingAnObject) {
    SmartPtr<quor::tal2::IModule> module(newTextureModule());
    std::vector<quor::tal2::ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<std::pair<unsigned int, std::string>> rows;
    for (const auto& row : classes)
        rows.emplace_back(row.classId, row.name);
    // The rows are compared in order as well as in content. The position matters further down,
    // where the memory texture's factory is taken by its index, 7; a class added before it moves
    // that index.
    const std::vector<std::pair<unsigned int, std::string>> expected = {
        {510003, "quor.tal2.rend.TextureManager.Standard"},
        {510004, "quor.tal2.rend.TextureHandler.Targa"},
        {510005, "quor.tal2.rend.TextureHandler.DDS"},
        {510007, "quor.tal2.rend.TextureHandler.Cube"},
        {510006, "quor.tal2.rend.TextureHandler.BMP"},
        {1667918590u, "quor.tal2.rend.TextureHandler.RTX"},
        {510012, "quor.tal2.rend.TextureConverter.Standard"},
        {510013, "quor.tal2.rend.Texture.Memory.2D"},
        {1308738302u, "quor.tal2.rend.Texture.Memory.3D"},
        {3442637307u, "quor.tal2.rend.ScaleFilter.AverageMipmap"},
    };
    EXPECT_EQ(rows, expected);

    // The 2D texture answers for its own interface, for those it builds on and for number 1, which
    // is also the one asked for in the loop below. The 3D interfaces must be turned down.
    const struct {
        unsigned int iid;
        bool answered;
    } asks[] = {{IID_IMemTexture2D, true}, {IID_ITexture2D, true}, {IID_ITexture, true}, {1, true},
        {IID_IMemTexture3D, false}, {IID_ITexture3D, false}};
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.iid);
        // The factory returns a plain pointer and a null when the interface isn't answered; what
        // it returns belongs to the caller.
        quor::tal2::IBase* made = classes[7].factory(ask.iid, nullptr);
        EXPECT_EQ(made != nullptr, ask.answered);
        if (made)
            EXPECT_EQ(made->release(), 0) << "the caller holds the only reference";
    }
    // Interface 1 is one the memory texture's factory does answer without an outer object, so the
    // null below comes from the outer object and not from the number asked for.
    SmartPtr<MemTexture2D> outer = make<MemTexture2D>();
    for (const auto& row : classes)
        EXPECT_EQ(row.factory(1, outer.get()), nullptr) << row.name << ": no aggregation";
}

}  // namespace
}  // namespace tarvos::test
