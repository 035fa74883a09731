// The translucent sprites of a frame: 3,000 sprites in four states linked into the depth buckets and drawn
// (batches written into the sprite blocks) over the recording device and a renderer that keeps no record of the
// draws, against the engine writing the same sprites' 3,000 x 176 vertex bytes alone (their turns and quads in
// four runs of one state, as the batches' fill does) and against memcpy of those bytes. Each case reports those
// vertex bytes per second. The states either come one after another along the depth (four effects) or alternate
// along it.
#include <benchmark/benchmark.h>

#include "bench/StackOnDevice.h"
#include "rend/shader/SpriteVertices.h"
#include "rend/shader/TranslucentBucketDB.h"
#include "tests/fakes/FakeRenderView.h"

#include <cstring>
#include <vector>

using namespace quor::tal2;

namespace {

constexpr int kSprites = 3000;
constexpr std::size_t kVertexBytes = std::size_t(kSprites) * rend::kSpriteQuadBytes;

void BM_MemcpyVertexBytes(benchmark::State& state) {
    const std::vector<unsigned char> source(kVertexBytes, 7);
    std::vector<unsigned char> destination(kVertexBytes);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), kVertexBytes);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kVertexBytes));
}

// Particles spread over the depth range in shuffled order. interleaved: the four states alternate along the
// depth, so most runs hold a sprite or two (a batch each); otherwise each state is one effect holding a quarter
// of the depth range (a batch each).
std::vector<rend::SpriteInfo> makeSprites(rend::SpriteStateData (&spriteStates)[4], bool interleaved) {
    for (int i = 0; i < 4; ++i)
        spriteStates[i].mShaderKind = 1 + i;
    std::vector<rend::SpriteInfo> sprites(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        rend::SpriteInfo& sprite = sprites[std::size_t(i)];
        sprite.mPosition = Vec3(float(i % 50), float(i % 7), float(i));
        sprite.mColor = 0xFF804020u + unsigned(i);
        sprite.mWidth = sprite.mHeight = 0.5f;
        sprite.mRotation = 0.01f * float(i);
        const int rank = (i * 7919) % kSprites;
        sprite.mDepth = 10.0f + float(rank) * 1000.0f / kSprites;
        sprite.mState = &spriteStates[interleaved ? i % 4 : rank * 4 / kSprites];
    }
    return sprites;
}

// The vertex writing alone: the sprites of each state as one run, their turns worked out and their quads written.
void BM_WriteSpriteQuads(benchmark::State& state) {
    rend::SpriteStateData spriteStates[4];
    std::vector<rend::SpriteInfo> sprites = makeSprites(spriteStates, false);
    std::vector<rend::SpriteInfo*> runs;
    for (const rend::SpriteStateData& each : spriteStates)
        for (rend::SpriteInfo& sprite : sprites)
            if (sprite.mState == &each)
                runs.push_back(&sprite);
    std::vector<float> angles(kSprites), sines(kSprites), cosines(kSprites);
    std::vector<unsigned char> out(kVertexBytes);
    for (auto _ : state) {
        unsigned int first = 0;
        for (const rend::SpriteStateData& each : spriteStates) {
            unsigned int count = 0;
            while (first + count < kSprites && runs[first + count]->mState == &each) {
                angles[first + count] = rend::spriteAngle(*runs[first + count]);
                ++count;
            }
            rend::spriteSineCosines(&angles[first], &sines[first], &cosines[first], count);
            rend::writeSpriteQuads(&runs[first], &sines[first], &cosines[first], count, each.mShaderKind,
                runs[first]->mFrameStep, out.data() + std::size_t(first) * rend::kSpriteQuadBytes);
            first += count;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kVertexBytes));
}

void linkAndDraw(benchmark::State& state, bool interleaved) {
    bench::StackOnDevice<tarvos::test::RecordingDevice, bench::SilentRenderer> on;
    rend::TranslucentBucketDB db(*on.fake);
    tarvos::test::FakeRenderView view;
    rend::SpriteStateData spriteStates[4];
    std::vector<rend::SpriteInfo> sprites = makeSprites(spriteStates, interleaved);
    for (auto _ : state) {
        for (rend::SpriteInfo& sprite : sprites)
            db.linkBucketData2BucketArray(&sprite, sprite.mDepth);
        db.drawTranslucent(&view);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kVertexBytes));
}

void BM_LinkAndDrawSprites(benchmark::State& state) { linkAndDraw(state, false); }
void BM_LinkAndDrawSpritesInterleaved(benchmark::State& state) { linkAndDraw(state, true); }

}  // namespace

BENCHMARK(BM_MemcpyVertexBytes);
BENCHMARK(BM_WriteSpriteQuads);
BENCHMARK(BM_LinkAndDrawSprites);
BENCHMARK(BM_LinkAndDrawSpritesInterleaved);
BENCHMARK_MAIN();
