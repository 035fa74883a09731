/*
 * Stands in for the rendering engine in tests: code under test calls the engine's interfaces, and
 * the fakes log the calls, keep the objects they make and answer from public fields the test sets
 * beforehand. The renderer's open cluster name ties it to its blocks, which look it up at each
 * lock to decide whether to refuse. Textures share one base for format and level answers, and the
 * renderer and the texture manager both make them. Refusal flags are read at the moment of the
 * call, mostly after the call is logged, so a refused call still shows up in the log.
 */
#pragma once
// A recording renderer, shader manager and texture manager as geometry and the tools meet them. The
// renderer writes one line per call ("beginBlockCluster StandardMesh/house", "createVertexBlock 1 1041 4",
// "endBlockCluster", "setVertexBlock 0", "drawBlock 2 0 0"), has a viewport the test sets and keeps every
// block it made; blocks hold their bytes, count their locks and refuse one while their cluster is still
// open, as the real blocks do (or when the test says so); a vertex block counts unlocks without a lock. The shader manager answers a shader per name (transparent for the names the
// test lists) and records the names; the texture manager records loads, reloads and unloads. The test owns
// the fakes with the reference they start with.
#include "core/ClassManager.h"
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/IRenderStats.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/ITextureCube.h"
#include "rend/api/ITextureDebugInfo.h"
#include "rend/api/Sprite.h"
#include "rend/api/VertexFormat.h"
#include "platform/mac/D3D8.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

// Declared ahead because the blocks refer to the renderer and the renderer to the textures; the
// bodies that look inside these classes follow further down, once the classes are complete.
class FakeRenderer;
class FakeTexture;
class FakeTextureCube;

// What a vertex or an index block shares: its bytes, its cluster and its locks.
template <class Itf>
class FakeBlock : public quor::tal2::RefCounted<Itf> {
public:
    // The count is widened before the multiplication, so a large block cannot overflow 32 bits. 12
    // vertices of a 32-byte stride give 384 zeroed bytes.
    FakeBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat, unsigned int count,
        unsigned int stride)
        : renderer(renderer), cluster(std::move(cluster)), blockFormat(blockFormat), count(count),
          bytes(std::size_t(count) * stride) {}

    // Defined after FakeRenderer, whose open cluster it reads.
    bool lock(void** data, unsigned int offset, unsigned int size) override;
    // Goes through lock, so it is refused on the same grounds and adds to locks and lastLockSize,
    // but it leaves unlocks alone. A test that compares locks with unlocks must allow for that.
    bool update(const void* source, unsigned int offset, unsigned int size) override {
        void* data = nullptr;
        if (!lock(&data, offset, size))
            return false;
        // A size of 0 means the whole block: at offset 0 a block of 72 bytes takes 72 bytes from
        // the source, which must hold that many.
        std::memcpy(data, source, size ? size : bytes.size());
        // Cleared by hand, because unlock takes an argument in the vertex interface and none in
        // the index interface, so this shared base has no single unlock to call.
        locked = false;
        return true;
    }

    // A plain reference: the renderer holds its blocks by smart pointer, and a counted reference
    // back would keep both alive for good. The renderer must therefore still exist whenever a
    // block is locked.
    const FakeRenderer& renderer;
    // The cluster that was open when the block was made. Empty for a block made outside a cluster,
    // which skips the open-cluster check in lock.
    std::string cluster;
    unsigned int blockFormat;
    // A count of 0 marks a dynamic block, whose bytes grow to fit each lock; the count itself
    // stays 0.
    unsigned int count;
    // Growing a dynamic block may move these bytes, so a pointer from an earlier lock must not be
    // used after a later one.
    std::vector<unsigned char> bytes;
    // Set by a lock that succeeds and cleared by unlock; while it is set, a further lock is
    // refused.
    bool locked = false;
    // Counts attempts, the refused ones and those made by update included.
    int locks = 0;
    unsigned int lastLockSize = 0;  // the size the last lock asked for
    int unlocks = 0;
    // Raised by the vertex block's unlock; the index block's leaves it at 0.
    int unlocksWithoutLock = 0;
    // A vertex block starts with the renderer's refuseLocks; for an index block the test sets it
    // directly.
    bool refuseLock = false;
};

class FakeVertexBlock : public FakeBlock<quor::tal2::rend::IVertexBlock> {
public:
    FakeVertexBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat, unsigned int format,
        unsigned int count);
    ~FakeVertexBlock() override;
    bool unlock(bool) override {
        // Must come before the flag is cleared, or each unlock would count as one without a lock.
        // Lock, unlock, unlock gives unlocks 2 and unlocksWithoutLock 1.
        unlocksWithoutLock += !locked;
        locked = false;
        ++unlocks;
        return true;
    }
    unsigned int getVertexFormat() override { return format; }
    unsigned int getBlockFormat() override { return blockFormat; }
    unsigned int getVertexStride() override { return quor::tal2::rend::getVertexStride(format); }
    // Follows the growth of a dynamic block, while getNumVertices goes on answering the 0 it was
    // made with.
    unsigned int getSizeBytes() override { return static_cast<unsigned int>(bytes.size()); }
    unsigned int getNumVertices() override { return count; }
    // Word w of vertex v.
    float word(unsigned int v, unsigned int w) const {
        // Word 3 of vertex 2 with a stride of 32 is read at byte 2 * 32 + 4 * 3 = 76. The copy
        // avoids reading raw bytes through a float pointer. Nothing checks the range, so v and w
        // must lie within the bytes held.
        float value;
        std::memcpy(&value, bytes.data() + std::size_t(v) * quor::tal2::rend::getVertexStride(format) + 4 * w, 4);
        return value;
    }

    unsigned int format;
};

class FakeIndexBlock : public FakeBlock<quor::tal2::rend::IIndexBlock> {
public:
    FakeIndexBlock(const FakeRenderer& renderer, std::string cluster, unsigned int blockFormat, unsigned int count);
    ~FakeIndexBlock() override;
    bool unlock() override {
        // Accepts an unlock without a lock and counts it like any other.
        locked = false;
        ++unlocks;
        return true;
    }
    unsigned int getNumIndices() override { return count; }
    unsigned int getSizeBytes() override { return static_cast<unsigned int>(bytes.size()); }
    unsigned int getIndexStride() override { return 2; }
    unsigned int getBlockFormat() override { return blockFormat; }
    unsigned int getIndexFormat() override { return quor::tal2::rend::IndexFormat16; }
    std::vector<std::uint16_t> indexes() const {
        // Sized by the count, not by the bytes. For a fixed block both agree, at two bytes an
        // index. A dynamic block has count 0 and answers an empty list even after it has grown,
        // which also keeps the copy from running past values.
        std::vector<std::uint16_t> values(count);
        if (count)
            std::memcpy(values.data(), bytes.data(), bytes.size());
        return values;
    }
};

class FakeVertexShader : public quor::tal2::RefCounted<quor::tal2::rend::IVertexShader> {
public:
    explicit FakeVertexShader(std::string name);
    ~FakeVertexShader() override;
    // A fixed 0, so the fakes cannot be told apart by handle; tests tell them apart by name.
    std::uint32_t getHandle() override { return 0; }
    const std::vector<std::uint32_t>& getCode() override { return none; }
    const std::vector<std::uint32_t>& getDeclaration() override { return none; }
    std::string name;
    // Both getters return a reference, so the empty list has to live as long as the shader; one
    // member serves code and declaration alike.
    std::vector<std::uint32_t> none;
};

// A renderer's texture list that logs each call: "addTexture wall" (the texture's name when it is a fake
// texture, else "texture", or "null"), "print sky", "skipMipmap sky 1 2", "printNames", "printLoaded".
class FakeTextureList : public quor::tal2::RefCounted<quor::tal2::rend::ITextureDebugInfo> {
public:
    // Defined out of line because it looks for a FakeTexture, which is only declared at this
    // point.
    void addTexture(quor::tal2::rend::ITexture* texture) override;
    void print(const std::string& name) override { calls.push_back("print " + name); }
    void skipMipmap(const std::string& name, unsigned int first, unsigned int count) override {
        calls.push_back("skipMipmap " + name + " " + std::to_string(first) + " " + std::to_string(count));
    }
    void printNames() override { calls.push_back("printNames"); }
    void printLoaded() override { calls.push_back("printLoaded"); }

    // One line a call, in call order.
    std::vector<std::string> calls;
};

