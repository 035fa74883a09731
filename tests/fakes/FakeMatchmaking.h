#pragma once
// The matchmaking services' clock and host resolver for tests: time that moves only when a test moves it (or
// a service sleeps), and names that resolve only to what the test lists, each lookup recorded. Each installs
// itself while it lives and puts the previous one back.
#include "game/matchmaking/HostResolver.h"
#include "game/matchmaking/ServiceBasics.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeMatchmakingClock final : public quor::matchmaking::IMatchmakingClock {
public:
    explicit FakeMatchmakingClock(std::uint32_t start = 100000)
        : mNow(start), mPrevious(quor::matchmaking::setMatchmakingClock(this)) {}
    ~FakeMatchmakingClock() override;
    FakeMatchmakingClock(const FakeMatchmakingClock&) = delete;
    FakeMatchmakingClock& operator=(const FakeMatchmakingClock&) = delete;

    std::uint32_t now() override { return mNow; }
    void sleep(std::uint32_t milliseconds) override { mNow += milliseconds; }
    void advance(std::uint32_t milliseconds) { mNow += milliseconds; }

private:
    std::uint32_t mNow;
    quor::matchmaking::IMatchmakingClock* mPrevious;
};

class FakeHostResolver final : public quor::matchmaking::IHostResolver {
public:
    FakeHostResolver() : mPrevious(quor::matchmaking::setHostResolver(this)) {}
    ~FakeHostResolver() override;
    FakeHostResolver(const FakeHostResolver&) = delete;
    FakeHostResolver& operator=(const FakeHostResolver&) = delete;

    bool resolve(const char* name, std::uint32_t& address) override {
        asked.push_back(name);
        auto found = names.find(name);
        if (found == names.end())
            return false;
        address = found->second;
        return true;
    }

    std::map<std::string, std::uint32_t> names;  // address in network byte order
    std::vector<std::string> asked;

private:
    quor::matchmaking::IHostResolver* mPrevious;
};

}  // namespace tarvos::test
