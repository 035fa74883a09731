#pragma once
// The players whose chat lines and radio messages the local player does not want: their ids, newest first. It
// lives as long as the root menu and is not saved; its refusals go to the main console.
#include <list>
#include <string>

namespace quor::gw {

class IgnoreList {
public:
    bool isInIgnoreList(int playerId) const;
    // A player the player manager knows goes to the front; an id listed or unknown writes its error line.
    void addToIgnoreList(int playerId);
    // The first entry of the id; an id not listed changes nothing.
    void removeFromIgnoreList(int playerId);
    // "id: <id> name: <name>\n" per player still present; the entries of players who left are dropped.
    std::string ignoreList();

private:
    std::list<int> mIds;
};

}  // namespace quor::gw
