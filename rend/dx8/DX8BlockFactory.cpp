/*
 * Picks the concrete class behind each block and mapper interface, so that callers need not
 * include the class headers. Blocks depend on one bit of the block format; mappers have a single
 * class each. Nothing is kept here, and each call makes a new object.
 */
#include "rend/dx8/DX8BlockFactory.h"

#include "rend/dx8/DX8SysmemIndexBlock.h"
#include "rend/dx8/DX8SysmemVertexBlock.h"
#include "rend/dx8/PCDX8IndexBlock.h"
#include "rend/dx8/PCDX8IndexBlockMapper.h"
#include "rend/dx8/PCDX8VertexBlock.h"
#include "rend/dx8/PCDX8VertexBlockMapper.h"

namespace quor::tal2::rend {

IDX8VertexBlockImpl* makeDX8VertexBlock(DX8BlockManager* manager, unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int vertexCount) {
    // The system-memory bit decides alone, whatever other bits are set with it. The whole block
    // format is passed on, so the block still sees those other bits.
    if (blockFormat & BF_SYSTEM_MEMORY_ONLY)
        return new DX8SysmemVertexBlock(manager, blockFormat, vertexFormat, vertexCount);
    return new PCDX8VertexBlock(manager, blockFormat, vertexFormat, vertexCount);
}

IDX8IndexBlockImpl* makeDX8IndexBlock(DX8BlockManager* manager, unsigned int blockFormat, IndexFormatFlags indexFormat,
    unsigned int indexCount) {
    if (blockFormat & BF_SYSTEM_MEMORY_ONLY)
        return new DX8SysmemIndexBlock(manager, blockFormat, indexFormat, indexCount);
    return new PCDX8IndexBlock(manager, blockFormat, indexFormat, indexCount);
}

// The block format does not choose a class here; it is only handed to the mapper, which the
// cluster later compares with a block's own format.
PCDX8VertexBlockMapper* makeDX8VertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat) {
    return new PCDX8VertexBlockMapper(manager, cluster, device, vertexFormat, blockFormat);
}

PCDX8IndexBlockMapper* makeDX8IndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat) {
    return new PCDX8IndexBlockMapper(manager, cluster, device, indexFormat, blockFormat);
}

}  // namespace quor::tal2::rend