// With a device attached, the draw calls also reach the device's log as the real renderer sends them. It
// starts ("init 800 600 32 windowed", "close", "update") in the mode it is given, refusing when told to,
// and answers the Direct3D 8 renderer's interfaces only when it is told it is one ("validateResources 1"), and
// the render statistics (the counters in stats, in the interface's order) only when told to keep them.
class FakeRenderer : public quor::tal2::RefCounted<quor::tal2::rend::IRenderer, quor::tal2::rend::IPCDX8Renderer,
                         quor::tal2::rend::IDX8RendererImpl, quor::tal2::rend::IRenderStats> {
public:
    FakeRenderer();
    ~FakeRenderer() override;
    // The base would answer each interface in its list, so the optional ones have to be turned
    // away here first. The flags are read at each query, so a test may switch them between two
    // queries. Code that gets null must cope with a renderer that lacks the interface.
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        if ((iid == quor::tal2::rend::IID_IPCDX8Renderer || iid == quor::tal2::rend::IID_IDX8RendererImpl) &&
            !pcRenderer)
            return nullptr;
        if (iid == quor::tal2::rend::IID_IRenderStats && !keepsStats)
            return nullptr;
        return RefCountedOn::queryInterface(iid);
    }
    bool init(const quor::tal2::rend::VIDEOMODE& mode, quor::tal2::rend::IWindow* window) override {
        calls.push_back("init " + std::to_string(mode.width) + " " + std::to_string(mode.height) + " " +
                        std::to_string(mode.bitDepth) + (mode.windowed ? " windowed" : " full screen"));
        // Kept before the refusal, so a test can check which window was handed over even when init
        // fails. The mode is stored only on success, and a refused init leaves videoMode as it
        // was.
        initWindow = window;
        if (refuseInit)
            return false;
        videoMode = mode;
        return true;
    }
    // Logged whatever it answers; closeResult lets a test play a renderer that fails to close.
    bool close() override {
        calls.push_back("close");
        return closeResult;
    }
    // "setVideoMode 640 480"; the one mode of the list becomes it.
    bool setVideoMode(const quor::tal2::rend::VIDEOMODE& mode) override {
        calls.push_back("setVideoMode " + std::to_string(mode.width) + " " + std::to_string(mode.height));
        videoMode = mode;
        return true;
    }
    // Hands out the member's own address, so a caller that keeps the pointer sees the modes set
    // later.
    quor::tal2::rend::VIDEOMODE* getVideoMode() override { return &videoMode; }
    // The current mode alone unless the test lists the modes.
    const quor::tal2::rend::VIDEOMODE* getVideoModes() const override {
        // Must branch on the same condition as getNumVideoModes, or a caller would walk past the
        // end of the single mode. With two modes listed the pair answers the list and 2; with
        // none, &videoMode and 1.
        return videoModes.empty() ? &videoMode : videoModes.data();
    }
    int getNumVideoModes() override { return videoModes.empty() ? 1 : static_cast<int>(videoModes.size()); }
    // Adding to the list may move it, so fill it before the code under test asks for the modes.
    // The current mode is not added to it.
    std::vector<quor::tal2::rend::VIDEOMODE> videoModes;
    void update() override { calls.push_back("update"); }
    bool getSupportsLinearMipFiltering() override { return linearMipFiltering; }
    bool validateResources(bool recreate) override {
        calls.push_back(std::string("validateResources ") + (recreate ? "1" : "0"));
        return true;
    }
    bool reInit3DDevice() override {
        calls.push_back("reInit3DDevice");
        return true;
    }
    void beginBlockCluster(const std::string& name, unsigned int, unsigned int, const std::string&) override {
        calls.push_back("beginBlockCluster " + name);
        // Blocks made from here on take this name and refuse locks until the cluster ends. There
        // is one name and no nesting: a second begin replaces the first, whose blocks can then be
        // locked. Opening a name again makes the older blocks of that name refuse once more.
        openCluster = name;
    }
    void endBlockCluster() override {
        calls.push_back("endBlockCluster");
        // Clearing the name is what lets the cluster's blocks be locked; a block compares its own
        // name with this one at each lock.
        openCluster.clear();
    }
    // Answers the field the test sets; beginGlobalCluster leaves it and openCluster alone, so
    // global clusters do not hold back any lock.
    const std::string& getGlobalCluster() override { return globalCluster; }
    void beginGlobalCluster(const std::string&) override {}
    void endGlobalCluster() override {}
    unsigned int getGlobalStaticVertexBufferNumBytes() override { return 0; }
    quor::tal2::rend::IVertexBlock* createVertexBlock(unsigned int blockFormat, unsigned int format,
        unsigned int count) override {
        // Logged ahead of the refusal, so a test can count the attempts as well as the blocks.
        calls.push_back("createVertexBlock " + std::to_string(blockFormat) + " " + std::to_string(format) + " " +
                        std::to_string(count));
        if (refuseBlocks)
            return nullptr;
        // The block copies the open cluster's name now; a cluster opened later does not change
        // where it belongs.
        auto* block = new FakeVertexBlock(*this, openCluster, blockFormat, format, count);
        // Copied once, so changing refuseLocks later affects new blocks and not this one.
        block->refuseLock = refuseLocks;
        // Takes a reference of the renderer's own besides the one returned, so the test can still
        // read the block after the code under test has released it.
        vertexBlocks.emplace_back(quor::tal2::addRefed(block));
        return block;
    }
    quor::tal2::rend::IIndexBlock* createIndexBlock(unsigned int blockFormat, quor::tal2::rend::IndexFormatFlags,
        unsigned int count) override {
        calls.push_back("createIndexBlock " + std::to_string(blockFormat) + " " + std::to_string(count));
        if (refuseBlocks)
            return nullptr;
        // Unlike a vertex block, this one does not take over refuseLocks.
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
    // "setViewport 0 0 800 600"; the viewport getViewport answers.
    void setViewport(unsigned int x, unsigned int y, unsigned int width, unsigned int height) override {
        calls.push_back("setViewport " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
                        " " + std::to_string(height));
        // The viewport is kept as x, y, width, height, the order in which getViewport reads it
        // back.
        viewport[0] = x, viewport[1] = y, viewport[2] = width, viewport[3] = height;
    }
    void setDepthRange(float minZ, float maxZ) override { depthRange[0] = minZ, depthRange[1] = maxZ; }
    // The arguments come in the opposite order to setDepthRange, maximum first. After
    // setDepthRange(0.1, 0.9) the first argument receives 0.9 and the second 0.1.
    void getDepthRange(float& maxZ, float& minZ) override { maxZ = depthRange[1], minZ = depthRange[0]; }
    bool getVSyncEnabled() override { return vSync; }
    // "setVSyncEnabled 1 0".
    void setVSyncEnabled(bool on, bool force) override {
        calls.push_back(std::string("setVSyncEnabled ") + (on ? "1" : "0") + (force ? " 1" : " 0"));
        // Only the first argument decides the state; force shows up in the log alone.
        vSync = on;
    }
    // The counters the statistics page shows, in its order; the others 0.
    void setEnable(bool enable) override { statsEnabled = enable; }
    // A stored flag and no more: the counters answer the same whether statistics are enabled or
    // not.
    bool getEnable() override { return statsEnabled; }
    // Each getter is tied to a fixed slot of stats, which tests fill by index. Reordering the
    // slots would silently shift the numbers a test expects.
    int getNumStaticVertexBlocks() override { return int(stats[0]); }
    int getAllocSizeBytesStaticVertexBlocks() override { return int(stats[1]); }
    int getNumStaticVertexBuffers() override { return int(stats[2]); }
    int getNumDynamicVertexBlocks() override { return int(stats[3]); }
    int getAllocSizeBytesDynamicVertexBlocks() override { return int(stats[4]); }
    int getNumDynamicVertexBuffers() override { return int(stats[5]); }
    int getNumStaticIndexBuffers() override { return int(stats[6]); }
    int getNumDynamicIndexBuffers() override { return int(stats[7]); }
    int getDrawCount() override { return int(stats[8]); }
    int getTrianglesDrawn() override { return int(stats[9]); }
    int getTexturesLoaded() override { return int(stats[10]); }
    int getTexturesLoadedSize() override { return int(stats[11]); }
    int getAvailableTextureVideoMemory() override { return int(stats[12]); }
    // Slots 13 and 14 are also written by the renderer itself, through addTextureSwitch and
    // setTexturesUsedSize, so a test's starting values there may grow.
    int getTextureSwitches() override { return int(stats[13]); }
    int getTexturesUsedSize() override { return int(stats[14]); }
    int getTexturesUsed() override { return 0; }
    int getAllocSizeBytesSemiStaticVertexBlocks() override { return 0; }
    int getAllocSizeBytesSysmemVertexBlocks() override { return 0; }
    int getAllocSizeBytesStaticIndexBlocks() override { return 0; }
    int getAllocSizeBytesSemiStaticIndexBlocks() override { return 0; }
    int getAllocSizeBytesDynamicIndexBlocks() override { return 0; }
    int getAllocSizeBytesSysmemIndexBlocks() override { return 0; }
    int getAllocSizeFrameBuffers() override { return 0; }
    int getNumSemiStaticVertexBlocks() override { return 0; }
    int getNumStaticIndexBlocks() override { return 0; }
    int getNumSemiStaticIndexBlocks() override { return 0; }
    int getNumDynamicIndexBlocks() override { return 0; }
    int getGPUBound() override { return -1; }
    int getCPUBound() override { return -1; }
    void setVertexBlock(quor::tal2::rend::IVertexBlock* block, unsigned int stream) override {
        // Remembers the last block bound, whichever stream it went to, and takes null to unbind.
        // No reference is added; the block lives on through vertexBlocks if this renderer made it.
        boundBlock = block;
        calls.push_back("setVertexBlock " + std::to_string(stream));
    }
    void drawBlock(quor::tal2::rend::BlockPrimitive primitive, unsigned int first, unsigned int count) override {
        calls.push_back("drawBlock " + std::to_string(int(primitive)) + " " + std::to_string(first) + " " +
                        std::to_string(count));
        // Runs after the line is logged, so the hook finds this draw as the last entry of calls.
        if (onDrawBlock)
            onDrawBlock();
    }
    float getGlobalLodPercent() override { return lodPercent; }
    float getGlobalLodRadius() override { return lodRadius; }
    float getGlobalLodRadiusScaleFactor() override { return lodRadiusScaleFactor; }
    void setGlobalLodPercent(float percent) override { lodPercent = percent; }
    void setGlobalLodRadius(float radius) override { lodRadius = radius; }
    void setGlobalLodRadiusScaleFactor(float factor) override { lodRadiusScaleFactor = factor; }
    // Not logged. A test sees the binding in boundIndexBlock, or through the draw that follows.
    void setIndexBlock(quor::tal2::rend::IIndexBlock* block, unsigned int) override { boundIndexBlock = block; }
    // Recorded as "drawIndexedBlock primitive first count"; with a device attached also drawn on it.
    void drawIndexedBlock(quor::tal2::rend::BlockPrimitive primitive, unsigned int first, unsigned int count) override;
    // "draw primitive count format".
    void draw(quor::tal2::rend::BlockPrimitive primitive, unsigned int count, unsigned long format,
        const void*) override {
        calls.push_back(
            "draw " + std::to_string(int(primitive)) + " " + std::to_string(count) + " " + std::to_string(format));
    }
    // Each factor is kept, so a test can follow the sequence; the getter answers the latest, or 1
    // before the first.
    void setDistanceFactor(float factor) override { distanceFactors.push_back(factor); }
    float getDistanceFactor() override { return distanceFactors.empty() ? 1.0f : distanceFactors.back(); }
    quor::tal2::rend::IVertexShader* createVertexShader(const std::string& name,
        const std::vector<unsigned int>& declaration) override {
        calls.push_back("createVertexShader " + name + " " + std::to_string(declaration.size()));
        // The caller receives the new shader and the renderer keeps no reference, unlike with
        // blocks. The log holds the size of the declaration, not its contents.
        return refuseShaders ? nullptr : new FakeVertexShader(name);
    }
    quor::tal2::rend::IPixelShader* createPixelShader(const std::string& name) override {
        // The request is recorded, but the answer is null, in line with the pixel shader version 0
        // reported below.
        calls.push_back("createPixelShader " + name);
        return nullptr;
    }
    void setCurrentVertexShader(quor::tal2::rend::IVertexShader*) override {}
    quor::tal2::rend::IVertexShader* getCurrentVertexShader() override { return nullptr; }
    void setCurrentPixelShader(quor::tal2::rend::IPixelShader*) override {}
    quor::tal2::rend::IPixelShader* getCurrentPixelShader() override { return nullptr; }
    bool validate(unsigned int* passes) override {
        // The pass count is optional; a null pointer is skipped.
        if (passes)
            *passes = 1;
        return true;
    }
    unsigned int getSupportedVertexShaderVersion() override { return vertexShaderVersion; }
    unsigned int getSupportedMaxVertexShaderConstants() override { return vertexShaderConstants; }
    unsigned int getSupportedPixelShaderVersion() override { return 0; }
    bool is16BitTexturesEnabled() const override { return textures16Bit; }
    void enable16BitTextures(bool enable) override { textures16Bit = enable; }
    bool isCompressedTexturesEnabled() const override { return compressedTextures; }
    void enableCompressedTextures(bool enable) override { compressedTextures = enable; }
    void preLoadTexture(quor::tal2::rend::ITexture*) override { calls.push_back("preLoadTexture"); }
    bool getNativeSupportTextureFormat(quor::tal2::rend::TextureFormat format) override {
        // Lets a test take a format out of the set and so drive the caller down its conversion
        // path.
        return nativeFormats.count(format) > 0;
    }
    // One switch covers texture coordinate generation, cube maps, cube mipmaps, dot-product-3 and
    // volume textures, so a test cannot turn off one of them alone.
    bool getSupportsTexGen() override { return capable; }
    bool getSupportsCubeMaps() override { return capable; }
    bool getSupportsDOT3() override { return capable; }
    // The capabilities no test varies.
    bool getSupportsHWTnL() override { return true; }
    bool getSupportsNPatches() override { return false; }
    bool getSupportsPureDevice() override { return false; }
    bool getSupportsQuinticRTPatches() override { return false; }
    bool getSupportsRTPatches() override { return false; }
    bool getSupportsLocalVidMem() override { return true; }
    bool getSupportsCubeMipMaps() override { return capable; }
    bool getSupportsVolumeTextures() override { return capable; }
    int getMaxTextureBlendStages() override { return 8; }
    int getMaxSimultaneousTextures() override { return 8; }
    bool getSupportsTSSTemp() override { return false; }
    bool getSupportsFSGamma() override { return false; }
    bool getSupportsDirectionalLights() override { return true; }
    bool getSupportsLocalViewer() override { return true; }
    bool getSupportsMaterialSource() override { return true; }
    bool getSupportsPositionalLights() override { return true; }
    bool getSupportsTweening() override { return false; }
    float getSupportedMaxPointSize() override { return 1.0f; }
    void enableCenteredMultiSampling(bool enable) override { centredMultiSampling = enable; }
    bool isMultiSamplingCentered() override { return centredMultiSampling; }
    void setMultiSampleMode(quor::tal2::rend::MultiSampleMode) override {}
    quor::tal2::rend::MultiSampleMode getMultiSampleMode() override { return quor::tal2::rend::MSMNone; }
    void setMultiSamplePrefilter(quor::tal2::rend::MultiSampleMode) override {}
    quor::tal2::rend::MultiSampleMode getMultiSamplePrefilter() override {
        return quor::tal2::rend::MSMPrefilterDefault;
    }
    int getFlushCount() override { return 0; }
    bool setGammaFactor(float) override { return false; }
    // Based on a depth and not a flag: after two beginFrame calls a single endFrame still leaves a
    // frame in progress.
    bool isFrameInProgress() override { return frameDepth > 0; }
    void setDeviceBehaviour(quor::tal2::rend::DeviceBehaviourMode mode) override { behaviour = mode; }
    quor::tal2::rend::DeviceBehaviourMode getDeviceBehaviour() const override { return behaviour; }
    void setNumBackbuffers(unsigned int count) override { backBuffers = count; }
    unsigned int getNumBackbuffers() override { return backBuffers; }
    void setHWProgramableTransformEnabled(bool enable) override { hwTransform = enable; }
    bool getHWProgramableTransformEnabled() override { return hwTransform; }
    void setDrawEnable(bool enable) override { drawEnabled = enable; }
    bool getDrawEnable() override { return drawEnabled; }
    // Render targets: textures of four bytes a texel, calls recorded ("createDepthBuffer 128 128",
    // "setRenderTarget target", "clearSurface 3 ff", "copy", "beginFrame"); a copy is filled by fillCopy when
    // the test gives one (with the number of the copy, from 0).
    quor::tal2::rend::ITexture2D* createTexture2D(int width, int height, int levels,
        quor::tal2::rend::TextureFormat format, unsigned int flags, const std::string& name,
        quor::tal2::rend::ITexture2D* share) override;
    quor::tal2::rend::ITexture2D* createDepthBuffer(int width, int height, quor::tal2::rend::TextureFormat format,
        quor::tal2::rend::MultiSampleMode multiSample, unsigned int flags,
        quor::tal2::rend::ITexture2D* share) override;
    quor::tal2::rend::ITexture3D* createTexture3D(int, int, int, int, quor::tal2::rend::TextureFormat, unsigned int,
        const std::string&) override {
        return nullptr;
    }
    // "createTextureCube edge levels format flags": six faces of edge x edge texels of four bytes, or null
    // when textures are refused.
    quor::tal2::rend::ITextureCube* createTextureCube(int edge, int levels, quor::tal2::rend::TextureFormat format,
        unsigned int flags, const std::string& name) override;
    quor::tal2::rend::ITexture* createTexture(quor::tal2::io::IStream*, const std::string&) override { return nullptr; }
    quor::tal2::IBase* createTexturePalette(quor::tal2::rend::TexturePaletteEntries) override { return nullptr; }
    quor::tal2::rend::ITexture2D* copyBackBuffer(int, int, quor::tal2::rend::RECT*, unsigned int) override {
        calls.push_back("copyBackBuffer");
        return nullptr;
    }
    // Answers the held texture without adding a reference, and null until the test sets one.
    quor::tal2::rend::ITexture* getDepthBuffer() override { return defaultDepth.get(); }
    void setRenderTarget(quor::tal2::rend::ITexture* target, quor::tal2::rend::ITexture* depth) override;
    void getRenderTarget(quor::tal2::rend::ITexture** colour, quor::tal2::rend::ITexture** depth) override {
        // Either pointer may be null when the caller wants only the other target. The targets come
        // back without an added reference.
        if (colour)
            *colour = target[0];
        if (depth)
            *depth = target[1];
    }
    void clearSurface(unsigned int flags, unsigned int colour, float, unsigned int) override {
        std::ostringstream line;
        // The stream turns to hexadecimal only after the flags are written: flags 16 and colour 16
        // give "clearSurface 16 10". The stream is local, so the setting does not carry over to
        // the next line.
        line << "clearSurface " << flags << " " << std::hex << colour;
        calls.push_back(line.str());
    }
    bool copy(quor::tal2::rend::RenderBufferType, quor::tal2::rend::RenderBufferType, quor::tal2::rend::ITexture*,
        quor::tal2::rend::ITexture* destination) override;
    void beginFrame() override {
        calls.push_back("beginFrame");
        // Raised before the hook runs, so code called from onBeginFrame already sees a frame in
        // progress.
        ++frameDepth;
        if (onBeginFrame)
            onBeginFrame();
    }
    void endFrame() override {
        calls.push_back("endFrame");
        // Subtracts 1 only while a frame is open. From depth 1 it goes to 0; an endFrame too many
        // leaves it at 0, so the next beginFrame still counts as open.
        frameDepth -= frameDepth > 0;
    }
    void drawTranslucent(quor::tal2::rend::IRenderView*) override { calls.push_back("drawTranslucent"); }
    void drawTransparentTriangle(quor::tal2::rend::TriangleInfo*, float) override {
        calls.push_back("drawTransparentTriangle");
    }
    void drawTransparentMaterial(quor::tal2::rend::MaterialInfo*, float) override {
        calls.push_back("drawTransparentMaterial");
    }
    // The device side: the attached device, the back buffer's formats, the primitive rule.
    IDirect3DDevice8* getDX8Device() override { return device; }
    D3DFORMAT getBackBufferNativeFormat() const override { return D3DFMT_A8R8G8B8; }
    quor::tal2::rend::TextureFormat getBackBufferFormat() const override { return backBufferFormat; }
    D3DPRIMITIVETYPE getDX8PrimitiveType(quor::tal2::rend::BlockPrimitive kind) const override {
        // Kinds 2 to 6 have the same numbers as Direct3D's line list to triangle fan, so 4 becomes
        // D3DPT_TRIANGLELIST. Anything outside that range falls back to a point list.
        return kind >= 2 && kind <= 6 ? D3DPRIMITIVETYPE(kind) : D3DPT_POINTLIST;
    }
    // Adds to the slot instead of replacing it, and a negative amount takes away: the conversion
    // to unsigned wraps, so 1000 followed by -200 leaves 800.
    void setTexturesUsedSize(int bytes) override { stats[14] += unsigned(bytes); }
    void addTextureSwitch(IDirect3DBaseTexture8*) override { ++stats[13]; }
    // The Direct3D 8 renderer's own: "setSoftwareVertexProcessing 1".
    void setSoftwareVertexProcessing(bool on) override {
        calls.push_back(std::string("setSoftwareVertexProcessing ") + (on ? "1" : "0"));
    }
    // The block manager's factories below answer null and log nothing. Two of them are overloads
    // of the recording createVertexBlock and createIndexBlock, chosen by their first argument, a
    // DX8BlockManager pointer.
    quor::tal2::rend::PCDX8VertexBlockMapper* createVertexBlockMapper(quor::tal2::rend::DX8BlockManager*,
        quor::tal2::rend::IDX8BlockClusterImpl*, IDirect3DDevice8*, unsigned int, unsigned int) override {
        return nullptr;
    }
    quor::tal2::rend::PCDX8IndexBlockMapper* createIndexBlockMapper(quor::tal2::rend::DX8BlockManager*,
        quor::tal2::rend::IDX8BlockClusterImpl*, IDirect3DDevice8*, unsigned int, unsigned int) override {
        return nullptr;
    }
    quor::tal2::rend::IDX8VertexBlockImpl* createVertexBlock(quor::tal2::rend::DX8BlockManager*, unsigned int,
        unsigned int, unsigned int) override {
        return nullptr;
    }
    quor::tal2::rend::IDX8IndexBlockImpl* createIndexBlock(quor::tal2::rend::DX8BlockManager*, unsigned int,
        quor::tal2::rend::IndexFormatFlags, unsigned int) override {
        return nullptr;
    }
    quor::tal2::rend::ITextureDebugInfo* getTextureDebugInfo() override { return textureList; }
    int getFrame() override { return frame; }
    // Keeps a copy of the sprite as it was handed over.
    void drawSprite(quor::tal2::rend::SpriteInfo* sprite, float viewDistance, float) override {
        // Copied by value, since the caller may reuse or drop its own sprite after the call. The
        // pointer must not be null. The call goes to this list and not to calls.
        sprites.push_back(*sprite);
        // Overwritten by each sprite, so it holds the view distance of the last one only.
        spriteViewDistance = viewDistance;
    }

    // Written by a successful init and by setVideoMode; a test may also fill it before the
    // renderer is started.
    quor::tal2::rend::VIDEOMODE videoMode;
    // The texture list the device side offers (none unless the test gives one).
    quor::tal2::rend::ITextureDebugInfo* textureList = nullptr;
    // What a frame's beginning does besides (a device lost meanwhile).
    std::function<void()> onBeginFrame;
    // What an indexed draw does besides (a test looking at the blocks as they are drawn).
    std::function<void()> onDrawIndexed;
    // Runs at every drawBlock (a test reading the render states then).
    std::function<void()> onDrawBlock;
    // Makes createTexture2D and createTextureCube answer null; createDepthBuffer does not look at
    // it.
    bool refuseTextures = false;
    quor::tal2::rend::TextureFormat backBufferFormat = quor::tal2::rend::TF_ARGB_8888;
    quor::tal2::rend::IWindow* initWindow = nullptr;
    bool refuseInit = false;
    bool closeResult = true;
    bool pcRenderer = false;
    bool keepsStats = false;
    // In the order in which the getters above read them, from static vertex blocks at 0 to the
    // texture bytes used at 14.
    unsigned int stats[15] = {};
    bool statsEnabled = true;
    bool vSync = false;
    bool linearMipFiltering = false;
    // Receives the destination's level 0 itself, so it may rewrite or resize the texels in place.
    std::function<void(std::vector<unsigned char>& texels, int copyNumber)> fillCopy;
    // Counts each copy, including those with no fillCopy or with a destination that is not a fake
    // texture.
    int copies = 0;
    // Besides being the answer of getDepthBuffer, it is what setRenderTarget compares the depth
    // target with to log " defaultDepth".
    quor::tal2::SmartPtr<quor::tal2::rend::ITexture> defaultDepth;
    // Without a device an indexed draw stops after its log line and its hook. No reference is held
    // here, so the test has to keep the device alive.
    IDirect3DDevice8* device = nullptr;
    int frame = 0;
    int frameDepth = 0;
    float depthRange[2] = {0.0f, 1.0f};
    // No references are held: a target has to outlive its last use through getRenderTarget.
    quor::tal2::rend::ITexture* target[2] = {};  // the colour and depth targets last set
    bool compressedTextures = true;
    bool centredMultiSampling = false;
    quor::tal2::rend::DeviceBehaviourMode behaviour = quor::tal2::rend::DBMHardwareVertexProcessing;
    unsigned int backBuffers = 1;
    bool hwTransform = true;
    bool drawEnabled = true;
    std::vector<quor::tal2::rend::SpriteInfo> sprites;
    float spriteViewDistance = 0.0f;
    std::vector<float> distanceFactors;
    unsigned int vertexShaderVersion = 0;
    unsigned int vertexShaderConstants = 96;
    bool refuseShaders = false;
    bool textures16Bit = false;
    std::vector<std::string> calls;
    // Empty between clusters. Blocks read it through their renderer reference, so a test that sets
    // it by hand changes which blocks can be locked.
    std::string openCluster;
    std::string globalCluster;
    bool refuseBlocks = false;
    bool refuseLocks = false;  // of the vertex blocks made from now on
    unsigned int viewport[4] = {0, 0, 640, 480};
    quor::tal2::rend::IVertexBlock* boundBlock = nullptr;
    float lodPercent = 1.0f;
    float lodRadius = 0.0f;  // nothing counts as small
    float lodRadiusScaleFactor = 1.0f;
    // The formats reported as native; a test adds or removes entries before the code under test
    // asks.
    std::set<unsigned int> nativeFormats{quor::tal2::rend::TF_RGB_888, quor::tal2::rend::TF_ARGB_8888,
        quor::tal2::rend::TF_S3TC1};
    // Texture coordinate generation, cube maps and dot-product-3 all at once.
    bool capable = true;
    quor::tal2::rend::IIndexBlock* boundIndexBlock = nullptr;
    // These references keep the blocks alive for the test, in the order they were made, so
    // vertexBlocks[0] is the first one created.
    std::vector<quor::tal2::SmartPtr<FakeVertexBlock>> vertexBlocks;
    std::vector<quor::tal2::SmartPtr<FakeIndexBlock>> indexBlocks;
    std::vector<quor::tal2::SmartPtr<FakeTextureCube>> cubes;  // every cube made, in order
};

