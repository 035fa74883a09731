#pragma once
// The device side of vertex and index blocks: what the Direct3D renderer's block manager, clusters and
// mappers ask of the blocks, of each other and of the system-memory blocks. Callers outside the renderer see
// only IVertexBlock and IIndexBlock.
#include "io/api/IResource.h"
#include "rend/api/IRenderer.h"

#include <string>
#include <vector>

class IDirect3DVertexBuffer8;
class IDirect3DIndexBuffer8;

namespace quor::tal2::io {
class IAsyncMultiStream;
}

namespace quor::tal2::rend {

class DX8BlockManager;
class IDX8BlockClusterImpl;
class IDX8VertexBlockMapperImpl;
class IDX8IndexBlockMapperImpl;

inline constexpr unsigned int IID_IDX8VertexBlockImpl = 1100010;
inline constexpr unsigned int IID_IDX8IndexBlockImpl = 1100020;
inline constexpr unsigned int IID_IDX8VertexBlockMapperImpl = 1100090;
inline constexpr unsigned int IID_IDX8IndexBlockMapperImpl = 1100100;
inline constexpr unsigned int IID_IDX8BlockClusterImpl = 1100110;
inline constexpr unsigned int IID_IDX8SysmemIndexBlockImpl = 1100170;
inline constexpr unsigned int IID_IDX8SysmemVertexBlockImpl = 1100190;
inline constexpr unsigned int IID_IDX8VertexBlockMapperImpl2 = 1100210;

// The Direct3D index format codes a device index block stores.
inline constexpr unsigned int kD3DIndex16 = 101;
inline constexpr unsigned int kD3DIndex32 = 102;

class IDX8VertexBlockImpl : public IVertexBlock {
public:
    static constexpr unsigned int IID = IID_IDX8VertexBlockImpl;
    using BaseInterface = IVertexBlock;

    virtual void setDX8VertexBuffer(IDirect3DVertexBuffer8* buffer) = 0;
    virtual IDirect3DVertexBuffer8* getDX8VertexBuffer() = 0;
    // Null when its cluster ends before it: the block forgets its manager too, which goes first.
    virtual void setMapper(IDX8VertexBlockMapperImpl* mapper) = 0;
    virtual IDX8VertexBlockMapperImpl* getMapper() = 0;
    // The block's first and last (inclusive) vertex in its mapper's buffer.
    virtual void setStartIndex(unsigned int index) = 0;
    virtual void setEndIndex(unsigned int index) = 0;
    virtual unsigned int getStartIndex() = 0;
    virtual unsigned int getEndIndex() = 0;
    // The staging memory of a format the device cannot take as it is; null until a lock needs it.
    virtual unsigned char* getVertices() = 0;
    virtual unsigned int getSizeBytesNative() = 0;
    virtual unsigned int getVertexFormatNative() = 0;
    virtual unsigned int getVertexStrideNative() = 0;
    virtual void releaseEngineFormatVertices() = 0;
    virtual bool doCachingOld(io::IStream* stream, bool load) = 0;
    virtual bool doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) = 0;
    virtual bool nativeLock(void** data, unsigned int offset, unsigned int size) = 0;
    virtual bool nativeUnlock() = 0;
    virtual bool containsData() = 0;
    virtual bool validate(bool restore, io::IStream* stream) = 0;

protected:
    ~IDX8VertexBlockImpl() = default;
};

class IDX8SysmemVertexBlockImpl : public IDX8VertexBlockImpl {
public:
    static constexpr unsigned int IID = IID_IDX8SysmemVertexBlockImpl;
    using BaseInterface = IDX8VertexBlockImpl;

    virtual void setDX8SysMemVertexBuffer(unsigned char* memory) = 0;
    virtual unsigned char* getDX8SysMemVertexBuffer() = 0;

protected:
    ~IDX8SysmemVertexBlockImpl() = default;
};

class IDX8IndexBlockImpl : public IIndexBlock {
public:
    static constexpr unsigned int IID = IID_IDX8IndexBlockImpl;
    using BaseInterface = IIndexBlock;

    // Null when its cluster ends before it: the block forgets its manager too, which goes first.
    virtual void setMapper(IDX8IndexBlockMapperImpl* mapper) = 0;
    virtual IDX8IndexBlockMapperImpl* getMapper() = 0;
    virtual void setStartIndex(unsigned int index) = 0;
    virtual void setEndIndex(unsigned int index) = 0;
    virtual unsigned int getStartIndex() = 0;
    virtual unsigned int getEndIndex() = 0;
    virtual IDirect3DIndexBuffer8* getDX8IndexBuffer() = 0;
    virtual void setDX8IndexBuffer(IDirect3DIndexBuffer8* buffer) = 0;
    virtual bool doCachingOld(io::IStream* stream, bool load) = 0;
    virtual bool doCaching(io::IAsyncMultiStream* stream, int& offset, bool load) = 0;
    virtual bool nativeLock(void** data, unsigned int offset, unsigned int size) = 0;
    virtual bool nativeUnlock() = 0;
    virtual bool containsData() = 0;
    virtual bool validate(bool restore, io::IStream* stream) = 0;

protected:
    ~IDX8IndexBlockImpl() = default;
};

class IDX8SysmemIndexBlockImpl : public IDX8IndexBlockImpl {
public:
    static constexpr unsigned int IID = IID_IDX8SysmemIndexBlockImpl;
    using BaseInterface = IDX8IndexBlockImpl;

    virtual unsigned char* getDX8SysmemIndexBuffer() = 0;
    virtual void setDX8SysmemIndexBuffer(unsigned char* memory) = 0;

protected:
    ~IDX8SysmemIndexBlockImpl() = default;
};

