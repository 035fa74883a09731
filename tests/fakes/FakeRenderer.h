#pragma once
// A recording renderer, shader manager and texture manager as geometry and the tools meet them. The
// renderer writes one line per call ("beginBlockCluster StandardMesh/house", "createVertexBlock 1 1041 4",
// "endBlockCluster", "setVertexBlock 0", "drawBlock 2 0 0"), has a viewport the test sets and keeps every
// block it made; blocks hold their bytes, count their locks and refuse one while their cluster is still
// open, as the real blocks do (or when the test says so); a vertex block counts unlocks without a lock. The shader manager answers a shader per name (transparent for the names the
// test lists) and records the names; the texture manager records loads, reloads and unloads. The test owns
// the fakes with the reference they start with.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/VertexFormat.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeRenderer;

// What a vertex or an index block shares: its bytes, its cluster and its locks.
template <class Itf>
class FakeBlock : public quor::tal2::RefCounted<Itf> {
public:
    FakeBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat, unsigned int count,
        unsigned int stride)
        : renderer(renderer), cluster(std::move(cluster)), blockFormat(blockFormat), count(count),
          bytes(std::size_t(count) * stride) {}

    bool lock(void** data, unsigned int offset, unsigned int size) override;
    bool update(const void* source, unsigned int offset, unsigned int size) override {
        void* data = nullptr;
        if (!lock(&data, offset, size))
            return false;
        std::memcpy(data, source, size ? size : bytes.size());
        locked = false;
        return true;
    }

    const FakeRenderer& renderer;
    std::string cluster;
    unsigned int blockFormat;
    unsigned int count;
    std::vector<unsigned char> bytes;
    bool locked = false;
    int locks = 0;
    int unlocks = 0;
    int unlocksWithoutLock = 0;
    bool refuseLock = false;
};

class FakeVertexBlock : public FakeBlock<quor::tal2::rend::IVertexBlock> {
public:
    FakeVertexBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat, unsigned int format,
        unsigned int count)
        : FakeBlock(renderer, std::move(cluster), blockFormat, count, quor::tal2::rend::getVertexStride(format)),
          format(format) {}
    bool unlock(bool) override {
        unlocksWithoutLock += !locked;
        locked = false;
        ++unlocks;
        return true;
    }
    unsigned int getVertexFormat() override { return format; }
    unsigned int getNumVertices() override { return count; }
    // Word w of vertex v.
    float word(unsigned int v, unsigned int w) const {
        float value;
        std::memcpy(&value, bytes.data() + std::size_t(v) * quor::tal2::rend::getVertexStride(format) + 4 * w, 4);
        return value;
    }

    unsigned int format;
};

class FakeIndexBlock : public FakeBlock<quor::tal2::rend::IIndexBlock> {
public:
    FakeIndexBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat, unsigned int count)
        : FakeBlock(renderer, std::move(cluster), blockFormat, count, 2) {}
    bool unlock() override {
        locked = false;
        ++unlocks;
        return true;
    }
    unsigned int getNumIndices() override { return count; }
    std::vector<std::uint16_t> indexes() const {
        std::vector<std::uint16_t> values(count);
        if (count)
            std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    }
};

