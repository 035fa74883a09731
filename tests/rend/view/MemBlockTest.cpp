/*
 * Exercises vertex and index blocks held in plain memory, first made directly by the standard
 * factory and later through a module registered with a class manager. Each block is sized by
 * create from a format and a count, then reached by lock, update or getData. Blocks created with
 * flags 0 refuse a range that leaves them, while an index block created with BF_DYNAMIC grows to
 * hold it. The last two cases check what the module lists and which creation requests yield null.
 */
#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "rend/api/EngineVertexFormat.h"
#include "rend/api/IMemBlocks.h"
#include "rend/view/MemIndexBlock.h"
#include "rend/view/MemVertexBlock.h"
#include "rend/api/RendModules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {
namespace {

namespace rend = quor::tal2::rend;
using quor::tal2::SmartPtr;

// The cast is unchecked, so T must be the interface whose id was given to the factory.
template <class T>
SmartPtr<T> made(quor::tal2::IBase* object) {
    return SmartPtr<T>(static_cast<T*>(object));
}

TEST(MemBlockTest, AVertexBlockCountsTheExtraElementAsSixteenBytes) {
    SmartPtr<rend::IMemVertexBlock> block = made<rend::IMemVertexBlock>(
        quor::tal2::standardFactory<rend::MemVertexBlock>(rend::IID_IMemVertexBlock, nullptr));
    // Format 0x1 alone takes 12 bytes; the 0x20000000 element adds 16, giving 28 per vertex and
    // 280 for ten.
    ASSERT_TRUE(block->create(0, 0x1 | 0x20000000, 10));
    EXPECT_EQ(block->getVertexStride(), 28u);
    EXPECT_EQ(block->getSizeBytes(), 280u);
    // The native layout holds the same element in 4 bytes, 12 + 4 = 16, so the two strides are not
    // interchangeable.
    EXPECT_EQ(rend::nativeVertexInfo(0x1 | 0x20000000).nativeStride, 16u);
    EXPECT_EQ(rend::MemVertexBlock::getStride(0x1 | 0x2 | 0x8 | 0x200 | 0x400), 16u);
    // create again resizes.
    ASSERT_TRUE(block->create(0, 0x1, 2));
    // Two vertices of 12 bytes: the second create replaces the format as well as the count.
    EXPECT_EQ(block->getSizeBytes(), 24u);
    EXPECT_EQ(block->getNumVertices(), 2u);
}

TEST(MemBlockTest, ADynamicIndexBlockGrowsToWhatItIsAskedFor) {
    SmartPtr<rend::IMemIndexBlock> block =
        made<rend::IMemIndexBlock>(quor::tal2::standardFactory<rend::MemIndexBlock>(rend::IID_IMemIndexBlock, nullptr));
    // Format 0 means two-byte indices, so 100 of them occupy 200 bytes.
    ASSERT_TRUE(block->create(rend::BF_DYNAMIC, 0, 100));
    // Before any growth the block has its count's memory.
    void* data = nullptr;
    // A size of 0 locks everything from the offset to the end; the memset below writes all 200
    // bytes.
    ASSERT_TRUE(block->lock(&data, 0, 0));
    ASSERT_NE(data, nullptr);
    std::memset(data, 0x7, 200);
    std::vector<unsigned char> source(400, 0x1);
    ASSERT_TRUE(block->update(source.data(), 0, 400));
    // The count follows the bytes asked for: 400 / 2 = 200 indices.
    EXPECT_EQ(block->getNumIndices(), 200u);
    EXPECT_EQ(block->getSizeBytes(), 400u);
    ASSERT_TRUE(block->update(source.data(), 0, 100));
    // A smaller update leaves the grown size as it is.
    EXPECT_EQ(block->getNumIndices(), 200u);
    // Growth covers the offset too.
    ASSERT_TRUE(block->lock(&data, 600, 8));
    // The locked range ends at 600 + 8 = 608 bytes, hence 304 indices.
    EXPECT_EQ(block->getNumIndices(), 304u);
    std::memset(data, 0x2, 8);
    EXPECT_EQ(block->getIndexFormat(), 0u);
    EXPECT_EQ(block->getIndexStride(), 2u);
}

TEST(MemBlockTest, IndexMemoryIsAlignedToSixteenBytes) {
    SmartPtr<rend::IMemIndexBlock> block =
        made<rend::IMemIndexBlock>(quor::tal2::standardFactory<rend::MemIndexBlock>(rend::IID_IMemIndexBlock, nullptr));
    for (unsigned int count : {0u, 1u, 3u, 7u, 1000u}) {
        for (unsigned int format : {0u, 1u}) {
            ASSERT_TRUE(block->create(0, format, count));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block->getData()) % 16, 0u) << count;
            // The size is the exact byte count, not rounded up to the alignment: three two-byte
            // indices report 6 bytes.
            EXPECT_EQ(block->getSizeBytes(), count * (format ? 4 : 2));
        }
    }
}