template <class Itf>
bool FakeBlock<Itf>::lock(void** data, unsigned int offset, unsigned int size) {
    // Counted before any check, so refused attempts show up too.
    ++locks;
    lastLockSize = size;
    // Blocks are written only once their cluster is complete; a block without a fixed count (dynamic)
    // takes any size, the others no more than they hold.
    const std::size_t end = std::size_t(offset) + size;
    // Offset 64 and size 32 end at 96, so an empty dynamic block grows to 96 bytes and the range
    // check below then passes. A fixed block of 72 bytes stays as it is and refuses the same lock.
    // Growth comes before the checks, so a dynamic block may grow even when the lock is then
    // refused.
    if (count == 0 && end > bytes.size())
        bytes.resize(end);
    // The grounds for refusal are the test's flag, a lock still held, the block's own cluster
    // still open, and a range past the end. The test for an empty name matters: without it a block
    // made outside a cluster would match the empty openCluster and could not be locked between
    // clusters.
    if (refuseLock || locked || (!cluster.empty() && renderer.openCluster == cluster) || end > bytes.size()) {
        *data = nullptr;
        // The pointer has been nulled too, so a caller cannot go on with one left from an earlier
        // lock.
        return false;
    }
    // Stays set until unlock or the end of update, and blocks a second lock until then.
    locked = true;
    *data = bytes.data() + offset;
    return true;
}

