#include "rend/texture/AverageMipmapScaleFilter.h"

#include "platform/mac/CpuFeatures.h"
#include "rend/api/ITexture2D.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>
#if defined(__x86_64__)
#include <tmmintrin.h>
#endif

namespace quor::tal2::rend {

namespace {

// Bytes per texel, each byte a channel; 0 for formats the filter does not average.
unsigned int channelsOf(TextureFormat format) {
    switch (format) {
    case TF_RGB_888:
        return 3;
    case TF_ARGB_8888:
        return 4;
    case TF_A_8:
    case TF_L_8:
    case TF_P_8:
        return 1;
    default:
        return 0;
    }
}

struct Plane {
    unsigned char* bits;
    int pitch;
    unsigned int width;
    unsigned int height;
};

// Averages blocks of 2^shift texels a side (narrower where the source is) into the destination texels they
// shrink to, rounding down; texels outside either plane are left alone.
void averageBlocks(const Plane& source, const Plane& destination, unsigned int shift, unsigned int channels) {
    const unsigned int n = shift < 32 ? 1u << shift : 0u;
    const unsigned int blockWidth = n && source.width / n >= 1 ? n : source.width;
    const unsigned int blockHeight = n && source.height / n >= 1 ? n : source.height;
    if (!blockWidth || !blockHeight)
        return;
    for (unsigned int y0 = 0; y0 < source.height; y0 += blockHeight) {
        for (unsigned int x0 = 0; x0 < source.width; x0 += blockWidth) {
            const unsigned int x = x0 >> shift, y = y0 >> shift;
            if (x >= destination.width || y >= destination.height)
                continue;
            const unsigned int xEnd = std::min(x0 + blockWidth, source.width);
            const unsigned int yEnd = std::min(y0 + blockHeight, source.height);
            std::uint32_t sums[4] = {};
            for (unsigned int sy = y0; sy < yEnd; ++sy) {
                const unsigned char* texel = source.bits + std::ptrdiff_t(sy) * source.pitch + x0 * channels;
                for (unsigned int sx = x0; sx < xEnd; ++sx)
                    for (unsigned int c = 0; c < channels; ++c)
                        sums[c] += *texel++;
            }
            const std::uint32_t count = (xEnd - x0) * (yEnd - y0);
            unsigned char* out = destination.bits + std::ptrdiff_t(y) * destination.pitch + x * channels;
            for (unsigned int c = 0; c < channels; ++c)
                out[c] = static_cast<unsigned char>(sums[c] / count);
        }
    }
}

unsigned int levelSize(unsigned int size, unsigned int level) { return std::max(level < 32 ? size >> level : 0u, 1u); }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TARVOS_PAIRS_SSSE3 1
// The sums of 2 x 2 blocks of 3- or 4-byte texels, two blocks a step: each row's four texels split by a shuffle
// into the blocks' left and right texels, added as 16-bit lanes and widened. A 3-byte step reads four bytes past
// its blocks, so the caller adds the row's last blocks; answers the blocks done.
template <unsigned int Channels>
__attribute__((target("ssse3"))) unsigned int addPairsShuffled(const unsigned char* upper, const unsigned char* lower,
    unsigned int across, std::uint32_t* sums) {
    const __m128i left =
        Channels == 3 ? _mm_setr_epi8(0, 1, 2, 6, 7, 8, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128)
                      : _mm_setr_epi8(0, 1, 2, 3, 8, 9, 10, 11, -128, -128, -128, -128, -128, -128, -128, -128);
    const __m128i right =
        Channels == 3 ? _mm_setr_epi8(3, 4, 5, 9, 10, 11, -128, -128, -128, -128, -128, -128, -128, -128, -128, -128)
                      : _mm_setr_epi8(4, 5, 6, 7, 12, 13, 14, 15, -128, -128, -128, -128, -128, -128, -128, -128);
    const __m128i zero = _mm_setzero_si128();
    constexpr unsigned int kSpare = Channels == 3 ? 1 : 0;
    unsigned int bx = 0;
    for (; bx + 2 + kSpare <= across; bx += 2, upper += 4 * Channels, lower += 4 * Channels, sums += 2 * Channels) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower));
        const __m128i total = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(_mm_shuffle_epi8(u, left), zero),
                                                _mm_unpacklo_epi8(_mm_shuffle_epi8(u, right), zero)),
            _mm_add_epi16(_mm_unpacklo_epi8(_mm_shuffle_epi8(l, left), zero),
                _mm_unpacklo_epi8(_mm_shuffle_epi8(l, right), zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(sums), _mm_unpacklo_epi16(total, zero));
        if constexpr (Channels == 3)
            _mm_storel_epi64(reinterpret_cast<__m128i*>(sums + 4), _mm_unpackhi_epi16(total, zero));
        else
            _mm_storeu_si128(reinterpret_cast<__m128i*>(sums + 4), _mm_unpackhi_epi16(total, zero));
    }
    return bx;
}
#endif

// Two buffers of sums kept by each thread between textures: made afresh, a large texture's sums would take new
// pages from the system at every load.
std::vector<std::uint32_t>& scratchSums(unsigned int which) {
    thread_local std::vector<std::uint32_t> buffers[2];
    return buffers[which];
}

