#pragma once
// What host and join matchmaking share: the two game names and the backend services in the order they were
// added, each in its holder.
#include "game/matchmaking/ServiceContainer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quor::matchmaking {

class Matchmaking {
public:
    Matchmaking(bool host, std::string firstGameName, std::string secondGameName)
        : mHost(host), mFirstGameName(std::move(firstGameName)), mSecondGameName(std::move(secondGameName)) {}
    virtual ~Matchmaking() = default;
    Matchmaking(const Matchmaking&) = delete;
    Matchmaking& operator=(const Matchmaking&) = delete;

    bool isHost() const { return mHost; }
    // The game listed and checked for; the game's own name towards the service.
    const std::string& getFirstGameName() const { return mFirstGameName; }
    const std::string& getSecondGameName() const { return mSecondGameName; }

protected:
    std::vector<std::unique_ptr<ServiceContainer>> mServices;

private:
    bool mHost;
    std::string mFirstGameName;
    std::string mSecondGameName;
};

}  // namespace quor::matchmaking
