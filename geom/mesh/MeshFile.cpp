/*
 * Reads and checks the pieces of a mesh file for its loaders. The readers take the stream forwards
 * once and return false at a short read or failed check, leaving the stream where it stopped, so a
 * caller cannot carry on with the next record after a failure. Headers come first: readBlockHeader
 * and checkBlockData hold their counts against the bytes left, and the data readers then rely on
 * those counts without checking them again.
 */
#include "geom/mesh/MeshFile.h"

#include "core/Debug.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"
#include "rend/api/VertexFormat.h"

#include <bit>
#include <cstring>
#include <vector>

namespace quor::tal2::geom {

namespace {

template <class U>
void toHostOrder(U* words, std::size_t count) {
    // Each word is decoded from its own bytes and written back in place; on a little-endian
    // machine the file's order is already the host's and nothing is done.
    if constexpr (std::endian::native == std::endian::big)
        for (std::size_t i = 0; i < count; ++i)
            words[i] = io::decodeLE<U>(reinterpret_cast<const unsigned char*>(words + i));
}

}  // namespace

bool readMeshWord(io::IStream* stream, std::uint32_t& value) {
    unsigned char bytes[4];
    if (stream->read(bytes, 4) != 4)
        return false;
    value = io::decodeLE<std::uint32_t>(bytes);
    return true;
}

bool readMeshFloat(io::IStream* stream, float& value) {
    std::uint32_t bits = 0;
    if (!readMeshWord(stream, bits))
        return false;
    value = std::bit_cast<float>(bits);
    return true;
}

bool readMeshName(io::IStream* stream, std::string& name, const std::string& mesh) {
    std::uint32_t bits = 0;
    if (!readMeshWord(stream, bits))
        return false;
    // The length is signed, so a stored 0xFFFFFFFF is -1 and gives an empty name instead of a
    // resize to 4294967295 bytes.
    const int length = static_cast<int>(bits);
    name.clear();
    if (length <= 0)
        return true;
    if (!checkMeshCount(stream, static_cast<unsigned int>(length), 1, mesh, "name bytes"))
        return false;
    name.resize(static_cast<unsigned int>(length));
    return stream->read(name.data(), static_cast<unsigned int>(length)) == static_cast<unsigned int>(length);
}

bool checkMeshCount(io::IStream* stream, std::uint64_t count, std::uint64_t minBytes, const std::string& mesh,
    const char* what) {
    // The product is 64-bit so that a 32-bit count cannot wrap it: 2147483648 indexes of 2 bytes
    // make 4294967296, not 0.
    if (count * minBytes <= stream->getAvailableBytes())
        return true;
    debugError() << "Damaged mesh " << mesh << ": " << count << " " << what << " do not fit the "
                 << stream->getAvailableBytes() << " bytes left";
    return false;
}

bool readBlockHeader(io::IStream* stream, MeshBlockHeader& header, const std::string& mesh) {
    std::uint32_t primitive = 0;
    if (!readMeshName(stream, header.name, mesh) || !readMeshFloat(stream, header.vector.x) ||
        !readMeshFloat(stream, header.vector.y) || !readMeshFloat(stream, header.vector.z) ||
        !readMeshWord(stream, primitive) || !readMeshWord(stream, header.vertexFormat) ||
        !readMeshWord(stream, header.vertexStride) || !readMeshWord(stream, header.vertexCount) ||
        !readMeshWord(stream, header.indexCount) || !readMeshWord(stream, header.flags)) {
        debugError() << "Damaged mesh " << mesh << ": a block header ends early";
        return false;
    }
    header.primitive = static_cast<int>(primitive);
    // The renderer sizes a block by its format: a stride of another size would write past it.
    const unsigned int formatStride = rend::getVertexStride(header.vertexFormat);
    // Whole words are required because readVertexData converts the vertices 4 bytes at a time.
    if (formatStride == 0 || header.vertexStride != formatStride || header.vertexStride % 4 != 0) {
        debugError() << "Damaged mesh " << mesh << ": block " << header.name << " has stride "
                     << header.vertexStride << " for vertex format " << header.vertexFormat;
        return false;
    }
    // The limit is applied before vertexBytes multiplies in 32 bits: 65536 vertices at a stride of
    // 32 make 2097152 bytes.
    if (header.vertexCount > kMaxBlockVertices) {
        debugError() << "Damaged mesh " << mesh << ": block " << header.name << " has " << header.vertexCount
                     << " vertices, more than 16-bit indexes reach";
        return false;
    }
    return checkMeshCount(stream, header.vertexBytes(), 1, mesh, "vertex bytes") &&
           checkMeshCount(stream, header.indexCount, 2, mesh, "indexes");
}

bool checkBlockData(io::IStream* stream, const std::vector<MeshBlockHeader>& headers, const std::string& mesh) {
    std::uint64_t bytes = 0;
    // With 1000 bytes left, two blocks of 600 bytes each pass readBlockHeader, but their sum of
    // 1200 is refused here.
    for (const MeshBlockHeader& header : headers)
        bytes += std::uint64_t(header.vertexBytes()) + header.indexBytes();
    return checkMeshCount(stream, bytes, 1, mesh, "bytes of block data");
}

bool readVertexData(io::IStream* stream, const MeshBlockHeader& header, void* data) {
    const unsigned int bytes = header.vertexBytes();
    if (bytes == 0)
        return true;
    if (stream->read(data, bytes) != bytes)
        return false;
    toHostOrder(static_cast<std::uint32_t*>(data), bytes / 4);
    return true;
}

bool readIndexData(io::IStream* stream, const MeshBlockHeader& header, std::uint16_t* data, const std::string& mesh) {
    const unsigned int bytes = header.indexBytes();
    if (bytes == 0)
        return true;
    if (stream->read(data, bytes) != bytes)
        return false;
    toHostOrder(data, header.indexCount);
    std::uint16_t highest = 0;
    for (unsigned int i = 0; i < header.indexCount; ++i)
        highest = data[i] > highest ? data[i] : highest;
    // The highest index stands for all of them: with 4 vertices, 3 passes and 4 is refused.
    // Indexes without vertices fail too, since 0 is not below 0, while a block without indexes has
    // already returned true.
    if (highest >= header.vertexCount) {
        debugError() << "Damaged mesh " << mesh << ": block " << header.name << " names vertex " << highest
                     << " of " << header.vertexCount;
        return false;
    }
    return true;
}

bool skipBlockData(io::IStream* stream, const MeshBlockHeader& header, const std::string& mesh) {
    if (!stream->skip(header.vertexBytes()))
        return false;
    // A scratch buffer, dropped on return; its size is bounded only because readBlockHeader has
    // accepted the header's index count.
    std::vector<std::uint16_t> indexes(header.indexCount);
    return readIndexData(stream, header, indexes.data(), mesh);
}

}  // namespace quor::tal2::geom
