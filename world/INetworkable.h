#pragma once
// The replication component of an object; objects only hold it in their slot so far.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_INetworkable = 0x58165FFE;

class INetworkable : public IBase {
protected:
    ~INetworkable() = default;
};

}  // namespace quor::tal2::world
