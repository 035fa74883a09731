#pragma once
// Vertex and index blocks that own plain memory: no renderer, cluster or mapper; made through the class
// registry and sized by create.
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IMemVertexBlock = 0x28d02d4b;
inline constexpr unsigned int IID_IMemIndexBlock = 0x20ac3b71;
inline constexpr unsigned int CID_MemVertexBlock = 0xbfc82d9d;
inline constexpr unsigned int CID_MemIndexBlock = 0x26a489fb;

class IMemVertexBlock : public IVertexBlock {
public:
    static constexpr unsigned int IID = IID_IMemVertexBlock;
    using BaseInterface = IVertexBlock;

    // Frees what the block held and allocates count vertices of the format (contents undefined).
    virtual bool create(unsigned long blockFormat, unsigned long vertexFormat, unsigned int vertexCount) = 0;
    virtual unsigned char* getData() = 0;

protected:
    virtual ~IMemVertexBlock() = default;
};

class IMemIndexBlock : public IIndexBlock {
public:
    static constexpr unsigned int IID = IID_IMemIndexBlock;
    using BaseInterface = IIndexBlock;

    // Index format 0: 16-bit indexes, any other: 32-bit. A dynamic block grows at its locks and updates.
    virtual bool create(unsigned long blockFormat, unsigned int indexFormat, unsigned int indexCount) = 0;
    // 16-byte aligned.
    virtual unsigned char* getData() = 0;

protected:
    virtual ~IMemIndexBlock() = default;
};

}  // namespace quor::tal2::rend
