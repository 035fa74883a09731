#pragma once
// The blocks and mappers the Direct3D renderer makes for its block manager: system-memory blocks for block
// formats with the system-memory bit, device blocks otherwise. Each comes with one reference.
class IDirect3DDevice8;

namespace quor::tal2::rend {

class DX8BlockManager;
class IDX8BlockClusterImpl;
class IDX8VertexBlockImpl;
class IDX8IndexBlockImpl;
class IDX8VertexBlockMapperImpl;
class IDX8IndexBlockMapperImpl;

IDX8VertexBlockImpl* makeDX8VertexBlock(DX8BlockManager* manager, unsigned int blockFormat, unsigned int vertexFormat,
    unsigned int vertexCount);
IDX8IndexBlockImpl* makeDX8IndexBlock(DX8BlockManager* manager, unsigned int blockFormat, unsigned int indexFormat,
    unsigned int indexCount);
IDX8VertexBlockMapperImpl* makeDX8VertexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int vertexFormat, unsigned int blockFormat);
IDX8IndexBlockMapperImpl* makeDX8IndexBlockMapper(DX8BlockManager* manager, IDX8BlockClusterImpl* cluster,
    IDirect3DDevice8* device, unsigned int indexFormat, unsigned int blockFormat);

}  // namespace quor::tal2::rend
