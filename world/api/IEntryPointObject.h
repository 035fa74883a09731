#pragma once
// A place in a vehicle's (or other player control object's) tree where a player gets in.
#include "core/IBase.h"

namespace quor::tal2::world {

class IPlayer;

inline constexpr unsigned int IID_IEntryPointObject = 50022;

class IEntryPointObject : public IBase {
public:
    static constexpr unsigned int IID = IID_IEntryPointObject;

    // Whether the player may get in here; inputId may be changed by the entry point.
    virtual bool enter(IPlayer* player, int& inputId) = 0;
    virtual bool exit(IPlayer* player) = 0;
    // The player inside, or null.
    virtual IPlayer* getPlayer() = 0;

protected:
    ~IEntryPointObject() = default;
};

}  // namespace quor::tal2::world