inline void FakeRenderer::drawIndexedBlock(quor::tal2::rend::BlockPrimitive primitive, unsigned int first,
    unsigned int count) {
    // Logged and followed by the hook whether or not a device is attached, so tests without a
    // device still see their indexed draws.
    calls.push_back("drawIndexedBlock " + std::to_string(int(primitive)) + " " + std::to_string(first) + " " +
                    std::to_string(count));
    if (onDrawIndexed)
        onDrawIndexed();
    if (!device)
        return;
    // Unchecked casts: with a device attached, whatever is bound must be a fake block. Null passes
    // through and is handled below.
    auto* vertices = static_cast<FakeVertexBlock*>(boundBlock);
    auto* indexes = static_cast<FakeIndexBlock*>(boundIndexBlock);
    const unsigned int stride = vertices ? quor::tal2::rend::getVertexStride(vertices->format) : 0;
    // The vertex count comes from the bytes and not from count, so a dynamic block that has grown
    // is counted in full: 384 bytes at a stride of 32 are 12 vertices. With nothing bound the
    // stride is 0, and the check avoids dividing by it.
    const unsigned int vertexCount = stride ? static_cast<unsigned int>(vertices->bytes.size() / stride) : 0;
    // The device is sent the whole index block as triangles: 36 indices make 12 primitives,
    // starting at index 0. The requested first and count appear in calls, not here. No bound index
    // block gives 0 primitives.
    device->DrawIndexedPrimitive(D3DPRIMITIVETYPE(primitive), 0, vertexCount, 0, indexes ? indexes->count / 3 : 0);
}

