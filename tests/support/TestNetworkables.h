#pragma once
// A networkable kind of the tests' own, on the networkable base, and the pools it comes from. The kind
// replicates three 8-bit values, one group each (mask bits 0 to 2, written as 3 mask bits and then the
// values of the set bits); against a baseline each value travels as its difference to the baseline's
// 3-byte record; paddingBits lengthen an update. On the server its values come from `source`; it counts and remembers its calls. Header
// only: the fuzz targets use it too.
#include "core/MemoryPool.h"
#include "core/SmartPtr.h"
#include "io/net/BitStream.h"
#include "tests/support/ScopedSlot.h"
#include "world/replication/NetworkableBase.h"

namespace tarvos::test {

struct CountingUpdate {
    float time = 0.0f;
    int values[3] = {0, 0, 0};
};

class CountingNetworkable final
    : public quor::tal2::world::NetworkableKind<CountingNetworkable, CountingUpdate> {
public:
    using BitStream = quor::tal2::io::BitStream;
    using BaseLineData = quor::tal2::world::BaseLineData;

    CountingNetworkable() { ++alive; }

    unsigned int getGhostStateMask() const override { return ghostMask; }
    int getMinimumBitSize() const override { return minimumBits; }
    void updateStateMask(unsigned int* masks) override {
        ++snapshots;
        const CountingUpdate previous = snapshot(mNewest);
        CountingUpdate& now = takeSnapshot();
        for (int i = 0; i < 3; ++i) {
            now.values[i] = source[i];
            if (now.values[i] != previous.values[i])
                *masks |= 1u << i;
        }
    }
    bool getNetUpdate(BitStream& stream, BaseLineData* baseline, unsigned int mask, int level,
        bool fullPrecision) override {
        ++writes;
        lastMask = mask;
        lastLevel = level;
        lastFullPrecision = fullPrecision;
        startWrite(stream);
        const unsigned char* base = baseline ? baseline->take(3) : nullptr;
        if (failWrites || (baseline && !base))
            return false;
        stream.writeUnsigned(mask & 7u, 3);
        for (int i = 0; i < 3; ++i)
            if (mask & (1u << i))
                stream.writeUnsigned(static_cast<unsigned int>(newest().values[i] - (base ? base[i] : 0)) & 0xFFu, 8);
        if (mask & 7u)
            stream.skipBits(static_cast<unsigned int>(paddingBits));
        return finishWrite(stream, m_bitsWrittenThisFrame);
    }
    bool setNetUpdate(BitStream& stream, float time, bool reset, BaseLineData* baseline, bool) override {
        ++reads;
        CountingUpdate& next = receiveSnapshot(stream, time, reset);
        lastReset = reset;
        const unsigned char* base = baseline ? baseline->take(3) : nullptr;
        const unsigned int mask = stream.readUnsigned(3);
        for (int i = 0; i < 3; ++i)
            if (mask & (1u << i))
                next.values[i] = static_cast<int>((stream.readUnsigned(8) + (base ? base[i] : 0)) & 0xFFu);
        if (mask)
            stream.skipBits(static_cast<unsigned int>(paddingBits));
        return finishReceive(stream, m_bitsReadThisFrame);
    }
    bool getBaseLine(BaseLineData& baseline) override {
        unsigned char record[3];
        for (int i = 0; i < 3; ++i)
            record[i] = static_cast<unsigned char>(newest().values[i]);
        return baseline.append(record, 3);
    }
    void predict(float now) override { predictedAt = now; }

    using NetworkableKind::newest;
    using NetworkableKind::findSpan;

    unsigned int ghostMask = 7;
    int minimumBits = 3;
    bool failWrites = false;
    // Bits of nothing after the values of an update that carries any, for long updates.
    int paddingBits = 0;
    int source[3] = {0, 0, 0};
    int writes = 0, reads = 0, snapshots = 0;
    unsigned int lastMask = 0;
    int lastLevel = -1;
    bool lastFullPrecision = false;
    bool lastReset = false;
    float predictedAt = -1.0f;

    static inline int alive = 0;

protected:
    ~CountingNetworkable() override { --alive; }
};

// A standard pool that counts the blocks it holds out.
class CountingBlockPool : public quor::tal2::MemoryPool {
public:
    using MemoryPool::alloc;
    using MemoryPool::free;
    void* alloc(std::size_t size) override {
        void* block = MemoryPool::alloc(size);
        used += block ? 1 : 0;
        return block;
    }
    void free(void* p) override {
        --used;
        MemoryPool::free(p);
    }
    int used = 0;
};

// The networkable and snapshot pools while it lives, counting their blocks.
class NetworkablePools {
public:
    using NetworkableBase = quor::tal2::world::NetworkableBase;

    NetworkablePools() {
        networkables->init(static_cast<int>(quor::tal2::world::g_memBlockSize),
            static_cast<int>(quor::tal2::world::g_memBlockSize) * 64, false);
        rings->init(static_cast<int>(quor::tal2::world::kUpdateBlockSize),
            static_cast<int>(quor::tal2::world::kUpdateBlockSize) * 16, false);
    }

    quor::tal2::SmartPtr<CountingBlockPool> networkables{new CountingBlockPool()};
    quor::tal2::SmartPtr<CountingBlockPool> rings{new CountingBlockPool()};

private:
    ScopedSlot<quor::tal2::IMemoryPool*> mNetworkableSlot{NetworkableBase::mMemoryPool, networkables.get()};
    ScopedSlot<quor::tal2::IMemoryPool*> mRingSlot{NetworkableBase::mUpdateMemoryPool, rings.get()};
};

// A networkable of the test kind, initialised for the object (or none); null when it cannot be made.
inline quor::tal2::SmartPtr<CountingNetworkable> makeCountingNetworkable(
    quor::tal2::world::IObject* object = nullptr) {
    auto* made = static_cast<quor::tal2::world::INetworkable*>(
        CountingNetworkable::create(quor::tal2::world::IID_INetworkable, nullptr));
    quor::tal2::SmartPtr<CountingNetworkable> networkable(static_cast<CountingNetworkable*>(made));
    if (networkable)
        networkable->init(object);
    return networkable;
}

}  // namespace tarvos::test
