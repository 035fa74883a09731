#pragma once
// The standard mesh file (.sm), little-endian: version (8 to 10), a reserved word, the bounding box, from
// version 10 the object-lightmap flag, the collision LODs (present word, class id, the class's stream form),
// the render LODs (block headers, then every block's vertices and 16-bit indexes), and from version 9 the
// shadow LODs and the portal mesh. Nothing in it is trusted: every count is checked against the bytes left
// before anything is allocated (a LOD's blocks all together), every read must deliver, strides are whole words of the
// block's vertex format and every index names a vertex of its block.
#include "core/Vector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2 {
class IBase;
}

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::geom {

inline constexpr unsigned int kMeshFirstVersion = 8;
inline constexpr unsigned int kMeshLastVersion = 10;
// The most vertices one block can have: its indexes are 16-bit.
inline constexpr unsigned int kMaxBlockVertices = 65536;
// The fewest bytes a block header takes: name length, vector, primitive and five words.
inline constexpr unsigned int kMeshBlockHeaderBytes = 4 + 12 + 4 + 5 * 4;
// Block flag: the block fades out with distance (drawn with the transparent blocks, left out of merges).
inline constexpr unsigned int kBlockDistanceFaded = 4;

struct MeshBlockHeader {
    std::string name;
    Vec3 vector;
    int primitive = 0;
    unsigned int vertexFormat = 0;
    unsigned int vertexStride = 0;
    unsigned int vertexCount = 0;
    unsigned int indexCount = 0;
    unsigned int flags = 0;

    unsigned int vertexBytes() const { return vertexCount * vertexStride; }
    unsigned int indexBytes() const { return indexCount * 2; }
};

// Reads one u32 and whether it arrived.
bool readMeshWord(io::IStream* stream, std::uint32_t& value);
bool readMeshFloat(io::IStream* stream, float& value);
// A name as the stream layer stores it: a signed length (0 or less: empty), then the bytes; refused (and
// reported, naming the mesh) when the bytes cannot follow.
bool readMeshName(io::IStream* stream, std::string& name, const std::string& mesh);
// A count of records of at least minBytes each that the bytes left can hold; reports on the error channel
// (naming the mesh and what is counted) otherwise.
bool checkMeshCount(io::IStream* stream, std::uint64_t count, std::uint64_t minBytes, const std::string& mesh,
    const char* what);
// One block header, refused (and reported) when its stride is not its vertex format's, it has more than
// kMaxBlockVertices vertices, or its data cannot follow in the bytes left.
bool readBlockHeader(io::IStream* stream, MeshBlockHeader& header, const std::string& mesh);
// Whether the data of all the blocks together can follow in the bytes left; reported otherwise. Headers
// come before any data, so each one alone fitting says little.
bool checkBlockData(io::IStream* stream, const std::vector<MeshBlockHeader>& headers, const std::string& mesh);
// The block's vertex bytes into data (header.vertexBytes() of them), in host order.
bool readVertexData(io::IStream* stream, const MeshBlockHeader& header, void* data);
// The block's indexes into data, in host order; refused when one is not below the block's vertex count.
bool readIndexData(io::IStream* stream, const MeshBlockHeader& header, std::uint16_t* data, const std::string& mesh);
// The collision classes a geometry file may hold (simple and grid collision meshes).
bool isCollisionClass(unsigned int classId);
// Reads the object's stream form; an object without one cannot be passed over, so it refuses the file.
bool loadStreamForm(IBase* object, io::IStream* stream);
// Passes over the block's vertices and indexes; the indexes are checked all the same, so that a file reads
// alike whether its render data is kept or not (the dedicated server keeps none).
bool skipBlockData(io::IStream* stream, const MeshBlockHeader& header, const std::string& mesh);

}  // namespace quor::tal2::geom
