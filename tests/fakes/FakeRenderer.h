#pragma once
// A recording renderer as the engine's drawing code meets it: one line per call ("beginBlockCluster ",
// "createVertexBlock 1 65 2000", "drawBlock 2 0 0"), a viewport the test sets, and vertex blocks that keep
// their bytes, count their locks and unlocks and can be told to refuse a lock (or be made refusing). The test owns the renderer
// with the reference it starts with.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"

#include <cstring>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeVertexBlock : public quor::tal2::RefCounted<quor::tal2::rend::IVertexBlock> {
public:
    FakeVertexBlock(unsigned int format, unsigned int count, unsigned int stride)
        : format(format), count(count), bytes(std::size_t(count) * stride) {}

    bool lock(void** data, unsigned int offset, unsigned int) override {
        ++locks;
        if (refuseLock || locked || offset > bytes.size()) {
            *data = nullptr;
            return false;
        }
        locked = true;
        *data = bytes.data() + offset;
        return true;
    }
    // An unlock without a lock is counted as a fault of the caller.
    bool unlock(bool) override {
        ++unlocks;
        if (!locked)
            ++unlocksWithoutLock;
        locked = false;
        return true;
    }
    bool update(const void* source, unsigned int offset, unsigned int size) override {
        void* data = nullptr;
        if (!lock(&data, offset, size))
            return false;
        std::memcpy(data, source, size ? size : bytes.size() - offset);
        return unlock(true);
    }
    unsigned int getVertexFormat() override { return format; }
    unsigned int getNumVertices() override { return count; }

    unsigned int format;
    unsigned int count;
    std::vector<unsigned char> bytes;
    bool refuseLock = false;
    bool locked = false;
    int locks = 0;
    int unlocks = 0;
    int unlocksWithoutLock = 0;
};

class FakeRenderer : public quor::tal2::RefCounted<quor::tal2::rend::IRenderer> {
public:
    using IVertexBlock = quor::tal2::rend::IVertexBlock;

    void beginBlockCluster(const std::string& name, unsigned int, unsigned int, const std::string&) override {
        calls.push_back("beginBlockCluster " + name);
    }
    void endBlockCluster() override { calls.push_back("endBlockCluster"); }
    // Blocks of the vertex size the test gives (16 bytes: a position and a colour).
    IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int format, unsigned int count) override {
        calls.push_back("createVertexBlock " + std::to_string(blockFormat) + " " + std::to_string(format) + " " +
                        std::to_string(count));
        if (refuseBlocks)
            return nullptr;
        auto* block = new FakeVertexBlock(format, count, vertexSize);
        block->refuseLock = refuseLocks;
        vertexBlocks.emplace_back(quor::tal2::addRefed(block));
        return block;
    }
    void getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) override {
        x = viewport[0];
        y = viewport[1];
        width = viewport[2];
        height = viewport[3];
    }
    void setVertexBlock(IVertexBlock* block, unsigned int stream) override {
        boundBlock = block;
        calls.push_back("setVertexBlock " + std::to_string(stream));
    }
    void drawBlock(quor::tal2::rend::BlockPrimitive primitive, unsigned int first, unsigned int count) override {
        calls.push_back("drawBlock " + std::to_string(int(primitive)) + " " + std::to_string(first) + " " +
                        std::to_string(count));
    }

    std::vector<std::string> calls;
    std::vector<quor::tal2::SmartPtr<FakeVertexBlock>> vertexBlocks;
    IVertexBlock* boundBlock = nullptr;
    unsigned int viewport[4] = {0, 0, 640, 480};
    unsigned int vertexSize = 16;
    bool refuseBlocks = false;
    bool refuseLocks = false;  // of the blocks made from now on
};

}  // namespace tarvos::test
