#pragma once
// The networkable info manager: what the replication layer knows about each kind of networkable object,
// as named sets of replication settings. Its class comes with object replication; the io module declares
// its singleton, and the world's templates look their settings up in it.
#include "core/IBase.h"

#include <string>
#include <vector>

namespace quor::tal2::io {

inline constexpr unsigned int IID_INetworkableInfo = 3139426812u;
inline constexpr unsigned int IID_INetworkableInfoManager = 0x8e29a2fd;
// "quor.tal2.world.NetworkableInfoManager.Standard", the singleton's default class.
inline constexpr unsigned int CID_NetworkableInfoManager = 0xcccce9fb;

// One named set of replication settings; the manager owns it.
class INetworkableInfo : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableInfo;

    virtual float getBasePriority() const = 0;
    virtual const std::string& getName() const = 0;

protected:
    ~INetworkableInfo() = default;
};

class INetworkableInfoManager : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableInfoManager;

    // The settings of that name, or null.
    virtual INetworkableInfo* getInfo(const std::string& name) = 0;
    // The settings that networkable objects use, without references added.
    virtual void getAllUsedTemplates(std::vector<INetworkableInfo*>& infos) = 0;
    // The script the settings of that name were made by; empty when none is known.
    virtual std::string getWorkingFolderAndFile(const std::string& name) = 0;

protected:
    ~INetworkableInfoManager() = default;
};

// The "NetworkableInfoManager" singleton; null until a module offers its class.
extern INetworkableInfoManager* networkableInfoManager;

}  // namespace quor::tal2::io