// The exact channel sums of the blocks of level 0 that one level's texels average, so that each coarser level adds
// up the finer level's sums instead of reading level 0 again; the averages are those of averageBlocks.
class BlockSums {
public:
    BlockSums(const Plane& top, unsigned int channels) : mTop(top), mChannels(channels) {}

    // The sums of the level's blocks from the texels (level 1) or from the previous level's sums.
    void advance(unsigned int level) {
        const unsigned int n = level < 32 ? 1u << level : 0u;
        const unsigned int blockWidth = n && mTop.width / n >= 1 ? n : mTop.width;
        const unsigned int blockHeight = n && mTop.height / n >= 1 ? n : mTop.height;
        const unsigned int across = (mTop.width + blockWidth - 1) / blockWidth;
        const unsigned int down = (mTop.height + blockHeight - 1) / blockHeight;
        std::vector<std::uint32_t>& sums = scratchSums(mNext);
        // Every sum is written whole below: growing the buffer needs no zeroing.
        if (sums.size() < std::size_t(across) * down * mChannels)
            sums.resize(std::size_t(across) * down * mChannels);
        if (!mSums)
            add(mTop.bits, std::size_t(mTop.pitch), mTop.width, mTop.height, across == 1 ? mTop.width : blockWidth,
                down == 1 ? mTop.height : blockHeight, across, down, sums.data());
        else
            add(mSums, std::size_t(mAcross) * mChannels, mAcross, mDown,
                across == 1 ? mAcross : blockWidth / mBlockWidth, down == 1 ? mDown : blockHeight / mBlockHeight,
                across, down, sums.data());
        mSums = sums.data();
        mNext ^= 1u;
        mAcross = across;
        mDown = down;
        mBlockWidth = blockWidth;
        mBlockHeight = blockHeight;
    }
    // The level's averages into the destination's texels, those outside it left alone.
    void write(const Plane& destination) const {
        for (unsigned int y = 0; y < mDown && y < destination.height; ++y) {
            const unsigned int rows = std::min(mBlockHeight, mTop.height - y * mBlockHeight);
            const unsigned int columns = std::min(mAcross, destination.width);
            const std::uint32_t* sum = mSums + std::size_t(y) * mAcross * mChannels;
            unsigned char* out = destination.bits + std::ptrdiff_t(y) * destination.pitch;
            // Whole blocks of a power-of-two count divide by a shift; blocks cut at the right edge count fewer.
            const std::uint32_t whole = mBlockWidth * rows;
            unsigned int x = 0;
            if (std::has_single_bit(whole)) {
                const int shift = std::countr_zero(whole);
                const unsigned int wholeColumns = std::min(columns, mTop.width / mBlockWidth);
                const unsigned int values = wholeColumns * mChannels;
                for (unsigned int i = 0; i < values; ++i)
                    out[i] = static_cast<unsigned char>(sum[i] >> shift);
                x = wholeColumns;
            }
            for (; x < columns; ++x) {
                const std::uint32_t count = std::min(mBlockWidth, mTop.width - x * mBlockWidth) * rows;
                for (unsigned int c = 0; c < mChannels; ++c)
                    out[x * mChannels + c] = static_cast<unsigned char>(sum[x * mChannels + c] / count);
            }
        }
    }

private:
    template <class Cell>
    void add(const Cell* finer, std::size_t pitch, unsigned int width, unsigned int height, unsigned int stepX,
        unsigned int stepY, unsigned int across, unsigned int down, std::uint32_t* sums) const {
        // A channel count the compiler knows unrolls the innermost loop: this pass reads all of level 0.
        switch (mChannels) {
        case 1:
            return addBlocks<1>(finer, pitch, width, height, stepX, stepY, across, down, sums);
        case 3:
            return addBlocks<3>(finer, pitch, width, height, stepX, stepY, across, down, sums);
        default:
            return addBlocks<4>(finer, pitch, width, height, stepX, stepY, across, down, sums);
        }
    }
    // Adds up blocks of stepX x stepY finer cells (fewer at the far edges) of Channels values each.
    template <unsigned int Channels, class Cell>
    static void addBlocks(const Cell* finer, std::size_t pitch, unsigned int width, unsigned int height,
        unsigned int stepX, unsigned int stepY, unsigned int across, unsigned int down, std::uint32_t* sums) {
        if (stepX == 2 && stepY == 2 && across * 2 == width && down * 2 == height)
            return addPairs<Channels>(finer, pitch, across, down, sums);
        for (unsigned int by = 0; by < down; ++by) {
            const unsigned int yEnd = std::min((by + 1) * stepY, height);
            for (unsigned int bx = 0; bx < across; ++bx, sums += Channels) {
                const unsigned int x0 = bx * stepX, xEnd = std::min(x0 + stepX, width);
                std::uint32_t block[Channels] = {};
                for (unsigned int sy = by * stepY; sy < yEnd; ++sy) {
                    const Cell* cell = finer + sy * pitch + std::size_t(x0) * Channels;
                    for (unsigned int sx = x0; sx < xEnd; ++sx, cell += Channels)
                        for (unsigned int c = 0; c < Channels; ++c)
                            block[c] += cell[c];
                }
                for (unsigned int c = 0; c < Channels; ++c)
                    sums[c] = block[c];
            }
        }
    }

