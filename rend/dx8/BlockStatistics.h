/*
 * Keeps running totals of the bytes, blocks and buffers in use. The add methods apply signed
 * differences and the getters return the current sums, so the figures are only as good as the
 * calls that report each change.
 */
#pragma once
// What the block manager has allocated, as the renderer's statistics show it. Only the vertex figures
// change; the index figures are kept for the statistics' layout and stay 0.
namespace quor::tal2::rend {

// Byte totals and counts are independent: code that records a new block has to report its size and
// its number in separate calls. The counters are plain integers with no locking.
class BlockStatistics {
public:
    int getAllocSizeBytesStaticVertexBlocks() const { return mStaticVertexBytes; }
    int getAllocSizeBytesSemiStaticVertexBlocks() const { return mSemiStaticVertexBytes; }
    int getAllocSizeBytesDynamicVertexBlocks() const { return mDynamicVertexBytes; }
    // No add method touches the system memory figure, so it reads 0 although it is a vertex
    // figure.
    int getAllocSizeBytesSysmemVertexBlocks() const { return mSysmemVertexBytes; }
    int getAllocSizeBytesStaticIndexBlocks() const { return mStaticIndexBytes; }
    int getAllocSizeBytesSemiStaticIndexBlocks() const { return mSemiStaticIndexBytes; }
    int getAllocSizeBytesDynamicIndexBlocks() const { return mDynamicIndexBytes; }
    int getAllocSizeBytesSysmemIndexBlocks() const { return mSysmemIndexBytes; }
    int getNumStaticVertexBlocks() const { return mStaticVertexBlocks; }
    int getNumSemiStaticVertexBlocks() const { return mSemiStaticVertexBlocks; }
    int getNumDynamicVertexBlocks() const { return mDynamicVertexBlocks; }
    // Buffers are counted as static or dynamic only; there is no separate figure for semi-static
    // ones.
    int getNumStaticVertexBuffers() const { return mStaticVertexBuffers; }
    int getNumDynamicVertexBuffers() const { return mDynamicVertexBuffers; }
    int getNumStaticIndexBlocks() const { return mStaticIndexBlocks; }
    int getNumSemiStaticIndexBlocks() const { return mSemiStaticIndexBlocks; }
    int getNumDynamicIndexBlocks() const { return mDynamicIndexBlocks; }
    int getNumStaticIndexBuffers() const { return mStaticIndexBuffers; }
    int getNumDynamicIndexBuffers() const { return mDynamicIndexBuffers; }

    // Takes a difference, not a new total: adding 4096 and later -4096 brings the figure back to
    // where it was. Nothing clamps the sum, so an unmatched negative call can take it below 0.
    void addAllocSizeBytesStaticVertexBlocks(int bytes) { mStaticVertexBytes += bytes; }
    void addAllocSizeBytesSemiStaticVertexBlocks(int bytes) { mSemiStaticVertexBytes += bytes; }
    void addAllocSizeBytesDynamicVertexBlocks(int bytes) { mDynamicVertexBytes += bytes; }
    void addNumStaticVertexBuffers(int count) { mStaticVertexBuffers += count; }
    void addNumDynamicVertexBuffers(int count) { mDynamicVertexBuffers += count; }
    void addNumStaticVertexBlocks(int count) { mStaticVertexBlocks += count; }
    void addNumSemiStaticVertexBlocks(int count) { mSemiStaticVertexBlocks += count; }
    void addNumDynamicVertexBlocks(int count) { mDynamicVertexBlocks += count; }

private:
    // The totals start at 0 and are signed, so each byte figure has to stay below 2 GB.
    int mStaticVertexBytes = 0;
    int mSemiStaticVertexBytes = 0;
    int mDynamicVertexBytes = 0;
    int mSysmemVertexBytes = 0;
    int mStaticIndexBytes = 0;
    int mSemiStaticIndexBytes = 0;
    int mDynamicIndexBytes = 0;
    int mSysmemIndexBytes = 0;
    int mStaticVertexBlocks = 0;
    int mSemiStaticVertexBlocks = 0;
    int mDynamicVertexBlocks = 0;
    int mStaticVertexBuffers = 0;
    int mDynamicVertexBuffers = 0;
    int mStaticIndexBlocks = 0;
    int mSemiStaticIndexBlocks = 0;
    int mDynamicIndexBlocks = 0;
    int mStaticIndexBuffers = 0;
    int mDynamicIndexBuffers = 0;
};

}  // namespace quor::tal2::rend
