#pragma once
// A vertex block in a device buffer that its mapper shares with the other blocks of its formats.
#include "core/RefCounted.h"
#include "rend/dx8/DX8VertexBlockBase.h"

namespace quor::tal2::rend {

class PCDX8VertexBlock : public RefCountedOn<DX8VertexBlockBase<IDX8VertexBlockImpl>, IDX8VertexBlockImpl> {
public:
    PCDX8VertexBlock(DX8BlockManager* manager, unsigned int blockFormat, unsigned int vertexFormat,
        unsigned int vertexCount);

    bool unlock(bool releaseEngineFormatData) override;
    void setDX8VertexBuffer(IDirect3DVertexBuffer8* buffer) override { mBuffer = buffer; }
    IDirect3DVertexBuffer8* getDX8VertexBuffer() override { return mBuffer; }
    void setMapper(IDX8VertexBlockMapperImpl* mapper) override;
    bool doCachingOld(io::IStream* stream, bool load) override;
    bool doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) override;
    bool nativeLock(void** data, unsigned int offset, unsigned int size) override;
    bool nativeUnlock() override;
    bool validate(bool restore, io::IStream* stream) override;

protected:
    ~PCDX8VertexBlock() override;
    bool lockRefused() override;
    bool ensureBuffer() override;

private:
    // Adds count to the manager's counts of the block's kinds.
    void count(int count);

    IDX8VertexBlockMapperImpl2* mDynamicLock = nullptr;
    IDirect3DVertexBuffer8* mBuffer = nullptr;
};

}  // namespace quor::tal2::rend