TEST(MemBlockTest, LocksAndUpdatesStayInsideTheBlock) {
    struct Case {
        unsigned int offset, size;
        bool accepted;
        unsigned int copied;
    };
    // Size 0 means the rest of the block, so offset 40 copies 60 bytes, but offset 100 is already
    // the end and is refused. A range that runs over, 90 + 20, copies nothing rather than a part.
    // In the last case offset plus size wraps to 16 in 32 bits, so comparing only that sum with
    // 100 would accept it.
    const Case cases[] = {{0, 0, true, 100}, {40, 0, true, 60}, {96, 4, true, 4}, {100, 0, false, 0},
        {90, 20, false, 0}, {0xFFFFFFF0u, 32, false, 0}};
    SmartPtr<rend::IMemVertexBlock> vertices = made<rend::IMemVertexBlock>(
        quor::tal2::standardFactory<rend::MemVertexBlock>(rend::IID_IMemVertexBlock, nullptr));
    SmartPtr<rend::IMemIndexBlock> indexes =
        made<rend::IMemIndexBlock>(quor::tal2::standardFactory<rend::MemIndexBlock>(rend::IID_IMemIndexBlock, nullptr));
    const std::vector<unsigned char> source(100, 0x11);
    for (const Case& c : cases) {
        // Both blocks come to 100 bytes, 25 vertices of 4 and 50 indices of 2, so one table of
        // cases serves both.
        ASSERT_TRUE(vertices->create(0, 0x40, 25));
        ASSERT_TRUE(indexes->create(0, 0, 50));
        std::memset(vertices->getData(), 0, 100);
        std::memset(indexes->getData(), 0, 100);
        EXPECT_EQ(vertices->update(source.data(), c.offset, c.size), c.accepted) << c.offset;
        EXPECT_EQ(indexes->update(source.data(), c.offset, c.size), c.accepted) << c.offset;
        // Starts non-null so that the check after the vertex lock proves a refused lock clears the
        // pointer.
        void* data = &data;
        EXPECT_EQ(vertices->lock(&data, c.offset, c.size), c.accepted) << c.offset;
        EXPECT_EQ(data != nullptr, c.accepted);
        EXPECT_EQ(indexes->lock(&data, c.offset, c.size), c.accepted) << c.offset;
        for (unsigned char* bytes : {vertices->getData(), indexes->getData()}) {
            // Counts source bytes from the offset on; the huge offset becomes -16 as an int, so
            // there the whole block is searched.
            unsigned int copied = 0;
            for (int i = 0; i < 100; ++i)
                copied += bytes[i] == 0x11 && i >= int(c.offset);
            EXPECT_EQ(copied, c.copied) << c.offset;
        }
    }
}

TEST(MemBlockTest, TheModuleListsTheViewAndBothBlocksInOrder) {
    SmartPtr<quor::tal2::IModule> module{rend::newMiscModule()};
    std::vector<quor::tal2::ClassRegInfo> classes;
    module->getClassList(classes);
    std::vector<std::pair<unsigned int, std::string>> rows;
    for (const quor::tal2::ClassRegInfo& row : classes)
        rows.emplace_back(row.classId, row.name);
    // Comparing whole vectors fixes the order and the numeric ids along with the names.
    EXPECT_EQ(rows,
        (std::vector<std::pair<unsigned int, std::string>>{{184730624u, "quor.tal2.rend.RenderView.Standard"},
            {648317435u, "quor.tal2.rend.IndexBlock.Memory"}, {3217567133u, "quor.tal2.rend.VertexBlock.Memory"}}));
    std::vector<quor::tal2::SingletonRegInfo> singletons;
    module->getSingletonList(singletons);
    EXPECT_TRUE(singletons.empty());
    for (unsigned int iid : {1u, quor::tal2::IID_IModule, quor::tal2::IID_IClassServer})
        EXPECT_NE(module->queryInterface(iid), nullptr) << iid;
    EXPECT_TRUE(module->init());
    EXPECT_TRUE(module->close());
}

TEST(MemBlockTest, TheModuleMakesBothBlocksAndRefusesAnOuterObject) {
    SmartPtr<quor::tal2::IClassManager> registry{new quor::tal2::ClassManager()};
    SmartPtr<quor::tal2::IModule> module{rend::newMiscModule()};
    // The registry creates through its registered servers, so this comes before the createInstance
    // calls.
    registry->registerServer(module.get());
    SmartPtr<quor::tal2::IBase> vertices{
        registry->createInstance(rend::CID_MemVertexBlock, rend::IID_IMemVertexBlock, nullptr)};
    SmartPtr<quor::tal2::IBase> indexes{
        registry->createInstance(rend::CID_MemIndexBlock, rend::IID_IMemIndexBlock, nullptr)};
    ASSERT_NE(vertices.get(), nullptr);
    ASSERT_NE(indexes.get(), nullptr);
    EXPECT_NE(vertices->queryInterface(rend::IID_IVertexBlock), nullptr);
    EXPECT_NE(indexes->queryInterface(rend::IID_IIndexBlock), nullptr);
    EXPECT_EQ(vertices->queryInterface(rend::IID_IIndexBlock), nullptr);
    // A non-null outer object yields null for either class, and so does asking the index block for
    // the vertex interface.
    EXPECT_EQ(registry->createInstance(rend::CID_MemVertexBlock, rend::IID_IMemVertexBlock, vertices.get()), nullptr);
    EXPECT_EQ(registry->createInstance(rend::CID_MemIndexBlock, rend::IID_IMemIndexBlock, vertices.get()), nullptr);
    EXPECT_EQ(registry->createInstance(rend::CID_MemIndexBlock, rend::IID_IVertexBlock, nullptr), nullptr);
}

}  // namespace
}  // namespace tarvos::test
