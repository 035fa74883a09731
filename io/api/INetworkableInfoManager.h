#pragma once
// The networkable info manager: what the replication layer knows about each kind of networkable object.
// Its class comes with object replication; the io module declares its singleton.
#include "core/IBase.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_INetworkableInfoManager = 0x8e29a2fd;
// "quor.tal2.world.NetworkableInfoManager.Standard", the singleton's default class.
inline constexpr unsigned int CID_NetworkableInfoManager = 0xcccce9fb;

class INetworkableInfoManager : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableInfoManager;

protected:
    ~INetworkableInfoManager() = default;
};

// The "NetworkableInfoManager" singleton; null until a module offers its class.
extern INetworkableInfoManager* networkableInfoManager;

}  // namespace quor::tal2::io
