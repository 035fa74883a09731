// The bot manager's frame on the real update clock: the time a frame takes against the budget it was given,
// with 8 and 32 bots whose plan steps cost a fixed 80 us (32 of them overrun the plan share) and whose
// decisions and senses use the time they are given. The counter "used/budget" is the ratio (no pass or fail).
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/manager/BotManager.h"
#include "game/ai/manager/ManagerWorld.h"
#include "game/ai/player/AIPlayer.h"
#include "tests/fakes/FakeAI.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace quor::gw::ai;
using Clock = std::chrono::steady_clock;

// Only differences of this value mean anything. The timer, the busy waits and the measurement all
// use it, so their times can be compared.
double seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

// Waits by polling the clock instead of sleeping, so the time counts as work on this thread. A
// duration of zero or less returns at once.
void spin(double duration) {
    const double until = seconds() + duration;
    while (seconds() < until) {
    }
}

// Update time is real, while game time moves only when the benchmark loop advances it by hand.
struct RealTimer : IAITimer {
    float getGameTime() override { return gameTime; }
    float getTimeIncrease() override { return 1.0f / 30.0f; }
    double getUpdateTime() override { return seconds(); }
    bool reset() override { return true; }
    float gameTime = 0.0f;
};

// Owns its player. The id spreads the bots over sides 1 and 2 and three detail levels, and as the
// equipment handle it sets their x position in BenchWorld.
struct BenchBot : Bot {
    BenchBot(AIPlayer* player, unsigned int id) : player(player), id(id) {}
    int getBotId() override { return static_cast<int>(id); }
    int getPlayerId() override { return -1; }
    int getSide() override { return 1 + static_cast<int>(id % 2); }
    bool isDeactivated() override { return false; }
    AIPlayer* getPlayer() override { return player.get(); }
    unsigned int getCurrentEquipment() override { return id; }
    BotLodLevel getLodLevel() override { return static_cast<BotLodLevel>(id % 3); }
    // Ignores its budget: 32 steps take 2.56 ms of the 5 ms frame, 8 steps only 0.64 ms.
    bool planExecution(const double&) override {
        spin(80e-6);
        return true;
    }
    // Uses up whatever it is handed, so the frame time reflects how the manager divides its
    // budget.
    int decisionMaking(const double& budget) override {
        spin(budget);
        return 1;
    }
    void sense(const double& budget) override { spin(budget); }
    void updateMemory(const double& budget) override { spin(budget); }
    std::unique_ptr<AIPlayer> player;
    unsigned int id;
};

struct BenchMaker : BotMaker {
    bool build(BuiltBot& parts, AIPlayer* player, unsigned int id, float*, BotOrder* order, BotMoralAdmin*,
        int) override {
        // The order passes to this method and BenchBot has no use for it, so it is freed here;
        // deleting a null order does nothing.
        delete order;
        parts.bot.reset(new BenchBot(player, id));
        return true;
    }
};

struct BenchWorld : ManagerWorld {
    bool readEquipment(unsigned int handle, EquipmentReading& out) override {
        out.position = out.objectPosition = quor::tal2::Pos3(static_cast<float>(handle), 0.0f, 0.0f);
        return true;
    }
    void rearm(unsigned int, float, int) override {}
    void addOccupancyWeight(unsigned int, float) override {}
    void giveDamage(unsigned int, Bot*, float) override {}
    bool hasMobilePart(IAIObject*) override { return false; }
    bool hasPhysicalPart(IAIObject*) override { return false; }
    bool hasPhysicsEnabled(IAIObject*) override { return false; }
    void enablePhysics(IAIObject*, int) override {}
    bool readNoise(quor::tal2::world::IPlayer*, NoiseReading&) override { return false; }
    float vehicleSpeed(IAIObject*, int) override { return 0.0f; }
};

void BM_BotManagerFrame(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    tarvos::test::FakeAISettingsReader settings;
    settings.maxNBots = bots;
    settings.nBehaviours = 2;
    RealTimer timer;
    // The two globals will point at locals of this function, so the old values are kept to be put
    // back before it returns.
    IAISettings* savedSettings = aiSettings;
    IAITimer* savedTimer = aiTimer;
    aiSettings = &settings;
    aiTimer = &timer;
    BenchMaker maker;
    BenchWorld world;
    {
        // Lives in an inner block so that it is destroyed while the globals, maker and world it
        // works with are still in place.
        BotManager manager(maker, world);
        for (int i = 0; i < bots; ++i)
            manager.addUnspawnedBot(nullptr, 1 + i % 2, nullptr, nullptr);
        // One frame to bring the unspawned bots to life.
        manager.action(0.0);
        const double budget = 0.005;
        double used = 0.0;
        for (auto _ : state) {
            // Game time moves on before each frame by the same 1/30 s that getTimeIncrease
            // reports.
            timer.gameTime += 1.0f / 30.0f;
            const double start = seconds();
            manager.action(budget);
            used += seconds() - start;
        }
        // A value of 1 means the budget was met exactly: 0.6 s used over 100 frames of 5 ms gives
        // 1.2, an overrun of a fifth.
        state.counters["used/budget"] = used / (budget * static_cast<double>(state.iterations()));
    }
    aiSettings = savedSettings;
    aiTimer = savedTimer;
}
BENCHMARK(BM_BotManagerFrame)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
