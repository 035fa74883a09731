#pragma once
// The translucent items of a frame, drawn after the opaque scene from back to front: the renderer links each
// item into its depth bucket with the key it computed; drawTranslucent walks the buckets, gathers the runs of
// sprites that share a sprite state into batches, writes each batch into the dynamic sprite blocks, draws it
// with the state's sprite program and empties the buckets. The items belong to their makers.
#include "core/SmartPtr.h"
#include "rend/api/IRenderer.h"
#include "rend/shader/TranslucentBuckets.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::rend {

class IRenderView;

class TranslucentBucketDB {
public:
    static constexpr int kBucketCount = 1024;
    // The sprite ring holds this many quads, and 16-bit index values address four times as many vertices:
    // a longer run goes on in a new batch.
    static constexpr unsigned int kMaxBatchSprites = 2978;
    static constexpr int kShaderKinds = 9;

    // Makes the blocks and the sprite programs through the renderer that owns the database.
    explicit TranslucentBucketDB(IRenderer& renderer);
    TranslucentBucketDB(const TranslucentBucketDB&) = delete;
    TranslucentBucketDB& operator=(const TranslucentBucketDB&) = delete;

    void linkBucketData2BucketArray(SortInfo* item, float key) { mBuckets.link(item, key); }
    void drawTranslucent(IRenderView* view);
    void initBucketArray(int count) { mBuckets.init(count); }
    void resetBucketArrayR() { mBuckets.reset(); }
    const TranslucentBuckets& getBuckets() const { return mBuckets; }
    // The program of a sprite shader kind; null when it has none.
    IVertexShader* getSpriteProgram(int kind) const;

private:
    void loadSpriteVertexShader();
    void setFrameStates(IRenderView& view);
    void loopBatchDraw();
    void addSprite(SpriteInfo& sprite, SortInfo*& head, const SpriteStateData*& state);
    // The batch head's draw: a sprite head draws the pending batch; triangles and materials draw nothing.
    void drawHead(SortInfo* head);
    void drawSpriteBatch(const SpriteInfo& head);
    void setSpriteStates(const SpriteStateData& state);
    void fillDynamicBlock(const SpriteInfo& head);
    void clearBatch();

    IRenderer& mRenderer;
    SmartPtr<IVertexBlock> mSpriteVertices;
    SmartPtr<IVertexBlock> mTriangleVertices;
    // The batch: its sprites and their rotations (room for the longest).
    std::vector<SpriteInfo*> mSpriteBatch;
    unsigned int mBatchCount = 0;
    bool mTrianglesPending = false;
    SmartPtr<IIndexBlock> mSpriteIndices;
    SmartPtr<IIndexBlock> mTriangleIndices;
    std::vector<std::uint16_t> mSpriteBatchIndices;  // those of the largest batch
    std::vector<float> mAngles, mSines, mCosines;
    SmartPtr<IVertexShader> mSpritePrograms[kShaderKinds];
    IRenderView* mView = nullptr;
    // What the pass's last batch left on the device.
    struct OnDevice {
        bool valid = false;
        IVertexShader* program = nullptr;
        BlendMode srcBlend = BMOne, destBlend = BMZero;
        const Vec4* constants = nullptr;
        const SpriteSecondTexture* second = nullptr;
        ITexture* texture = nullptr;
    } mOnDevice;
    TranslucentBuckets mBuckets;
};

}  // namespace quor::tal2::rend
