#pragma once
// What every networkable kind shares: both interfaces (INetworkable for the network manager,
// INetworkableObject for the client's prediction), allocation from the networkable pool, and the ring of 16
// time-stamped snapshots in one block of the snapshot pool.
//
// On the server updateStateMask moves the newest slot on once per frame (the count stays 0), fills it from
// the object and compares it with the previous one. On a client each received update takes the next slot
// (a reset, the first update or physics prediction starts the ring again; a full ring drops its oldest),
// starting as a copy of the previous snapshot so that groups absent from the update keep their values.
//
// A kind derives from NetworkableKind<Kind, Update> (Update: its snapshot record, with a float member
// `time`), adds its fields and its predict, describes its update as rows (NetworkableRows.h) and is
// registered with create as its factory:
//
//   class EngineNetworkable final : public NetworkableKind<EngineNetworkable, EngineUpdate> {...};
#include "core/RefCounted.h"
#include "io/api/INetworkableInfoManager.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"

#include <cstddef>
#include <new>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

// The networkable pool's block size: every kind is smaller (NetworkableKind checks it when the kind's
// factory is compiled; raise it when a kind grows past it).
inline constexpr std::size_t g_memBlockSize = 256;
// The snapshot pool's block size: 16 snapshots of any kind fit one block.
inline constexpr std::size_t kUpdateBlockSize = 2304;
inline constexpr int kSnapshotRingSize = 16;

class NetworkableBase : public INetworkable, public INetworkableObject {
public:
    static constexpr int kNetworkablesPerChunk = 2048;
    static constexpr int kRingsPerChunk = 512;

    // Creates both pools once (later calls keep them); false when the class registry gives none.
    static bool initMemory();
    // A block of the networkable pool, or of the general allocator for a size that does not fit one; null
    // ("mem err") while the pool does not exist.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p, std::size_t size) noexcept;

    // Binds the object and the networkable's own prediction part.
    bool init(IObject* object) override;

    int getSnapshotCount() const { return mSnapshotCount; }
    int getNewestIndex() const { return mNewest; }
    int getOldestIndex() const { return mOldest; }
    bool waitsForFirstUpdate() const { return mFirstUpdate; }

    static IMemoryPool* mMemoryPool;
    static IMemoryPool* mUpdateMemoryPool;

protected:
    NetworkableBase() = default;
    ~NetworkableBase() = default;

    // The info's prediction mode; PMNone without an info.
    io::PredictionMode predictionMode() const;
    // A snapshot ring from the snapshot pool, or null ("mem err"); and given back.
    static void* allocRing();
    static void freeRing(void* ring);

    // Server, once per frame: the newest slot moves on; the count stays.
    void stepServerRing() { mNewest = (mNewest + 1) % kSnapshotRingSize; }
    // Client, before an update is read: marks the stream's position, decides whether the update is a reset
    // (the first update, or asked for; reset says which afterwards), empties the ring for a reset or (when
    // the kind consults its mode) physics prediction and takes the next slot. The slot the new snapshot
    // starts as a copy of, -1 for none.
    int stepReceivedRing(io::BitStream& stream, bool& reset, bool consultMode = true);
    // Client, after the update was read: on a stream error or a value the reader refused (valid false) logs
    // the message, clears the error and answers false; otherwise adds the bits read to the counter.
    bool finishReceive(io::BitStream& stream, unsigned int& bitsRead, const char* message = "error reading data",
        bool valid = true);
    // Server, before and after an update is written: on a stream error clears it and answers false; otherwise
    // adds the bits written to the counter.
    void startWrite(io::BitStream& stream);
    bool finishWrite(io::BitStream& stream, unsigned int& bitsWritten);

    bool mFirstUpdate = true;
    int mSnapshotCount = 0;
    int mNewest = 0;
    int mOldest = 0;
    // The stream's bit position when the last update began.
    unsigned int mBitMark = 0;
};

template <class Kind, class Update>
class NetworkableKind : public RefCountedOn<NetworkableBase, INetworkable, INetworkableObject> {
public:
    // The kind's factory: no aggregation, and a networkable without the interface asked for is gone again.
    static IBase* create(unsigned int iid, IBase* outer) {
        static_assert(sizeof(Kind) < g_memBlockSize, "raise g_memBlockSize: the kind does not fit the pool's blocks");
        static_assert(kSnapshotRingSize * sizeof(Update) <= kUpdateBlockSize,
            "16 snapshots of the kind do not fit the snapshot pool's blocks");
        if (outer)
            return nullptr;
        Kind* made = new Kind();
        if (!made)
            return nullptr;
        IBase* result = made->queryInterface(iid);
        if (!result)
            made->release();
        return result;
    }