    // Blocks of 2 x 2 cells with none cut at the edges, the shape of every level of an even-sided texture: fixed
    // loops the compiler can widen.
    template <unsigned int Channels, class Cell>
    static void addPairs(const Cell* finer, std::size_t pitch, unsigned int across, unsigned int down,
        std::uint32_t* sums) {
        for (unsigned int by = 0; by < down; ++by) {
            const Cell* upper = finer + std::size_t(2 * by) * pitch;
            const Cell* lower = upper + pitch;
            unsigned int bx = 0;
#if defined(TARVOS_PAIRS_SSSE3)
            if constexpr (Channels >= 3 && sizeof(Cell) == 1) {
                if (tarvos::hasByteShuffles()) {
                    bx = addPairsShuffled<Channels>(upper, lower, across, sums);
                    upper += 2 * Channels * bx;
                    lower += 2 * Channels * bx;
                    sums += Channels * bx;
                }
            }
#endif
            for (; bx < across; ++bx, upper += 2 * Channels, lower += 2 * Channels, sums += Channels)
                for (unsigned int c = 0; c < Channels; ++c)
                    sums[c] = std::uint32_t(upper[c]) + upper[Channels + c] + lower[c] + lower[Channels + c];
        }
    }

    Plane mTop;
    unsigned int mChannels;
    const std::uint32_t* mSums = nullptr;
    unsigned int mNext = 0;
    unsigned int mAcross = 0, mDown = 0, mBlockWidth = 1, mBlockHeight = 1;
};

}  // namespace

namespace {

enum class Generated { kDone, kFailed, kRefused };

// Every level below the first averaged from level 0 in the given lock format; refused when level 0 or level 1
// does not lock in it, before any level is written.
Generated generateIn(ITexture2D* texture, TextureFormat format) {
    const unsigned int channels = channelsOf(format);
    TEX2DDATA top;
    if (!channels || !texture->lock(nullptr, format, 0, top, TLM_READONLY))
        return Generated::kRefused;
    const Plane source{static_cast<unsigned char*>(top.bits), top.pitch, texture->getWidth(), texture->getHeight()};
    BlockSums sums(source, channels);
    for (unsigned int level = 1; level < texture->getNumLods(); ++level) {
        TEX2DDATA lower;
        if (!texture->lock(nullptr, format, level, lower, TLM_READWRITE)) {
            texture->unlock(0);
            return level == 1 ? Generated::kRefused : Generated::kFailed;
        }
        if (source.width && source.height) {
            sums.advance(level);
            sums.write({static_cast<unsigned char*>(lower.bits), lower.pitch, levelSize(source.width, level),
                levelSize(source.height, level)});
        }
        if (!texture->unlock(level)) {
            texture->unlock(0);
            return Generated::kFailed;
        }
    }
    texture->unlock(0);
    return Generated::kDone;
}

}  // namespace

// RGB 888 averages as ARGB 8888 where the texture locks that way both ways: a device's 32-bit texture then takes
// its levels with no staging or conversion, and the alpha of 255 that RGB reads as averages to itself.
bool AverageMipmapScaleFilter::generateMipmaps(ITexture2D* texture) {
    const TextureFormat format = texture->getFormat();
    if (format == TF_RGB_888 && texture->getNumLods() > 1) {
        const Generated wide = generateIn(texture, TF_ARGB_8888);
        if (wide != Generated::kRefused)
            return wide == Generated::kDone;
    }
    return generateIn(texture, format) == Generated::kDone;
}

bool AverageMipmapScaleFilter::scale(ITexture2D* source, int sourceLevel, ITexture2D* destination,
    int destinationLevel) {
    const TextureFormat format = source->getFormat();
    const unsigned int channels = channelsOf(format);
    if (!channels || sourceLevel < 0 || destinationLevel < sourceLevel)
        return false;
    TEX2DDATA from, to;
    if (!source->lock(nullptr, format, unsigned(sourceLevel), from, TLM_READWRITE))
        return false;
    if (!destination->lock(nullptr, format, unsigned(destinationLevel), to, TLM_READWRITE)) {
        source->unlock(unsigned(sourceLevel));
        return false;
    }
    averageBlocks({static_cast<unsigned char*>(from.bits), from.pitch, levelSize(source->getWidth(), sourceLevel),
                      levelSize(source->getHeight(), sourceLevel)},
        {static_cast<unsigned char*>(to.bits), to.pitch, levelSize(destination->getWidth(), destinationLevel),
            levelSize(destination->getHeight(), destinationLevel)},
        unsigned(destinationLevel - sourceLevel), channels);
    const bool sourceUnlocked = source->unlock(unsigned(sourceLevel));
    const bool destinationUnlocked = destination->unlock(unsigned(destinationLevel));
    return sourceUnlocked && destinationUnlocked;
}

}  // namespace quor::tal2::rend
