#pragma once
// A backend service ("matchnet" or "lan") in the form its side needs: the hosting form here, the join form
// with the join side (client/IJoinService.h).
#include <string>

namespace quor::matchmaking {

class IService {
public:
    virtual ~IService() = default;
    virtual void update() = 0;
    virtual std::string getName() = 0;
};

class IHostService : public IService {
public:
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void stateChange() = 0;
    virtual bool active() = 0;
};

}  // namespace quor::matchmaking
