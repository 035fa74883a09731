#pragma once
// The score manager, as far as the game player's statistics file reads it: the round's winner and how
// it was won. Its score events are the ScoreMsg kinds.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_IScoreManager = 50360;
inline constexpr unsigned int CID_ScoreManager = 50361;

// The kinds of score event.
enum ScoreMsg : int {
    SMFlagCapture = 0,
    SMAttack = 1,
    SMDefence = 2,
    SMKill = 3,
    SMDeath = 4,
    SMDeathNoMsg = 5,
    SMTK = 6,
    SMSpawned = 7,
    SMObjective = 8,
    SMObjectiveTK = 9,
};

class IScoreManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IScoreManager;

    // The winning team (0: none yet).
    virtual unsigned char getWinner() = 0;
    // 1, 2 or 3 by the winning margin.
    virtual unsigned char getVictoryType() = 0;

protected:
    ~IScoreManager() = default;
};

// The score manager; null until the application has made it.
extern IScoreManager* scoreManager;

}  // namespace quor::tal2::world
