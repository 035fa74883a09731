/*
 * Wraps the platform's performance counter behind the counter interface, as one object shared by
 * its callers.
 */
#include "game/ai/strategic/MapCounter.h"

#include "core/Timer.h"

namespace quor::gw::ai::strategic {

namespace {

class PlatformCounter final : public IMapCounter {
public:
    std::uint64_t getCount() override { return static_cast<std::uint64_t>(mCounter.getCount()); }
    std::uint64_t getFrequency() override { return static_cast<std::uint64_t>(mCounter.getFrequency()); }

private:
    quor::PerformanceCounter mCounter;
};

}  // namespace

IMapCounter& performanceCounter() {
    // Built on the first call and kept until the program ends, so the reference stays valid.
    static PlatformCounter counter;
    return counter;
}

}  // namespace quor::gw::ai::strategic
