#pragma once
// The blocks and mappers the Direct3D renderer makes for its block manager: system-memory blocks for block
// formats with the system-memory bit, device blocks otherwise. Each comes with one reference.
#include "rend/api/IRenderer.h"

class IDirect3DDevice8;

namespace quor::tal2::rend {

IDX8VertexBlockImpl* makeDX8VertexBlock(DX8BlockManager* manager, unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int vertexCount);
IDX8IndexBlockImpl* makeDX8IndexBlock(DX8BlockManager* manager, unsigned int blockFormat, IndexFormatFlags indexFormat,
    unsigned int indexCount);
PCDX8VertexBlockMapper* makeDX8VertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat);
PCDX8IndexBlockMapper* makeDX8IndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat);

}  // namespace quor::tal2::rend
