#pragma once
// The replication component of an object and the named settings it replicates with, as far as the
// world uses them so far.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_INetworkable = 0x58165FFE;

// Named replication settings.
class INetworkableInfo {
public:
    virtual float getBasePriority() const = 0;

protected:
    ~INetworkableInfo() = default;
};

class INetworkableInfoManager {
public:
    // The settings of that name, or null.
    virtual INetworkableInfo* getInfo(const std::string& name) = 0;

protected:
    ~INetworkableInfoManager() = default;
};

// The settings registry; null while replication is not set up.
extern INetworkableInfoManager* networkableInfoManager;

class INetworkable : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkable;

    // Binds the component to its object.
    virtual void init(IObject* object) = 0;

    INetworkableInfo* mInfo = nullptr;  // the settings it replicates with; not owned
    float mPriority = 0.0f;

protected:
    ~INetworkable() = default;
};

}  // namespace quor::tal2::world