// A shader that is loaded from the start and succeeds in its single pass, so code that loops over
// the passes runs its body once. Name and transparency are all that vary.
class FakeShader : public quor::tal2::RefCounted<quor::tal2::rend::IShader> {
public:
    FakeShader(std::string name, bool transparent);
    ~FakeShader() override;
    int getPassCount() override { return 1; }
    bool beginPass(int) override { return true; }
    void endPass(int) override {}
    bool isTransparent() override { return transparent; }
    bool isLoaded() override { return true; }
    bool load() override { return true; }

    std::string name;
    bool transparent;
};

// Serves the shaders the test files under their names, and records each name asked for.
class FakeShaderHandler : public quor::tal2::RefCounted<quor::tal2::rend::IShaderHandler> {
public:
    ~FakeShaderHandler() override;
    quor::tal2::rend::IShader* load(const std::string& name) override {
        // Recorded before the lookup, so names that are not found are listed too.
        loads.push_back(name);
        auto found = shaders.find(name);
        // The map keeps its own reference and the caller gets an added one, which detach passes on
        // as a plain pointer. An unknown name answers null.
        return found == shaders.end() ? nullptr : quor::tal2::addRefed(found->second.get()).detach();
    }
    void unload(const std::string& name) override { unloads.push_back(name); }
    // The star stands for all names, so one list shows single and complete unloads in order.
    void unloadAll() override { unloads.push_back("*"); }
    std::string getPrefix() override { return prefix; }

    // Set by the test; a handler may be registered and asked for its prefix, but the fake itself
    // does not strip it from the names in load.
    std::string prefix;
    std::vector<std::string> loads;
    std::vector<std::string> unloads;
    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::rend::IShader>> shaders;
};

