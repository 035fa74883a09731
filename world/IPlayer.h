#pragma once
// Players and the player manager, as far as the world's console forms use them so far.
#include "core/Flag32Bits.h"
#include "core/IBase.h"

#include <string>

namespace quor::tal2::world {

inline constexpr unsigned int IID_IPlayer = 50150;
inline constexpr unsigned int IID_IPlayerManager = 50035;
inline constexpr unsigned int CID_PlayerManager = 50036;

class IPlayer : public IBase {
public:
    virtual const std::string& getName() const = 0;

protected:
    ~IPlayer() = default;
};

class IPlayerManager : public IBase {
public:
    // The player of that name, compared without regard to case, or null.
    virtual IPlayer* getPlayerFromName(const std::string& name) = 0;

protected:
    ~IPlayerManager() = default;
};

// The world's player manager singleton; null while there is none.
extern IPlayerManager* playerManager;

// The flags of a player.
extern const Flag32Bits<IPlayer> PFIsAi;
extern const Flag32Bits<IPlayer> PFIsNetwork;
extern const Flag32Bits<IPlayer> PFHasUpdate;

}  // namespace quor::tal2::world