    // Binds the object and takes the ring (its snapshots default-built); false when there is no room for it.
    bool init(IObject* object) override {
        NetworkableBase::init(object);
        if (!mRing) {
            void* block = allocRing();
            if (!block)
                return false;
            mRing = new (block) Update[kSnapshotRingSize];
        }
        return true;
    }

    const Update& snapshot(int slot) const { return mRing[slot & (kSnapshotRingSize - 1)]; }
    bool hasRing() const { return mRing != nullptr; }

    // Bits each kind read and wrote; the network statistics read and reset them.
    static inline unsigned int m_bitsReadThisFrame = 0;
    static inline unsigned int m_bitsWrittenThisFrame = 0;

protected:
    ~NetworkableKind() override {
        if (!mRing)
            return;
        for (int i = 0; i < kSnapshotRingSize; ++i)
            mRing[i].~Update();
        freeRing(mRing);
    }

    Update& slot(int index) { return mRing[index & (kSnapshotRingSize - 1)]; }
    Update& newest() { return mRing[mNewest]; }
    // Server: the slot of this frame's snapshot, the newest moved on; the previous one is snapshot(mNewest - 1).
    Update& takeSnapshot() {
        stepServerRing();
        return mRing[mNewest];
    }
    // The ring as it was before an update was read into it, to take a refused update back.
    struct RingMark {
        bool firstUpdate = true;
        int count = 0;
        int newest = 0;
        int oldest = 0;
        Update replaced{};
    };

    // Client: the slot the update is read into, a copy of the previous snapshot unless the ring started
    // again, stamped with the time. With a mark, what endReceive needs to take the update back.
    Update& receiveSnapshot(io::BitStream& stream, float time, bool& reset, RingMark* mark = nullptr,
        bool consultMode = true) {
        if (mark) {
            mark->firstUpdate = mFirstUpdate;
            mark->count = mSnapshotCount;
            mark->newest = mNewest;
            mark->oldest = mOldest;
        }
        const int from = stepReceivedRing(stream, reset, consultMode);
        Update& next = mRing[mNewest];
        if (mark)
            mark->replaced = next;
        if (from >= 0 && from != mNewest)
            next = mRing[from];
        next.time = time;
        return next;
    }
    // Client, after the update was read: true when it stands. A stream error or a refused value logs the
    // message and takes the update back whole: the ring (and whether the next update is the first) is as
    // before, so nothing of a damaged update reaches the object, now or through prediction.
    bool endReceive(io::BitStream& stream, bool valid, const RingMark& mark,
        const char* message = "error reading data") {
        if (finishReceive(stream, m_bitsReadThisFrame, message, valid))
            return true;
        mRing[mNewest] = mark.replaced;
        mFirstUpdate = mark.firstUpdate;
        mSnapshotCount = mark.count;
        mNewest = mark.newest;
        mOldest = mark.oldest;
        return false;
    }
    // The snapshots around the display time: walking on from the oldest (at least two snapshots, the oldest
    // not later than the display time) for at most count - 1 steps, the first slot whose time is not before
    // it and the slot before that. False when there is no such pair.
    bool findSpan(float display, int& from, int& to) const {
        if (mSnapshotCount < 2 || !(snapshot(mOldest).time <= display))
            return false;
        for (int step = 1; step < mSnapshotCount; ++step) {
            const int candidate = (mOldest + step) % kSnapshotRingSize;
            if (snapshot(candidate).time >= display) {
                to = candidate;
                from = (candidate + kSnapshotRingSize - 1) % kSnapshotRingSize;
                return true;
            }
        }
        return false;
    }
    // The span linear interpolation uses: found as above and strictly between 0 and 500 ms long; u is where
    // the display time lies in it (1 for a span of at most 1 ms).
    static constexpr float kLongestInterpolatedSpan = 500.0f;
    bool findLinearSpan(float display, int& from, int& to, float& u) const {
        if (!findSpan(display, from, to))
            return false;
        const float start = snapshot(from).time;
        const float span = snapshot(to).time - start;
        if (!(span > 0.0f && span < kLongestInterpolatedSpan))
            return false;
        u = span <= 1.0f ? 1.0f : (display - start) / span;
        return true;
    }

    Update* mRing = nullptr;
};

}  // namespace quor::tal2::world
