/*
 * Keeps a square grid of 16-bit heights and moves it to and from headerless files, whose side and
 * sample width are worked out from the byte count alone. Loading and copying a region first empty
 * the map, then fill the samples, and call resize last, because it takes a pointer into them.
 * Lookups rely on the power-of-two side to wrap coordinates with a mask.
 */
#include "geom/heightmap/HeightMap.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::geom {

namespace {

// Gives null when there is no path or no file manager, so callers check one thing only.
SmartPtr<io::IStream> openHeightFile(const std::optional<io::GamePath>& path) {
    return SmartPtr<io::IStream>(
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
}

// The rest of the stream, once its size is known to be a height map's.
bool readHeightBytes(io::IStream* stream, std::size_t size, std::vector<unsigned char>& bytes) {
    bytes.resize(size);
    // A short read counts as failure.
    return stream->read(bytes.data(), static_cast<unsigned int>(size)) == size;
}

bool writeHeightFile(const std::optional<io::GamePath>& path, const std::vector<unsigned char>& bytes) {
    return path && io::fileManager &&
           io::fileManager->writeFile(*path, bytes.data(), static_cast<unsigned int>(bytes.size()), true);
}

}  // namespace

void HeightMap::clear() {
    mData.clear();
    mData.shrink_to_fit();
    mSizeX = mSizeZ = 0;
    // The view points into the sample storage, so it must not outlive it.
    mSamples = HeightSamples();
}

// Call it after the samples are in place, since a later reallocation would leave the view's
// pointer stale. A side of 256 goes with shift 8 and mask 255.
void HeightMap::resize(int side, int shift) {
    mSizeX = mSizeZ = side;
    mShift = shift;
    mMask = side - 1;
    mSamples = HeightSamples{mData.data(), mMask, mShift};
}

// Coordinates wrap: on a map of side 256, (-1, 2) reads index 2 * 256 + 255 = 767. An empty map
// gives 0.
unsigned short HeightMap::getHeight(int x, int z) { return mData.empty() ? 0 : mData[indexOf(x, z)]; }

bool HeightMap::checkFileSize(std::uint64_t bytes, int& side, int& bits, int& shift) {
    for (int k = 0; k <= kMaxShift; ++k) {
        const std::uint64_t s = std::uint64_t(1) << k;
        // The two forms never clash, as s * s is an even power of two and 2 * s * s an odd one:
        // 65536 bytes are side 256 at 8 bits, 131072 are side 256 at 16 bits.
        if (bytes == s * s || bytes == 2 * s * s) {
            side = static_cast<int>(s);
            bits = bytes == s * s ? 8 : 16;
            shift = k;
            return true;
        }
    }
    return false;
}

bool HeightMap::load(const io::GamePath& name) {
    SmartPtr<io::IStream> stream = openHeightFile(name.within("", ".raw"));
    if (!stream) {
        debugError() << formatString("HeightMap::load, %s.raw does not exist\n", name.str().c_str());
        clear();
        return false;
    }
    // From here on each failure leaves the map empty, not with its old heights.
    clear();
    const unsigned int size = stream->getAvailableBytes();
    int side = 0, bits = 0, shift = 0;
    if (!checkFileSize(size, side, bits, shift)) {
        debugError() << formatString("HeightMap::load, is not a valid heightmap %d %d\n", static_cast<int>(size),
            1 << kMaxShift);
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!readHeightBytes(stream, size, bytes))
        return false;
    const std::size_t count = std::size_t(side) * side;
    mData.resize(count);
    if (bits == 16) {
        for (std::size_t i = 0; i < count; ++i)
            mData[i] = io::decodeLE<std::uint16_t>(&bytes[2 * i]);
    } else {
        // The low bytes come from the detail plane when it is an 8-bit file of the same side.
        std::vector<unsigned char> low;
        SmartPtr<io::IStream> detail = openHeightFile(name.within("", "_d.raw"));
        int detailSide = 0, detailBits = 0, detailShift = 0;
        // The tests run left to right, so the stream is checked before use and read only once its
        // size fits. Any failure means zero low bytes, not a failed load.
        if (!detail || !checkFileSize(detail->getAvailableBytes(), detailSide, detailBits, detailShift) ||
            detailBits != 8 || detailSide != side || !readHeightBytes(detail, count, low))
            low.assign(count, 0);
        // High byte 0x12 and low byte 0x34 make 0x1234; without the detail plane it is 0x1200.
        for (std::size_t i = 0; i < count; ++i)
            mData[i] = static_cast<std::uint16_t>(bytes[i] << 8 | low[i]);
    }
    resize(side, shift);
    return true;
}

bool HeightMap::save(const io::GamePath& name, bool eightBit, bool detail) {
    const std::size_t count = mData.size();
    if (!eightBit) {
        std::vector<unsigned char> bytes(2 * count);
        for (std::size_t i = 0; i < count; ++i)
            io::encodeLE(mData[i], &bytes[2 * i]);
        return writeHeightFile(name.within("", ".raw"), bytes);
    }
    // Without the detail file the low bytes are lost, and 0x1234 loads again as 0x1200.
    std::vector<unsigned char> high(count), low(count);
    for (std::size_t i = 0; i < count; ++i) {
        high[i] = static_cast<unsigned char>(mData[i] >> 8);
        low[i] = static_cast<unsigned char>(mData[i] & 0xFF);
    }
    bool ok = writeHeightFile(name.within("", ".raw"), high);
    // The write stands before "&& ok", so the detail file is written even if the first one failed.
    if (detail)
        ok = writeHeightFile(name.within("", "_d.raw"), low) && ok;
    return ok;
}

bool HeightMap::createFromRect(int x, int z, int width, int depth, IHeightMap* source) {
    // The source must be another map: this one is already empty when the source is read.
    clear();
    int side = 0, bits = 0, shift = 0;
    // The size check alone would also pass a region half as deep as wide (as an 8-bit size).
    if (width <= 0 || depth != width ||
        !checkFileSize(std::uint64_t(width) * std::uint64_t(depth) * 2, side, bits, shift) || side != width)
        return false;
    const unsigned short* from = source ? source->getDataPtr() : nullptr;
    const int sourceWidth = source ? source->getSizeX() : 0;
    // Subtracting the width instead of adding it to x avoids overflow, and a region wider than the
    // source makes the limit negative, which rejects every x left.
    if (!from || x < 0 || z < 0 || x > sourceWidth - width || z > source->getSizeZ() - depth)
        return false;
    mData.resize(std::size_t(width) * depth);
    for (int i = 0; i < depth; ++i)
        for (int j = 0; j < width; ++j)
            mData[std::size_t(i) * width + j] = from[std::size_t(z + i) * sourceWidth + x + j];
    resize(side, shift);
    return true;
}

}  // namespace quor::tal2::geom