class FakeRenderer : public quor::tal2::RefCounted<quor::tal2::rend::IRenderer> {
public:
    void beginBlockCluster(const std::string& name, unsigned int, unsigned int, const std::string&) override {
        calls.push_back("beginBlockCluster " + name);
        openCluster = name;
    }
    void endBlockCluster() override {
        calls.push_back("endBlockCluster");
        openCluster.clear();
    }
    std::string getGlobalCluster() override { return globalCluster; }
    quor::tal2::rend::IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int format,
        unsigned int count) override {
        calls.push_back("createVertexBlock " + std::to_string(blockFormat) + " " + std::to_string(format) + " " +
                        std::to_string(count));
        if (refuseBlocks)
            return nullptr;
        auto* block = new FakeVertexBlock(*this, openCluster, blockFormat, format, count);
        block->refuseLock = refuseLocks;
        vertexBlocks.emplace_back(quor::tal2::addRefed(block));
        return block;
    }
    quor::tal2::rend::IIndexBlock* createIndexBlock(unsigned int blockFormat, unsigned int, unsigned int count) override {
        calls.push_back("createIndexBlock " + std::to_string(blockFormat) + " " + std::to_string(count));
        if (refuseBlocks)
            return nullptr;
        auto* block = new FakeIndexBlock(*this, openCluster, blockFormat, count);
        indexBlocks.emplace_back(quor::tal2::addRefed(block));
        return block;
    }
    void getViewport(unsigned int& x, unsigned int& y, unsigned int& width, unsigned int& height) override {
        x = viewport[0];
        y = viewport[1];
        width = viewport[2];
        height = viewport[3];
    }
    void setVertexBlock(quor::tal2::rend::IVertexBlock* block, unsigned int stream) override {
        boundBlock = block;
        calls.push_back("setVertexBlock " + std::to_string(stream));
    }
    void drawBlock(quor::tal2::rend::BlockPrimitive primitive, unsigned int first, unsigned int count) override {
        calls.push_back("drawBlock " + std::to_string(int(primitive)) + " " + std::to_string(first) + " " +
                        std::to_string(count));
    }
    float getGlobalLodPercent() override { return lodPercent; }
    float getGlobalLodRadius() override { return lodRadius; }
    float getGlobalLodRadiusScaleFactor() override { return lodRadiusScaleFactor; }
    void setIndexBlock(quor::tal2::rend::IIndexBlock* block, unsigned int) override { boundIndexBlock = block; }
    // Recorded as "drawIndexedBlock primitive first count".
    void drawIndexedBlock(int primitive, unsigned int first, unsigned int count) override {
        calls.push_back("drawIndexedBlock " + std::to_string(primitive) + " " + std::to_string(first) + " " +
                        std::to_string(count));
    }
    void preLoadTexture(quor::tal2::rend::ITexture*) override { calls.push_back("preLoadTexture"); }
    bool getNativeSupportTextureFormat(unsigned int format) override { return nativeFormats.count(format) > 0; }
    int getATIVersion() override { return atiVersion; }

    std::vector<std::string> calls;
    std::string openCluster;
    std::string globalCluster;
    bool refuseBlocks = false;
    bool refuseLocks = false;  // of the vertex blocks made from now on
    unsigned int viewport[4] = {0, 0, 640, 480};
    quor::tal2::rend::IVertexBlock* boundBlock = nullptr;
    float lodPercent = 1.0f;
    float lodRadius = 0.0f;  // nothing counts as small
    float lodRadiusScaleFactor = 1.0f;
    std::set<unsigned int> nativeFormats{quor::tal2::rend::TF_RGB, quor::tal2::rend::TF_ARGB,
        quor::tal2::rend::TF_S3TC1};
    int atiVersion = 0;
    quor::tal2::rend::IIndexBlock* boundIndexBlock = nullptr;
    std::vector<quor::tal2::SmartPtr<FakeVertexBlock>> vertexBlocks;
    std::vector<quor::tal2::SmartPtr<FakeIndexBlock>> indexBlocks;
};

template <class Itf>
bool FakeBlock<Itf>::lock(void** data, unsigned int offset, unsigned int size) {
    ++locks;
    // Blocks are written only once their cluster is complete.
    if (refuseLock || locked || (!cluster.empty() && renderer.openCluster == cluster)) {
        *data = nullptr;
        return false;
    }
    locked = true;
    *data = bytes.data() + offset;
    return true;
}

class FakeShader : public quor::tal2::RefCounted<quor::tal2::rend::IShader> {
public:
    FakeShader(std::string name, bool transparent) : name(std::move(name)), transparent(transparent) {}
    int getPassCount() override { return 1; }
    bool beginPass(int) override { return true; }
    void endPass(int) override {}
    bool isTransparent() override { return transparent; }
    bool isLoaded() override { return true; }
    bool load() override { return true; }

    std::string name;
    bool transparent;
};