class FakeShaderManager : public quor::tal2::RefCounted<quor::tal2::rend::IShaderManager> {
public:
    ~FakeShaderManager() override;
    quor::tal2::rend::IShader* load(const std::string& name) override {
        loads.push_back(name);
        // The test's own shaders win over the made ones, and an entry filed here must not be null,
        // since it is used without a check.
        if (auto found = shaders.find(name); found != shaders.end()) {
            // Balances the release the caller will make; without it the map's reference would be
            // used up.
            found->second->addRef();
            return found->second.get();
        }
        // A new object each time: two loads of one name give two shaders with equal names, so
        // compare names and not addresses. The transparency is fixed at this moment, and a name
        // has to be in transparentNames before the load.
        return new FakeShader(name, transparentNames.count(name) > 0);
    }
    void unload(const std::string& name) override { unloads.push_back(name); }
    void addHandler(quor::tal2::rend::IShaderHandler* handler) override {
        // Handlers are only collected for the test to inspect; load does not ask them.
        handlers.emplace_back(quor::tal2::addRefed(handler));
    }
    void addBuilder(quor::tal2::rend::ISubShaderBuilder* builder) override {
        // Filed under the name the builder itself gives; a second builder of the same name
        // replaces the first and releases this map's reference to it.
        builders[builder->getName()] = quor::tal2::addRefed(builder);
    }
    quor::tal2::rend::ISubShaderBuilder* getBuilder(const std::string& name) override {
        builderLookups.push_back(name);
        auto found = builders.find(name);
        // Returned without an added reference, unlike a loaded shader, so the caller must not
        // release it.
        return found == builders.end() ? nullptr : found->second.get();
    }
    unsigned int getParamHandle(const std::string& name) override {
        // A handle is the name's position in the list. Asking for "a", "b" and "a" again gives 0,
        // 1 and 0, so equal names share a handle.
        for (std::size_t i = 0; i < paramNames.size(); ++i)
            if (paramNames[i] == name)
                return static_cast<unsigned int>(i);
        paramNames.push_back(name);
        return static_cast<unsigned int>(paramNames.size() - 1);
    }
    quor::tal2::rend::ITexture* getTextureParam(unsigned int handle) override {
        // Goes from handle to name to texture, which lets a test file a texture under its name
        // before any code has asked for the handle.
        auto found = textureParams.find(handle < paramNames.size() ? paramNames[handle] : std::string());
        return found == textureParams.end() ? nullptr : found->second.get();
    }
    void setMaxCost(int cost) override { maxCost = cost; }
    void unloadAll() override { unloads.push_back("*"); }
    bool removeHandler(quor::tal2::rend::IShaderHandler*) override { return false; }
    bool removeBuilder(quor::tal2::rend::ISubShaderBuilder*) override { return false; }
    std::string getParamName(unsigned int handle) override {
        // The reverse of getParamHandle; a handle not given out yet answers an empty name.
        return handle < paramNames.size() ? paramNames[handle] : std::string();
    }
    // The parameter setters drop their values, so getTextureParam answers what the test filed in
    // textureParams, not what was set through this call.
    void setTextureParam(unsigned int, quor::tal2::rend::ITexture*) override {}
    void setPaletteParam(unsigned int, quor::tal2::rend::ITexturePalette*) override {}
    quor::tal2::rend::ITexturePalette* getPaletteParam(unsigned int) override { return nullptr; }
    void setFloatParam(unsigned int, float) override {}
    float getFloatParam(unsigned int) override { return 0.0f; }
    void setIntegerParam(unsigned int, int) override {}
    int getIntegerParam(unsigned int) override { return 0; }
    void setVectorParam(unsigned int, const quor::tal2::Vec4&) override {}
    // The interface wants a reference, so one member is returned for all handles.
    const quor::tal2::Vec4& getVectorParam(unsigned int) override { return vectorParam; }
    int getMaxCost() override { return maxCost; }
    void setDisableStandardMeshShader(bool disable) override { disableStandardMesh = disable; }
    bool getDisableStandardMeshShader() override { return disableStandardMesh; }
    void setDefaultShaderSolidColor(const quor::tal2::Vec3&) override {}

    quor::tal2::Vec4 vectorParam{0.0f, 0.0f, 0.0f, 0.0f};
    bool disableStandardMesh = false;
    std::vector<quor::tal2::SmartPtr<quor::tal2::rend::IShaderHandler>> handlers;
    std::vector<std::string> builderLookups;
    int maxCost = -1;
    // Handles index this list, so entries may be appended but not removed or reordered while
    // handles are in use.
    std::vector<std::string> paramNames;
    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::rend::ITexture>> textureParams;

    std::vector<std::string> loads;
    std::vector<std::string> unloads;
    std::set<std::string> transparentNames;
    // Shaders served by name instead of a FakeShader.
    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::rend::IShader>> shaders;
    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::rend::ISubShaderBuilder>> builders;
};

// What every fake texture answers as an ITexture: the kind, its format, flags and levels as the test sets
// them, and every setMaxLod.
template <class... Itf>
class FakeTextureOps : public quor::tal2::RefCounted<Itf...> {
public:
    // The kind is an interface id such as IID_ITexture2D, which callers of getType can use to tell
    // textures apart.
    FakeTextureOps(unsigned int kind, unsigned int format) : kind(kind), format(format) {}
    unsigned int getType() override { return kind; }
    quor::tal2::rend::TextureFormat getFormat() override { return quor::tal2::rend::TextureFormat(format); }
    unsigned int getFlags() override { return flags; }
    // The latest value set, or 0 if none was; maxLods keeps the whole sequence for the test.
    unsigned int getMaxLod() override { return maxLods.empty() ? 0 : maxLods.back(); }
    void setMaxLod(unsigned int lod) override { maxLods.push_back(lod); }
    unsigned int getNumLods() override { return levels; }
    int getDistanceLod() override { return -1; }

    unsigned int kind;
    unsigned int format;
    // Set after construction, by the renderer's create calls or by the test.
    unsigned int flags = 0;
    unsigned int levels = 1;
    std::vector<unsigned int> maxLods;  // every setMaxLod

protected:
    // Protected, so a texture cannot be destroyed through this shared base; the fakes built on it
    // have public destructors of their own.
    ~FakeTextureOps() override = default;
};

// Bytes of a texel as the fakes store it (3 for TF_RGB_888, 1 for the 8-bit formats, 4 otherwise).
inline unsigned int fakeTexelBytes(unsigned int format) {
    // Lock pitches and bit depths follow from this, so it has to agree with how the texels are
    // laid out. Formats not named here count as 4, the compressed TF_S3TC1 among them.
    return format == quor::tal2::rend::TF_RGB_888                                     ? 3
           : format == quor::tal2::rend::TF_P_8 || format == quor::tal2::rend::TF_A_8 ? 1
                                                                                      : 4;
}

// A texture of the given size and format whose level 0 is the bytes the test gives; a lock that the
// test refuses fails.
class FakeTexture : public FakeTextureOps<quor::tal2::rend::ITexture2D> {
public:
    // The size and format are set here but level0 stays empty; whoever needs texels fills it.
    explicit FakeTexture(std::string name, unsigned int width = 4, unsigned int height = 4,
        unsigned int format = quor::tal2::rend::TF_ARGB_8888);
    ~FakeTexture() override;
    unsigned int getWidth() override { return width; }
    unsigned int getHeight() override { return height; }
    unsigned int getBitDepth() override { return 8 * fakeTexelBytes(format); }
    // The rectangle, requested format, level and mode are ignored: a lock hands out the whole of
    // level 0 in the texture's own format, and a caller writing part of it must find its own
    // offset.
    bool lock(const void*, quor::tal2::rend::TextureFormat, unsigned int, quor::tal2::rend::TEX2DDATA& data,
        quor::tal2::rend::TextureLockMode) override {
        ++locks;
        // Compares before it decrements. With refuseLocks at 2 the first two locks fail and the
        // third succeeds; after that the value goes below 0, which refuses nothing.
        const bool refused = refuseLocks-- > 0;
        data.bits = refused ? nullptr : level0.data();
        // A row of 4 texels in TF_RGB_888 with a rowPadding of 4 has a pitch of 4 * 3 + 4 = 16.
        // Padding lets a test catch code that takes the pitch to be the width times the texel
        // size.
        data.pitch = refused ? 0 : int(width * fakeTexelBytes(format) + rowPadding);
        return !refused;
    }
    // Keeps no state, so a texture may be locked again without an unlock.
    bool unlock(unsigned int) override { return true; }

    std::string name;
    unsigned int width, height;
    unsigned int rowPadding = 0;  // bytes a locked row has beyond its texels (level0 sized for them by the test)
    // The rows stand one after another at the pitch that lock reports. Replacing or resizing the
    // vector invalidates a pointer from an earlier lock.
    std::vector<unsigned char> level0;
    int refuseLocks = 0;  // how many locks fail before one succeeds
    int locks = 0;
};

inline quor::tal2::rend::ITexture2D* FakeRenderer::createTexture2D(int width, int height, int levels,
    quor::tal2::rend::TextureFormat format, unsigned int flags, const std::string& name,
    quor::tal2::rend::ITexture2D*) {
    calls.push_back("createTexture2D " + std::to_string(width) + " " + std::to_string(height) + " " +
                    std::to_string(levels) + " " + std::to_string(format) + " " + std::to_string(flags) + " " + name);
    if (refuseTextures)
        return nullptr;
    // An unnamed texture is called after its flags, so flags 3 give "texture3" and later lines
    // such as setRenderTarget can still tell it apart.
    auto* texture = new FakeTexture(name.empty() ? "texture" + std::to_string(flags) : name, unsigned(width),
        unsigned(height), format);
    texture->flags = flags;
    texture->levels = unsigned(levels);
    // Four bytes a texel is the widest fakeTexelBytes gives, so the zeroed buffer covers each
    // format: 128 by 64 takes 32768 bytes. The lock pitch still follows the format, so a narrower
    // one fills only the front of it.
    texture->level0.assign(std::size_t(width) * height * 4, 0);
    // The renderer keeps no reference of its own to this texture, so a test that wants to read it
    // later has to hold one.
    return texture;
}

inline quor::tal2::rend::ITexture2D* FakeRenderer::createDepthBuffer(int width, int height,
    quor::tal2::rend::TextureFormat, quor::tal2::rend::MultiSampleMode, unsigned int, quor::tal2::rend::ITexture2D*) {
    calls.push_back("createDepthBuffer " + std::to_string(width) + " " + std::to_string(height));
    // Made with the default format whatever was asked for, and with no texels. The name "depth" is
    // what a log line shows if it is later used as a colour target.
    return new FakeTexture("depth", unsigned(width), unsigned(height));
}

