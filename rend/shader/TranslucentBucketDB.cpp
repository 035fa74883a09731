/*
 * Draws a frame's translucent sprites in as few draw calls as their order allows. drawTranslucent
 * sets the states common to the pass, then loopBatchDraw walks the buckets and addSprite collects
 * neighbours that point to the same sprite state. When a run ends, drawHead passes its first
 * sprite to drawSpriteBatch, which sets the states that differ from the previous batch, fills the
 * dynamic blocks and draws. The pending batch lives in arrays that share one index and are valid
 * up to mBatchCount; mOnDevice remembers the last batch's states and holds for one pass only.
 */
#include "rend/shader/TranslucentBucketDB.h"

#include "core/Debug.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "rend/shader/SpriteVertices.h"
#include "rend/states/States.h"

#include <cstring>

namespace quor::tal2::rend {

namespace {

// Dynamic blocks of the sprites, static ones of the triangles.
constexpr unsigned int kSpriteBlockFormat = 18;
constexpr unsigned int kTriangleBlockFormat = 2;
constexpr unsigned int kTriangleVertexFormat = 0x411;
constexpr int kPointSprites = 8;

// The kind is the slot in mSpritePrograms, so it has to stay below kShaderKinds. Kinds 0, 6 and 7
// have no row, and loading leaves their slots alone.
struct ProgramRow {
    int kind;
    const char* file;
};
// "Shaders/Sprite" first: without it no sprite has a program.
constexpr ProgramRow kPrograms[] = {{1, "Shaders/Sprite"}, {2, "Shaders/SpriteFog"}, {3, "Shaders/SpriteLighting"},
    {4, "Shaders/SpriteUVRot"}, {5, "Shaders/SpriteUVRotLighting"}, {8, "Shaders/SpritePointSprite"}};

// Callers name Block themselves: it cannot be deduced from a lambda, which only then converts to
// the function pointer. The block is made between begin and end, so no two blocks share a cluster.
template <class Block>
SmartPtr<Block> inOwnCluster(IRenderer& renderer, Block* (*make)(IRenderer&)) {
    renderer.beginBlockCluster("", 0, 0, "");
    SmartPtr<Block> block;
    block.reset(make(renderer));
    renderer.endBlockCluster();
    return block;
}

// What the pass sets with immediate setters, queued for restoring after it: the stack's next applyStack gives
// the device back what its levels recorded, so whatever is drawn next sees its own states.
constexpr State kRestoredStates[] = {SCullMode, SDepthWriteEnable, SAlphaBlendEnable, SAlphaTestEnable, SAlphaTestFunc,
    SAlphaTestRef, STexture0, State(STexture0 + 1), SColorCombine0, SAlphaCombine0, State(SColorCombine0 + 1),
    State(SAlphaCombine0 + 1), State(SColorCombine0 + 3), State(SAlphaCombine0 + 3), STextureAddressMode0,
    State(STextureAddressMode0 + 1), State(STextureAddressMode0 + 3), STextureTransform0, STextureFilter0,
    State(STextureFilter0 + 1), State(STextureFilter0 + 3), SVertexShader, SBlendMode};

// Fills four registers from reg on with the transposed matrix, so the view matrix at 0 takes 0 to
// 3 and the projection at 4 takes 4 to 7.
void setMatrixConstant(unsigned int reg, const Mat4& matrix) {
    Mat4 transposed;
    transposed.setTranspose(matrix);
    float words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = transposed(i);
    States::setVertexShaderConstant(reg, words, 4);
}

void setVectorConstant(unsigned int reg, float x, float y, float z, float w) {
    const float words[4] = {x, y, z, w};
    States::setVertexShaderConstant(reg, words, 1);
}

}  // namespace

TranslucentBucketDB::TranslucentBucketDB(IRenderer& renderer) : mRenderer(renderer) {
    mBuckets.init(kBucketCount);
    mSpriteVertices = inOwnCluster<IVertexBlock>(renderer,
        [](IRenderer& r) { return r.createVertexBlock(kSpriteBlockFormat, kSpriteVertexFormat, 0); });
    mSpriteIndices = inOwnCluster<IIndexBlock>(renderer,
        [](IRenderer& r) { return r.createIndexBlock(kSpriteBlockFormat, IndexFormat16, 0); });
    mTriangleVertices = inOwnCluster<IVertexBlock>(renderer,
        [](IRenderer& r) { return r.createVertexBlock(kTriangleBlockFormat, kTriangleVertexFormat, 0); });
    mTriangleIndices = inOwnCluster<IIndexBlock>(renderer,
        [](IRenderer& r) { return r.createIndexBlock(kTriangleBlockFormat, IndexFormat16, 0); });
    // Sized, not just reserved, because addSprite and the sine pass write by index.
    mSpriteBatch.resize(kMaxBatchSprites);
    mAngles.resize(kMaxBatchSprites);
    mSines.resize(kMaxBatchSprites);
    mCosines.resize(kMaxBatchSprites);
    // Sprite n of a batch always takes 4n, 4n + 1, 4n + 2, 4n, 4n + 2, 4n + 3: a batch's index values are
    // the start of one list.
    mSpriteBatchIndices.reserve(6 * kMaxBatchSprites);
    // Sprite 2 takes 8, 9, 10, 8, 10, 11. The largest value is 4 * 2977 + 3 = 11911, which fits 16
    // bits; a larger kMaxBatchSprites must keep it below 65536.
    for (unsigned int n = 0; n < kMaxBatchSprites; ++n)
        for (unsigned int offset : {0u, 1u, 2u, 0u, 2u, 3u})
            mSpriteBatchIndices.push_back(static_cast<std::uint16_t>(4 * n + offset));
    loadSpriteVertexShader();
}

// The kind comes from a sprite's state, so it is checked against the array's bounds before it is
// used as an index.
IVertexShader* TranslucentBucketDB::getSpriteProgram(int kind) const {
    return kind >= 0 && kind < kShaderKinds ? mSpritePrograms[kind].get() : nullptr;
}

void TranslucentBucketDB::loadSpriteVertexShader() {
    const std::vector<unsigned int> formats{kSpriteVertexFormat};
    for (const ProgramRow& row : kPrograms) {
        mSpritePrograms[row.kind].reset(mRenderer.createVertexShader(row.file, formats));
        if (row.kind == 1 && !mSpritePrograms[row.kind]) {
            debugError() << "warning  :"
                         << "Shaders/Sprite vertex shader"
                         << " not created";
            return;
        }
    }
}

void TranslucentBucketDB::drawTranslucent(IRenderView* view) {
    // A null view returns before the reset, so items already linked stay in their buckets.
    if (mBuckets.getBucketCount() == 0 || mBuckets.getLinkedCount() == 0 || !view)
        return;
    // The stack fills the slot while it runs on the renderer's device.
    const bool stack = renderStates != nullptr;
    if (stack) {
        States::beginIM();
        setFrameStates(*view);
    }
    mView = view;
    // Other drawing may have changed the device since the last pass, so the first batch must not
    // rely on what was remembered.
    mOnDevice.valid = false;
    loopBatchDraw();
    // Emptied once everything is drawn: the buckets only link to items their makers own and must
    // not carry them into the next frame.
    mBuckets.reset();
    mView = nullptr;
    if (!stack)
        return;
    States::endIM();
    for (State state : kRestoredStates)
        States::queueRestore(state);
}

// These states hold for the whole pass, so they are set once here and not per batch. Depth writes
// are off so that one translucent item does not hide another, and the alpha test lets only alpha
// above 0 through.
void TranslucentBucketDB::setFrameStates(IRenderView& view) {
    States::setCullModeIM(CMNone);
    States::setAlphaBlendEnableIM(true);
    States::setDepthWriteEnableIM(false);
    States::setAlphaTestFuncIM(DSFGreater);
    States::setAlphaTestRefIM(0);
    States::setAlphaTestEnableIM(true);
    States::setColorCombineIM(0, TCOModulate, kTextureArgTexture, kTextureArgDiffuse);
    States::setAlphaCombineIM(0, TCOModulate, kTextureArgTexture, kTextureArgDiffuse);
    setMatrixConstant(0, view.getViewMatrix());
    setMatrixConstant(4, view.getProjectionMatrix());
    setVectorConstant(8, 0.0f, 1.0f, 0.0f, 0.5f);
    const Vec3 eye = view.getTransformation().at(3);
    setVectorConstant(9, eye.x, eye.y, eye.z, 1.0f);
    if (spriteVertexFogEnabled) {
        const float start = spriteFogRange.x, end = spriteFogRange.y;
        // The reciprocal of the range is worked out once here: a fog range of 100 to 300 gives
        // 100, 300, 0.005, 255.
        setVectorConstant(10, start, end, 1.0f / (end - start), 255.0f);
    }
}

// head is the item that opened the current run and state the sprite state the run shares. Items
// come in drawing order, so a run has to be drawn before an item of another kind is taken up. Two
// sprites of state A, a material and another sprite of A therefore give two batches, of two and of
// one.
void TranslucentBucketDB::loopBatchDraw() {
    mTrianglesPending = false;
    clearBatch();
    SortInfo* head = nullptr;
    const SpriteStateData* state = nullptr;
    auto headIs = [&head](SortKind kind) { return head && sortKind(head->mType) == kind; };
    mBuckets.walk([&](SortInfo& item) {
        const bool spritesPending = mBatchCount != 0;
        switch (sortKind(item.mType)) {
        case SKSprite:
            if ((headIs(SKTriangle) && mTrianglesPending) || headIs(SKMaterial))
                drawHead(head);
            addSprite(static_cast<SpriteInfo&>(item), head, state);
            break;
        case SKTriangle:
            if ((spritesPending && headIs(SKSprite)) || (!spritesPending && headIs(SKMaterial)))
                drawHead(head);
            // A triangle's batch adds nothing yet: nothing makes triangles.
            state = nullptr;
            break;
        case SKMaterial:
            if ((spritesPending && headIs(SKSprite)) || (!spritesPending && mTrianglesPending && headIs(SKTriangle)))
                drawHead(head);
            drawHead(&item);
            // Forgetting the state makes the next sprite open a new run with itself as head, even
            // if it has the same state as the sprites before the material.
            state = nullptr;
            head = &item;
            break;
        default:
            break;
        }
    });
    // A run is drawn when a later item ends it, so the last one is still pending after the walk.
    if (mBatchCount != 0 || mTrianglesPending)
        drawHead(head);
    if (headIs(SKMaterial))
        drawHead(head);
}

// States are compared by address, so two states with equal contents still split a run. A full
// batch splits it too: 3000 sprites of one state are drawn as 2978 and 22.
void TranslucentBucketDB::addSprite(SpriteInfo& sprite, SortInfo*& head, const SpriteStateData*& state) {
    const bool full = mBatchCount >= kMaxBatchSprites;
    if (sprite.mState != state || full) {
        // Drawn before head changes, because the pending sprites need their own head's state; the
        // draw also brings mBatchCount back to 0.
        if (mBatchCount != 0 && head && sortKind(head->mType) == SKSprite)
            drawHead(head);
        head = &sprite;
        state = sprite.mState;
    }
    // The rotation is read while the record is at hand; the batch's turns are worked out together.
    mAngles[mBatchCount] = spriteAngle(sprite);
    mSpriteBatch[mBatchCount++] = &sprite;
}

void TranslucentBucketDB::drawHead(SortInfo* head) {
    // Triangle and material items draw nothing yet: nothing makes them.
    if (head && sortKind(head->mType) == SKSprite)
        drawSpriteBatch(static_cast<const SpriteInfo&>(*head));
}

void TranslucentBucketDB::drawSpriteBatch(const SpriteInfo& head) {
    // Point sprites would draw from stale index values: they are not drawn.
    if (head.mState && head.mState->mShaderKind != kPointSprites && mBatchCount != 0) {
        setSpriteStates(*head.mState);
        fillDynamicBlock(head);
        mRenderer.setVertexBlock(mSpriteVertices.get(), 0);
        mRenderer.setIndexBlock(mSpriteIndices.get(), 0);
        mRenderer.drawIndexedBlock(BP_TRIANGLELIST, 0, 0);
    }
    // Also cleared when nothing was drawn, or the skipped sprites would end up in the next batch.
    clearBatch();
}

void TranslucentBucketDB::setSpriteStates(const SpriteStateData& state) {
    if (!renderStates)
        return;
    // Nothing but the pass's batches reaches the device between them: a batch sets what differs from the one
    // before it.
    OnDevice& was = mOnDevice;
    // On the first batch of a pass the remembered fields are out of date, so the comparisons below
    // are bypassed.
    const bool first = !was.valid;
    IVertexShader* program = getSpriteProgram(state.mShaderKind);
    if (first || program != was.program)
        States::setVertexShaderIM(program);
    if (first || state.mSrcBlend != was.srcBlend || state.mDestBlend != was.destBlend)
        States::setBlendModeIM(state.mSrcBlend, state.mDestBlend);
    // Five registers, 17 to 21. A state without constants leaves them alone, so the remembered
    // pointer is kept: after batches with P, none and P again, the third uploads nothing. Only the
    // pointer is compared, so changed values behind it go unnoticed within a pass.
    if (state.mConstants && (first || state.mConstants != was.constants))
        States::setVertexShaderConstant(17, state.mConstants, 5);
    const SpriteSecondTexture* second = state.mSecondTexture;
    // Stage 1 multiplies the colour by the second texture but passes on the alpha of stage 0.
    if (second && (first || second != was.second)) {
        States::setVertexShaderConstant(26, &second->mConstant, 1);
        States::setTextureIM(1, second->mTexture);
        States::setColorCombineIM(1, TCOModulate, kTextureArgCurrent, kTextureArgTexture);
        States::setAlphaCombineIM(1, TCOSelectArg1, kTextureArgCurrent, kTextureArgTexture);
    } else if (!second && (first || was.second)) {
        // Without this the second texture of an earlier batch would go on tinting this one.
        States::setColorCombineIM(1, TCODisable, kTextureArgTexture, kTextureArgCurrent);
        States::setAlphaCombineIM(1, TCODisable, kTextureArgTexture, kTextureArgCurrent);
    }
    if (first || state.mTexture != was.texture)
        States::setTextureIM(0, state.mTexture);
    was = {true, program, state.mSrcBlend, state.mDestBlend, state.mConstants ? state.mConstants : was.constants,
        second, state.mTexture};
}

void TranslucentBucketDB::fillDynamicBlock(const SpriteInfo& head) {
    // Six indices of two bytes for each sprite: 10 sprites lock 120 index bytes and 1760 vertex
    // bytes.
    const unsigned int indexBytes = 12 * mBatchCount;
    void* data = nullptr;
    if (!mSpriteIndices || !mSpriteIndices->lock(&data, 0, indexBytes)) {
        debugError() << "Translucency sorter failed to lock dynamic index buffer!!";
    } else {
        std::memcpy(data, mSpriteBatchIndices.data(), indexBytes);
        if (!mSpriteIndices->unlock())
            debugError() << "Translucency sorter failed to unlock dynamic index buffer!!";
    }
    const int kind = head.mState ? head.mState->mShaderKind : 0;
    data = nullptr;
    if (!mSpriteVertices || !mSpriteVertices->lock(&data, 0, kSpriteQuadBytes * mBatchCount)) {
        debugError() << "Translucency sorter failed to lock dynamic vertex buffer!!";
        return;
    }
    // The turns first, in one run that works several at once.
    spriteSineCosines(mAngles.data(), mSines.data(), mCosines.data(), mBatchCount);
    writeSpriteQuads(mSpriteBatch.data(), mSines.data(), mCosines.data(), mBatchCount, kind, head.mFrameStep,
        static_cast<unsigned char*>(data));
    if (!mSpriteVertices->unlock(false))
        debugError() << "Translucency sorter failed to unlock dynamic vertex buffer!!";
}

// Only the count goes back: the arrays keep their size, and entries past the count are not read.
void TranslucentBucketDB::clearBatch() { mBatchCount = 0; }

}  // namespace quor::tal2::rend