class FakeShaderManager : public quor::tal2::RefCounted<quor::tal2::rend::IShaderManager> {
public:
    quor::tal2::rend::IShader* load(const std::string& name) override {
        loads.push_back(name);
        return new FakeShader(name, transparentNames.count(name) > 0);
    }
    void addBuilder(quor::tal2::rend::ISubShaderBuilder* builder) override {
        builders[builder->getName()] = quor::tal2::addRefed(builder);
    }
    quor::tal2::rend::ISubShaderBuilder* getBuilder(const std::string& name) override {
        auto found = builders.find(name);
        return found == builders.end() ? nullptr : found->second.get();
    }

    std::vector<std::string> loads;
    std::set<std::string> transparentNames;
    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::rend::ISubShaderBuilder>> builders;
};

// A texture of the given size and format whose level 0 is the bytes the test gives; a lock that the
// test refuses fails.
class FakeTexture : public quor::tal2::RefCounted<quor::tal2::rend::ITexture2D> {
public:
    explicit FakeTexture(std::string name, unsigned int width = 4, unsigned int height = 4,
        unsigned int format = quor::tal2::rend::TF_ARGB)
        : name(std::move(name)), width(width), height(height), format(format) {}
    unsigned int getWidth() override { return width; }
    unsigned int getHeight() override { return height; }
    unsigned int getNumLods() override { return 1; }
    unsigned int getFormat() override { return format; }
    bool lock(const void*, unsigned int, unsigned int, void** data, unsigned int) override {
        ++locks;
        *data = refuseLocks > 0 ? nullptr : level0.data();
        return refuseLocks-- <= 0;
    }
    bool unlock(unsigned int) override { return true; }

    std::string name;
    unsigned int width, height, format;
    std::vector<unsigned char> level0;
    int refuseLocks = 0;  // how many locks fail before one succeeds
    int locks = 0;
};

// Loads give a new texture per call, the test's own texture for its names, and the one default texture
// for the names it lists as missing (and for "defaultTexture").
class FakeTextureManager : public quor::tal2::RefCounted<quor::tal2::rend::ITextureManager> {
public:
    quor::tal2::rend::ITexture* load(const std::string& name) override {
        calls.push_back("load " + name);
        if (auto found = textures.find(name); found != textures.end())
            return quor::tal2::addRefed(found->second.get()).detach();
        if (name == "defaultTexture" || missing.count(name))
            return quor::tal2::addRefed(defaultTexture.get()).detach();
        return new FakeTexture(name);
    }
    void setSkipMipmapsTemp(unsigned int count) override {
        calls.push_back("setSkipMipmapsTemp " + std::to_string(count));
    }
    bool reload(quor::tal2::rend::ITexture* texture) override {
        calls.push_back("reload " + static_cast<FakeTexture*>(texture)->name);
        return true;
    }
    void unload(const std::string& name) override { calls.push_back("unload " + name); }
    // The level loader's calls: "textures.<call> <argument>" on the log when given, else on calls.
    void setAlternativePathLocked(bool locked) override { note(std::string("textures.locked ") + (locked ? "1" : "0")); }
    void preCacheTexture(const std::string& name) override { note("textures.preCache " + name); }
    void setDdsChecksum(unsigned int value) override {
        ddsChecksum = value;
        note("textures.ddsChecksum " + std::to_string(value));
    }
    unsigned int getDdsChecksum() override { return ddsChecksum; }
    void setDdsChecksumActive(bool on) override { note(std::string("textures.ddsActive ") + (on ? "1" : "0")); }

    std::vector<std::string> calls;
    std::map<std::string, quor::tal2::SmartPtr<FakeTexture>> textures;
    std::set<std::string> missing;
    quor::tal2::SmartPtr<FakeTexture> defaultTexture{new FakeTexture("defaultTexture")};
    std::vector<std::string>* log = nullptr;
    unsigned int ddsChecksum = 7;

private:
    void note(const std::string& line) { (log ? *log : calls).push_back(line); }
};

}  // namespace tarvos::test
