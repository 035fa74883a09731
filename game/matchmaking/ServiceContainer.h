#pragma once
// One backend service by id, owned; an id that names no service leaves the holder empty, and every operation
// passes it over. The join form is made only by the join side.
#include "game/matchmaking/IService.h"

#include <memory>
#include <string>

namespace quor::matchmaking {

class MatchmakingHost;
class MatchmakingJoin;
class IJoinService;

class ServiceContainer {
public:
    ServiceContainer(const std::string& serviceId, MatchmakingHost* owner, const std::string& bindAddress,
        unsigned queryPort);
    ServiceContainer(const std::string& serviceId, MatchmakingJoin* owner);
    ~ServiceContainer();

    const std::string& getServiceId() const { return mServiceId; }
    void update() {
        if (mService)
            mService->update();
    }
    // Null when the holder is empty or of the other side.
    IHostService* host() const { return mHostService; }
    IJoinService* join() const { return mJoinService; }

private:
    std::string mServiceId;
    std::unique_ptr<IService> mService;
    IHostService* mHostService = nullptr;
    IJoinService* mJoinService = nullptr;
};

}  // namespace quor::matchmaking