class IDX8VertexBlockMapperImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8VertexBlockMapperImpl;

    virtual unsigned int getVertexFormat() = 0;
    virtual unsigned int getBlockFormat() = 0;
    // Whether the mapper has its buffer, and so takes no more blocks.
    virtual bool isAllocated() = 0;
    virtual bool createVertexBuffer() = 0;
    virtual bool resizeVertexBuffers(unsigned int size) = 0;
    virtual unsigned int getVertexBufferFreeBytes() = 0;
    virtual void releaseVertexBuffer() = 0;
    // May end the cluster and with it this mapper: nothing may touch the mapper afterwards.
    virtual void removeVertexBlock(IDX8VertexBlockImpl* block) = 0;
    virtual const std::vector<IDX8VertexBlockImpl*>& getVertexBlocks() = 0;
    virtual bool mapVertexBlock(IVertexBlock* block) = 0;
    virtual IDX8BlockClusterImpl* getCluster() = 0;
    virtual unsigned int getVertexBufferUsageBytes() = 0;
    virtual void setVertexBufferUsageBytes(unsigned int bytes) = 0;
    virtual unsigned int getVertexBufferAllocatedSizeBytes() = 0;
    virtual void setVertexBufferAllocatedSizeBytes(unsigned int bytes) = 0;
    // The lost-device pass: restore false drops a dynamic buffer, true makes it again.
    virtual bool validate(bool restore, io::IStream* stream) = 0;
    // A fresh range of the dynamic ring, [start, end) in bytes.
    virtual bool dynamicLock(void** data, unsigned int size, unsigned int& start, unsigned int& end) = 0;

protected:
    ~IDX8VertexBlockMapperImpl() = default;
};

class IDX8VertexBlockMapperImpl2 : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8VertexBlockMapperImpl2;

    virtual bool dynamicLock(void** data, unsigned int size, unsigned int& start, unsigned int& end) = 0;

protected:
    ~IDX8VertexBlockMapperImpl2() = default;
};

class IDX8IndexBlockMapperImpl : public IBase {
public:
    static constexpr unsigned int IID = IID_IDX8IndexBlockMapperImpl;

    virtual unsigned int getIndexFormat() = 0;
    virtual unsigned int getBlockFormat() = 0;
    virtual bool isAllocated() = 0;
    virtual bool createIndexBuffer() = 0;
    virtual bool resizeIndexBuffers(unsigned int size) = 0;
    virtual unsigned int getIndexBufferFreeBytes() = 0;
    virtual void releaseIndexBuffer() = 0;
    // May end the cluster and with it this mapper.
    virtual void removeIndexBlock(IDX8IndexBlockImpl* block) = 0;
    virtual const std::vector<IDX8IndexBlockImpl*>& getIndexBlocks() = 0;
    virtual bool mapIndexBlock(IIndexBlock* block) = 0;
    virtual IDX8BlockClusterImpl* getCluster() = 0;
    virtual unsigned int getIndexBufferUsageBytes() = 0;
    virtual unsigned int getIndexBufferAllocatedSizeBytes() = 0;
    virtual void setIndexBufferUsageBytes(unsigned int bytes) = 0;
    virtual bool validate(bool restore, io::IStream* stream) = 0;

protected:
    ~IDX8IndexBlockMapperImpl() = default;
};

class IDX8BlockClusterImpl : public io::IResource {
public:
    static constexpr unsigned int IID = IID_IDX8BlockClusterImpl;
    using BaseInterface = io::IResource;

    virtual void addVertexBlock(IDX8VertexBlockImpl* block) = 0;
    virtual void addIndexBlock(IDX8IndexBlockImpl* block) = 0;
    // When both block lists are then empty the cluster leaves its manager, which may end it.
    virtual void removeVertexBlock(IDX8VertexBlockImpl* block) = 0;
    virtual void removeIndexBlock(IDX8IndexBlockImpl* block) = 0;
    // Checks the cluster's cache file against its blocks.
    virtual bool validate() = 0;
    // A mapper of the cluster that takes the block, or null.
    virtual IDX8VertexBlockMapperImpl* getVertexBlockMapper(IVertexBlock* block) = 0;
    virtual IDX8IndexBlockMapperImpl* getIndexBlockMapper(IIndexBlock* block) = 0;
    virtual void setCachable(bool cachable) = 0;
    virtual void updateLost() = 0;
    // The cluster takes the mapper's reference.
    virtual void addVertexBlockMapper(IDX8VertexBlockMapperImpl* mapper) = 0;
    virtual void addIndexBlockMapper(IDX8IndexBlockMapperImpl* mapper) = 0;
    virtual bool internalSave() = 0;
    virtual void setClusterInProgress(bool inProgress) = 0;
    virtual bool isClusterInProcess() = 0;
    virtual void addNumBytesGlobalStaticVertexBufferAllocated(unsigned int bytes) = 0;
    virtual void addNumBytesGlobalStaticIndexBufferAllocated(unsigned int bytes) = 0;
    virtual unsigned int getNumBytesGlobalStaticVertexBufferAllocated() = 0;
    virtual unsigned int getNumBytesGlobalStaticIndexBufferAllocated() = 0;
    // The fixed static buffer sizes the cluster was opened with; 0 for none.
    virtual unsigned int getGlobalStaticVertexBufferSize() = 0;
    virtual unsigned int getGlobalStaticIndexBufferSize() = 0;
    // The folder of "allocationdata.dat"; empty, so the file is not written.
    virtual const std::string& getGlobalClusterPath() = 0;
    virtual bool validate(bool restore, io::IStream* stream) = 0;

protected:
    ~IDX8BlockClusterImpl() = default;
};

}  // namespace quor::tal2::rend
