#pragma once
// The replication component of an object (and the networkable part of the game's players and managers).
// On the server it notes once per frame which groups of its state changed and writes them into game
// packets; on a client it reads them back into its snapshots. The network manager groups the networkables
// of an object tree under one network id. Its named settings and their manager are the io module's
// (io/api/INetworkableInfoManager.h).
#include "core/IBase.h"
#include "io/api/INetworkableInfoManager.h"

#include <cstddef>
#include <cstring>

namespace quor::tal2::io {
class BitStream;
}

namespace quor::tal2::world {

class IObject;
class INetworkableObject;

inline constexpr unsigned int IID_INetworkable = 0x58165FFE;

// The state of one descriptor as one client last acknowledged it, against which deltas are written and
// read. Each networkable of the descriptor takes its record at twice the fill count in bytes, then adds
// the record's size to the count, so each record finds the same place on both sides.
struct BaseLineData {
    static constexpr std::size_t kBytes = 1024;
    static constexpr unsigned int kMaxFill = 512;

    // The place of the next record of that many bytes, the fill count moved on past it; null (the count
    // unchanged) when the count would pass 512.
    unsigned char* take(std::size_t bytes) {
        if (mFillCount > kMaxFill || bytes > kMaxFill - mFillCount)
            return nullptr;
        unsigned char* at = mBuffer + 2u * mFillCount;
        mFillCount = static_cast<unsigned short>(mFillCount + bytes);
        return at;
    }
    // Appends a record; false when it does not fit.
    bool append(const void* record, std::size_t bytes) {
        unsigned char* at = take(bytes);
        if (at)
            std::memcpy(at, record, bytes);
        return at != nullptr;
    }

    unsigned char mBuffer[kBytes] = {};
    unsigned short mFillCount = 0;
};

class INetworkable : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkable;

    // Binds the component to its object; false when it cannot replicate (no room for its snapshots).
    virtual bool init(IObject* object) = 0;
    // The groups an ordinary ghost update may carry.
    virtual unsigned int getGhostStateMask() const { return 0xFFFFFFFFu; }

    // The ghost replication's calls. On the server: take a snapshot and OR the bits of the changed groups
    // into masks[0] once per frame; write the groups named in mask (false: the stream failed, nothing
    // counts). On a client: read what the server wrote with the same baseline and precision into a new
    // snapshot stamped with time; a reset (a new ghost's first update) starts the snapshots again. The
    // kinds that replicate replace them.
    virtual void updateStateMask(unsigned int*) {}
    virtual bool getNetUpdate(io::BitStream&, BaseLineData*, unsigned int, int, bool) { return false; }
    virtual bool setNetUpdate(io::BitStream&, float, bool, BaseLineData*, bool) { return false; }
    // Appends the networkable's baseline record; false when the baseline is full.
    virtual bool getBaseLine(BaseLineData&) { return true; }
    // A lower bound, in bits, of one update.
    virtual int getMinimumBitSize() const { return 0; }

    INetworkableObject* getNetworkableObject() const { return mNetworkableObject; }
    float getBasePriority() const { return mPriority; }

    // The descriptor's network id, kept by its first networkable only; 0 before registration.
    unsigned short mNetworkId = 0;
    io::INetworkableInfo* mInfo = nullptr;  // the settings it replicates with; not owned
    // The object's ghost is active on this machine (always, where nothing replicates it).
    bool mGhostActive = true;
    // The base priority: negative sends the object to every client, positive to those it matters to.
    float mPriority = 1.0f;
    // Set on the objects a server spawns, cleared on those a client makes for the server's: while clear,
    // a received sleeping state or template value is applied here too.
    bool mKeepLocalExtras = true;
    // Its own prediction part, set by init; null for networkables of no world object.
    INetworkableObject* mNetworkableObject = nullptr;

protected:
    ~INetworkable() = default;
};

}  // namespace quor::tal2::world
