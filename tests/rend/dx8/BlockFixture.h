#pragma once
// A block manager over the recording renderer and device, with helpers that make blocks in a cluster
// bracket and reach their device side (implementation interface, mapper, device buffer).
#include "core/SmartPtr.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/dx8/DX8BlockManager.h"
#include "tests/rend/dx8/BlockRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

namespace rend = quor::tal2::rend;
using quor::tal2::SmartPtr;

// Engine vertex formats: position only (12 bytes), a diffuse colour only (4 bytes), position with bit 0x2
// (no device layout).
inline constexpr unsigned int kPosition = 0x1;
inline constexpr unsigned int kDiffuse = 0x40;
inline constexpr unsigned int kPositionWithNonNative = 0x1 | 0x2;

inline rend::IDX8VertexBlockImpl* implOf(rend::IVertexBlock* block) {
    return static_cast<rend::IDX8VertexBlockImpl*>(block->queryInterface(rend::IID_IDX8VertexBlockImpl));
}
inline rend::IDX8IndexBlockImpl* implOf(rend::IIndexBlock* block) {
    return static_cast<rend::IDX8IndexBlockImpl*>(block->queryInterface(rend::IID_IDX8IndexBlockImpl));
}
inline RecordingBuffer* bufferOf(rend::IVertexBlock* block) {
    return static_cast<RecordingBuffer*>(implOf(block)->getDX8VertexBuffer());
}
inline RecordingIndexBuffer* bufferOf(rend::IIndexBlock* block) {
    return static_cast<RecordingIndexBuffer*>(implOf(block)->getDX8IndexBuffer());
}
// Whether the text appears among the messages.
inline bool logged(const DebugCapture& log, const std::string& text) {
    const std::vector<std::string> errors = log.errors();
    return std::find(errors.begin(), errors.end(), text) != errors.end();
}

class BlockTest : public ::testing::Test {
protected:
    using VertexBlock = SmartPtr<rend::IVertexBlock>;
    using IndexBlock = SmartPtr<rend::IIndexBlock>;

    void open(const std::string& cluster = "") { manager->beginBlockCluster(cluster, 0, 0, ""); }
    void close() { manager->endBlockCluster(); }
    VertexBlock vertex(unsigned int blockFormat, unsigned int format, unsigned int count) {
        return VertexBlock(manager->createVertexBlock(blockFormat, format, count));
    }
    IndexBlock index(unsigned int blockFormat, unsigned int format, unsigned int count) {
        return IndexBlock(manager->createIndexBlock(blockFormat, rend::IndexFormatFlags(format), count));
    }
    // One block made in a bracket of its own.
    VertexBlock closedVertex(unsigned int blockFormat, unsigned int format, unsigned int count,
        const std::string& cluster = "") {
        open(cluster);
        VertexBlock block = vertex(blockFormat, format, count);
        close();
        return block;
    }
    IndexBlock closedIndex(unsigned int blockFormat, unsigned int format, unsigned int count,
        const std::string& cluster = "") {
        open(cluster);
        IndexBlock block = index(blockFormat, format, count);
        close();
        return block;
    }
    // Fills the block's whole range with the byte through lock and unlock.
    template <class Block>
    bool fill(Block& block, unsigned char byte, unsigned int size = 0) {
        void* data = nullptr;
        if (!block->lock(&data, 0, size))
            return false;
        std::memset(data, byte, size ? size : implSize(block.get()));
        return unlockOf(block.get());
    }
    static unsigned int implSize(rend::IVertexBlock* block) { return implOf(block)->getSizeBytesNative(); }
    static unsigned int implSize(rend::IIndexBlock* block) { return implOf(block)->getSizeBytes(); }
    static bool unlockOf(rend::IVertexBlock* block) { return block->unlock(true); }
    static bool unlockOf(rend::IIndexBlock* block) { return block->unlock(); }

    DebugCapture log;
    RecordingDevice device;
    SmartPtr<BlockRenderer> renderer{new BlockRenderer(&device)};
    std::unique_ptr<rend::DX8BlockManager> manager{new rend::DX8BlockManager(renderer.get())};
};

}  // namespace tarvos::test
