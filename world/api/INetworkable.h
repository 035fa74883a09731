#pragma once
// The replication component of an object, as far as the world uses it so far. Its named settings and
// their manager are the io module's (io/api/INetworkableInfoManager.h).
#include "core/IBase.h"
#include "io/api/INetworkableInfoManager.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_INetworkable = 0x58165FFE;

class INetworkable : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkable;

    // Binds the component to its object.
    virtual void init(IObject* object) = 0;

    io::INetworkableInfo* mInfo = nullptr;  // the settings it replicates with; not owned
    float mPriority = 0.0f;
    // The object's ghost is active on this machine (always, where nothing replicates it).
    bool mGhostActive = true;

protected:
    ~INetworkable() = default;
};

}  // namespace quor::tal2::world