inline void FakeRenderer::setRenderTarget(quor::tal2::rend::ITexture* colour, quor::tal2::rend::ITexture* depth) {
    // Stored as given, null included, so getRenderTarget answers exactly the last pair.
    target[0] = colour;
    target[1] = depth;
    // A null colour target and a texture that is not a FakeTexture both end up as "default" in the
    // log.
    auto* named = dynamic_cast<FakeTexture*>(colour);
    // The check for null comes first because an unset defaultDepth is null too; without it,
    // passing no depth target would be logged as the default one.
    calls.push_back(std::string("setRenderTarget ") + (named ? named->name : "default") +
                    (depth && depth == defaultDepth.get() ? " defaultDepth" : ""));
}

inline bool FakeRenderer::copy(quor::tal2::rend::RenderBufferType, quor::tal2::rend::RenderBufferType,
    quor::tal2::rend::ITexture*, quor::tal2::rend::ITexture* destination) {
    calls.push_back("copy");
    auto* texture = dynamic_cast<FakeTexture*>(destination);
    // Filled before the counter moves on, so the first copy gets number 0. A destination of
    // another class is left untouched, and the call still succeeds.
    if (texture && fillCopy)
        fillCopy(texture->level0, copies);
    ++copies;
    return true;
}

// A cube texture of six fake faces.
class FakeTextureCube : public FakeTextureOps<quor::tal2::rend::ITextureCube> {
public:
    // Makes its six faces at once, named "cube0" to "cube5", so a log line naming a face shows
    // which one it was.
    FakeTextureCube(unsigned int edge, unsigned int format);
    ~FakeTextureCube() override;
    quor::tal2::rend::ITexture2D* getFace(quor::tal2::rend::CubeMapFace face) override {
        // The cube keeps its reference and adds none for the caller. Null for a face out of range
        // or one dropped by setFace.
        return face < 6 ? faces[face].get() : nullptr;
    }
    unsigned int getEdgeLength() override { return edge; }
    // Drops the held face and does not keep the one handed in, so getFace answers null for it
    // afterwards.
    void setFace(quor::tal2::rend::CubeMapFace face, quor::tal2::rend::ITexture2D*) override {
        if (face < 6)
            faces[face].reset();
    }
    // Texel (column, row) of a face as the word the fill wrote.
    std::uint32_t texel(int face, unsigned int column, unsigned int row) const {
        std::uint32_t word = 0;
        // With an edge of 4, column 1 of row 2 is word 2 * 4 + 1 = 9, at byte 36. The face must
        // still be held, and column and row must be below the edge, as neither is checked.
        std::memcpy(&word, faces[face]->level0.data() + (std::size_t(row) * edge + column) * 4, 4);
        return word;
    }

    unsigned int edge;
    std::string name = "cube";  // as the recording device's texture log shows it
    quor::tal2::SmartPtr<FakeTexture> faces[6];
};

inline quor::tal2::rend::ITextureCube* FakeRenderer::createTextureCube(int edge, int levels,
    quor::tal2::rend::TextureFormat format, unsigned int flags, const std::string&) {
    calls.push_back("createTextureCube " + std::to_string(edge) + " " + std::to_string(levels) + " " +
                    std::to_string(int(format)) + " " + std::to_string(flags));
    // Turning away an edge of 0 or less comes before the conversion to unsigned below, where -1
    // would become a huge size.
    if (refuseTextures || edge <= 0)
        return nullptr;
    auto* cube = new FakeTextureCube(unsigned(edge), format);
    cube->flags = flags;
    cube->levels = unsigned(levels);
    // Keeps a reference beside the caller's, so the filled faces can be read after the code under
    // test has released the cube.
    cubes.emplace_back(quor::tal2::addRefed(cube));
    return cube;
}

// A volume texture of the given depth.
class FakeTexture3D : public FakeTextureOps<quor::tal2::rend::ITexture3D> {
public:
    // Width and height are fixed at 4; the depth is what a test varies.
    explicit FakeTexture3D(unsigned int depth);
    ~FakeTexture3D() override;
    bool lock(const quor::tal2::rend::BOX*, quor::tal2::rend::TextureFormat, unsigned int,
        quor::tal2::rend::TEX3DDATA& data, quor::tal2::rend::TextureLockMode) override {
        // Refuses each lock and clears the description, so a caller that overlooks the result
        // finds no stale pointer in it.
        data = {};
        return false;
    }
    bool unlock(unsigned int) override { return true; }
    unsigned int getWidth() override { return 4; }
    unsigned int getHeight() override { return 4; }
    unsigned int getDepth() override { return depth; }
    unsigned int getBitDepth() override { return 32; }
    unsigned int depth;
};

// A memory texture: its texels are what the test reads back after a save. Texels are bytes of the
// format's size (fakeTexelBytes).
class FakeMemTexture : public FakeTextureOps<quor::tal2::rend::IMemTexture2D> {
public:
    // Starts with no size and no texels; create has to run before there is anything to lock.
    FakeMemTexture() : FakeTextureOps(quor::tal2::rend::IID_ITexture2D, quor::tal2::rend::TF_RGB_888) {}
    ~FakeMemTexture() override;
    static unsigned int texelBytes(unsigned int format) { return fakeTexelBytes(format); }
    bool create(unsigned int w, unsigned int h, unsigned int, quor::tal2::rend::TextureFormat f) override {
        width = w;
        height = h;
        format = f;
        // Throws away earlier texels and starts from zero. 4 by 2 in TF_RGB_888 takes 24 bytes, in
        // rows without padding.
        texels.assign(std::size_t(w) * h * texelBytes(f), 0);
        // Replaces whatever refuseLocks held before. The code under test makes these textures
        // itself, so the shared static is how a test reaches them ahead of time; it keeps its
        // value until set back, for later tests as well.
        refuseLocks = refuseLocksOfNew;
        return true;
    }
    // Gives direct access without a lock, so it is neither counted nor refused. The pointer holds
    // until create or a load replaces the texels.
    unsigned char* getData() override { return texels.data(); }
    bool lock(const void*, quor::tal2::rend::TextureFormat, unsigned int, quor::tal2::rend::TEX2DDATA& data,
        quor::tal2::rend::TextureLockMode) override {
        ++locks;
        // Works as in FakeTexture: the count is compared first and then lowered, so 1 refuses
        // exactly one lock.
        const bool refused = refuseLocks-- > 0;
        data.bits = refused ? nullptr : texels.data();
        data.pitch = refused ? 0 : int(width * texelBytes(format));
        return !refused;
    }
    bool unlock(unsigned int) override { return true; }
    unsigned int getWidth() override { return width; }
    unsigned int getHeight() override { return height; }
    unsigned int getBitDepth() override { return 8 * texelBytes(format); }
    unsigned int width = 0, height = 0;
    std::vector<unsigned char> texels;
    // Overwritten by create, so set it afterwards to affect a texture already at hand.
    int refuseLocks = 0;  // how many locks fail before one succeeds
    int locks = 0;
    // refuseLocks of the textures created from now on.
    static inline int refuseLocksOfNew = 0;
};

// The renderer's memory texture class, made as FakeMemTexture: a running engine registers it before its
// modules (RunningEngine's first classes).
class FakeMemTextureClass final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        // Registers the fake under the memory texture's own class id, so code that creates one by
        // that id receives a FakeMemTexture.
        classes.emplace_back(quor::tal2::rend::CID_MemTexture2D, "quor.tal2.rend.Texture.Memory.2D",
            &quor::tal2::standardFactory<FakeMemTexture>);
    }
    // Left empty: the class is made on demand and has no shared instance.
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
};

// Plays a file format handler with a palette that can be swapped, for code that puts its own table
// in place around a save and takes it out again.
class FakeTextureHandler : public quor::tal2::RefCounted<quor::tal2::rend::ITextureHandler> {
public:
    FakeTextureHandler();
    ~FakeTextureHandler() override;
    const std::string& getExtensions() override { return extensions; }
    // The table put in place wins; without one the handler's own is answered.
    const unsigned char* getPalette() override { return current ? current : own.data(); }
    void setPalette(const unsigned char* table) override {
        // Keeps the pointer and not a copy, so the caller's table must stay alive until it is
        // replaced or reset with null.
        current = table;
        // Copies 768 bytes, so a table must have at least that many. Null restores the handler's
        // own palette but leaves seen alone, which lets a test check the table after it has been
        // taken out.
        if (table)
            seen.assign(table, table + 768);
    }
    std::string extensions = "TGA";
    std::vector<unsigned char> own;
    const unsigned char* current = nullptr;
    std::vector<unsigned char> seen;  // the last table put in place
};

