#pragma once
// What an objective gives when it is met: a team win that ends the round, or objective score for players.
// The ids are teams or player ids by kind; both kinds give only on the server.
namespace quor::tal2::world {

class Objective;

// The game status in which objectives evaluate and announce.
inline constexpr int kGameStatusPlaying = 1;

class Award {
public:
    virtual ~Award() = default;

    // The HUD announces the objective (while the game is being played).
    virtual void giveVocal(const int* ids, int count, Objective* objective);
    virtual void give(const int* ids, int count, Objective* objective) = 0;
    virtual void givePenalty(const int* ids, int count, Objective* objective) = 0;
};

// Ids are teams: the first wins the round.
class TeamWinsAward final : public Award {
public:
    // Winner, victory type 3 and the end of the game.
    void give(const int* ids, int count, Objective* objective) override;
    void givePenalty(const int*, int, Objective*) override {}
};

// Ids are player ids: each registered one scores.
class PlayerAward final : public Award {
public:
    // One objective each.
    void give(const int* ids, int count, Objective* objective) override;
    // One objective team kill each.
    void givePenalty(const int* ids, int count, Objective* objective) override;
};

// True when the running game is a client of a server: objectives then follow the server's completion.
bool isObjectiveClientSide();

}  // namespace quor::tal2::world
