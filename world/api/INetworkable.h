#pragma once
// The replication component of an object (and the networkable part of the game's players and managers).
// Its named settings and their manager are the io module's (io/api/INetworkableInfoManager.h).
#include "core/IBase.h"
#include "io/api/INetworkableInfoManager.h"

namespace quor::tal2::io {
class BitStream;
}

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_INetworkable = 0x58165FFE;

// A networkable's record of one acknowledged state; each kind keeps its own.
struct BaseLineData;

class INetworkable : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkable;

    // Binds the component to its object.
    virtual void init(IObject* object) = 0;

    // The ghost replication's calls. On the server: OR the bits of changed fields into the mask words
    // once per update pass, then write a connection's accumulated mask (false: nothing written, the
    // changes stay pending). On a client: read one update, the reset flag set for a new ghost's full
    // update. The kinds that replicate replace them.
    virtual void updateStateMask(unsigned int*) {}
    virtual bool getNetUpdate(io::BitStream&, BaseLineData*, unsigned int, int, bool) { return false; }
    virtual void setNetUpdate(io::BitStream&, float, bool, BaseLineData*, bool) {}
    virtual int getMinimumBitSize() { return 0; }

    io::INetworkableInfo* mInfo = nullptr;  // the settings it replicates with; not owned
    float mPriority = 0.0f;
    // The object's ghost is active on this machine (always, where nothing replicates it).
    bool mGhostActive = true;
    // Given by the network manager when it registers the networkable; -1 before.
    int mNetworkId = -1;

protected:
    ~INetworkable() = default;
};

}  // namespace quor::tal2::world
