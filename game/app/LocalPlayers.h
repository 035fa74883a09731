#pragma once
// The ids of the program's local players, in the order they were made; the first is the main player.
#include <vector>

namespace quor::gw {

class LocalPlayers {
public:
    void set(const std::vector<int>& players) { mPlayers = players; }
    const std::vector<int>& get() const { return mPlayers; }

private:
    std::vector<int> mPlayers;
};

}  // namespace quor::gw
