#pragma once
// TeamNames: the soldier names the level gives each team for computer players, paired first and second name,
// at random when the level asks for it, and never a name a player has.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quor::gw {

class TeamNames {
public:
    // Teams 1 and 2 only.
    void addFirstName(unsigned int team, const std::string& name);
    void addSecondName(unsigned int team, const std::string& name);
    void setRandom(bool on) { mRandom = on; }
    bool random() const { return mRandom; }
    // A free name of the team's lists, or "Player" (numbered when taken) without them.
    std::string randomNameFor(unsigned int team) const;

private:
    // The name of the first list's entry and the second's: "first second".
    std::string pair(unsigned int team, std::size_t first, std::size_t second) const;
    static bool taken(const std::string& name);

    std::array<std::vector<std::string>, 2> mFirstNames;
    std::array<std::vector<std::string>, 2> mSecondNames;
    bool mRandom = false;
};

}  // namespace quor::gw