// An image file as the texture manager reads and writes it: format, size and texels.
struct FakeImage {
    unsigned int format = quor::tal2::rend::TF_RGB_888;
    unsigned int width = 0, height = 0;
    std::vector<unsigned char> texels;
};

// Loads give a new texture per call, the test's own texture for its names, and the one default texture
// for the names it lists as missing (and for "defaultTexture"). Image files live in images: saving a memory
// texture writes one, and loads into a texture and getInfo read them.
class FakeTextureManager : public quor::tal2::RefCounted<quor::tal2::rend::ITextureManager> {
public:
    ~FakeTextureManager() override;
    // "setSkipMipmaps 3", "reloadAll".
    void setSkipMipmaps(unsigned int count) override { calls.push_back("setSkipMipmaps " + std::to_string(count)); }
    void reloadAll() override { calls.push_back("reloadAll"); }
    bool load(const std::string& name, quor::tal2::rend::ITexture* texture) override {
        calls.push_back("loadInto " + name);
        // Reads images alone; the textures filed by name play no part in loading into an existing
        // texture.
        auto found = images.find(name);
        if (found == images.end())
            return false;
        const FakeImage& image = found->second;
        if (auto* memory = dynamic_cast<FakeMemTexture*>(texture)) {
            // A memory texture must already have the image's size and format, so callers are
            // expected to ask getInfo and create it to match first. On a mismatch its texels stay
            // as they were.
            if (memory->width != image.width || memory->height != image.height || memory->format != image.format)
                return false;
            memory->texels = image.texels;
            return true;
        }
        if (auto* device = dynamic_cast<FakeTexture*>(texture)) {
            // Replaces the bytes without comparing or changing the size, so width, height and
            // format remain the texture's own.
            device->level0 = image.texels;
            return true;
        }
        return false;
    }
    bool getInfo(const std::string& name, quor::tal2::rend::TextureInfo& info) override {
        auto found = images.find(name);
        // A failure leaves info as the caller passed it, and unlike the loads this query is not
        // logged.
        if (found == images.end())
            return false;
        info.format = found->second.format;
        info.width = found->second.width;
        info.height = found->second.height;
        return true;
    }
    quor::tal2::rend::ITexture* load(const std::string& name) override {
        calls.push_back("load " + name);
        // The order of these lookups decides when a name is filed twice: the test's textures
        // first, then volumes, then other kinds. They come before the refusals, so refuseLoads
        // does not stop a name filed here.
        if (auto found = textures.find(name); found != textures.end())
            return quor::tal2::addRefed(found->second.get()).detach();
        if (auto found = volumes.find(name); found != volumes.end())
            return quor::tal2::addRefed(found->second.get()).detach();
        if (auto found = others.find(name); found != others.end())
            return quor::tal2::addRefed(found->second.get()).detach();
        // The same object each time, so a test can recognise the fallback by its address. A name
        // in both missing and absent gets the default texture, as this comes first.
        if (name == "defaultTexture" || missing.count(name))
            return quor::tal2::addRefed(defaultTexture.get()).detach();
        // A null answer, as opposed to the default texture that names in missing get.
        if (refuseLoads || absent.count(name))
            return nullptr;
        // Takes the size and format from the image but not the texels: level0 is empty until load
        // into the texture fills it.
        if (auto image = images.find(name); image != images.end())
            return new FakeTexture(name, image->second.width, image->second.height, image->second.format);
        // An unknown name still succeeds, with a new 4 by 4 texture on each call, so a test has to
        // list only the names it cares about.
        return new FakeTexture(name);
    }
    void setSkipMipmapsTemp(unsigned int count) override {
        calls.push_back("setSkipMipmapsTemp " + std::to_string(count));
    }
    void setTextureLoadingDisabled(bool disabled) override {
        calls.push_back(std::string("setTextureLoadingDisabled ") + (disabled ? "1" : "0"));
    }
    void setMipmapsEnable(bool enable) override {
        calls.push_back(std::string("setMipmapsEnable ") + (enable ? "1" : "0"));
        mipmaps = enable;
    }
    bool getMipmapsEnable() override { return mipmaps; }
    bool reload(quor::tal2::rend::ITexture* texture) override {
        // An unchecked cast to read the name: the texture passed must be a FakeTexture.
        calls.push_back("reload " + static_cast<FakeTexture*>(texture)->name);
        return true;
    }
    void unload(const std::string& name) override { calls.push_back("unload " + name); }
    bool save(const std::string& name, quor::tal2::rend::ITexture* texture) override {
        calls.push_back("save " + name);
        auto* memory = dynamic_cast<FakeMemTexture*>(texture);
        // Only a memory texture can be saved. The attempt is already logged, so a test can tell a
        // refused save from one that was not tried.
        if (!memory || refuseSaves)
            return false;
        saved[name] = memory->texels;
        // Files the result as an image too, so a later getInfo or load of the same name finds what
        // was saved; saving a name again replaces it.
        images[name] = FakeImage{memory->format, memory->width, memory->height, memory->texels};
        return true;
    }
    quor::tal2::rend::ITextureHandler* getHandler(const std::string& extension) override {
        // Matches "TGA" exactly, case included, and answers null until the test sets tga. Handlers
        // added through addHandler are not searched.
        return extension == "TGA" && tga ? tga.get() : nullptr;
    }
    void addHandler(quor::tal2::rend::ITextureHandler* handler) override {
        handlers.emplace_back(quor::tal2::addRefed(handler));
    }
    bool enablePrecache(bool on) override {
        calls.push_back(std::string("enablePrecache ") + (on ? "1" : "0"));
        // Read before it is overwritten, because the caller gets the former state and can restore
        // it later. The first call with false answers true.
        const bool previous = precache;
        precache = on;
        return previous;
    }
    void setConvertTextureFormat(unsigned int from, unsigned int to) override {
        calls.push_back("setConvertTextureFormat " + std::to_string(from) + " " + std::to_string(to));
    }
    void clearConvertTextureFormats() override { calls.push_back("clearConvertTextureFormats"); }
    // The level loader's calls: "textures.<call> <argument>" on the log when given, else on calls.
    void setAlternativePathLocked(bool locked) override { note(std::string("textures.locked ") + (locked ? "1" : "0")); }
    void preCacheTexture(const std::string& name) override { note("textures.preCache " + name); }
    void setDdsChecksum(unsigned int value) override {
        // Kept for getDdsChecksum besides being logged, so a caller can save the value, change it
        // and put it back.
        ddsChecksum = value;
        note("textures.ddsChecksum " + std::to_string(value));
    }
    unsigned int getDdsChecksum() override { return ddsChecksum; }
    void setDdsChecksumActive(bool on) override { note(std::string("textures.ddsActive ") + (on ? "1" : "0")); }

    bool refuseLoads = false;
    bool refuseSaves = false;
    // Names whose loads fail.
    std::set<std::string> absent;
    std::map<std::string, FakeImage> images;
    bool precache = true;
    bool mipmaps = true;
    // Unset at first; a test that exercises palettes or handler lookups puts a FakeTextureHandler
    // here and keeps reading it afterwards.
    quor::tal2::SmartPtr<FakeTextureHandler> tga;
    std::vector<quor::tal2::SmartPtr<quor::tal2::rend::ITextureHandler>> handlers;
    // The texels of the last save of each name, without the size and format that images keeps with
    // them.
    std::map<std::string, std::vector<unsigned char>> saved;
    std::vector<std::string> calls;
    std::map<std::string, quor::tal2::SmartPtr<FakeTexture>> textures;
    std::map<std::string, quor::tal2::SmartPtr<FakeTexture3D>> volumes;
    // Textures of other kinds (movies) by name.
    std::map<std::string, quor::tal2::SmartPtr<quor::tal2::rend::ITexture>> others;
    // Names answered with the default texture; absent is the set for names that answer null.
    std::set<std::string> missing;
    // Made with the manager, so the fallback exists without any set-up.
    quor::tal2::SmartPtr<FakeTexture> defaultTexture{new FakeTexture("defaultTexture")};
    // Not owned: the vector must outlive the manager's use of it. Sharing one with other fakes
    // shows the order of calls across them.
    std::vector<std::string>* log = nullptr;
    unsigned int ddsChecksum = 7;

private:
    // Both choices are vectors of the same type, so the expression refers to the chosen one itself
    // and the line is not pushed onto a copy.
    void note(const std::string& line) { (log ? *log : calls).push_back(line); }
};

}  // namespace tarvos::test
