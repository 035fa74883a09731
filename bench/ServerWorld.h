#pragma once
// The server's shape for the tick benchmark: the engine started with the dedicated server's modules, a 2 km
// level on the flat null terrain with one level mesh of 20,000 triangles and 2,000 static objects, 30
// vehicles of eight parts (half of them driving), N soldiers on scripted input with their real physics
// node, collision response, skeleton and clips, and 200 projectiles in flight at 300 and 900 m/s. tick()
// runs one server tick in the server's order, each pass under a timer of the profiler.
#include "bench/ServerContent.h"
#include "core/ClassManager.h"
#include "game/app/ModuleTable.h"
#include "io/console/OldConsole.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/support/ScopedSlot.h"
#include "world/game/projectile/Projectile.h"
#include "world/game/soldier/GWSoldier.h"

#include <memory>
#include <random>
#include <vector>

namespace quor::tal2::bench {

class ServerGame;

class ServerWorld {
public:
    static constexpr float kTick = 1.0f / 30;
    static constexpr int kStatics = 2000;
    static constexpr int kVehicles = 30;
    static constexpr int kProjectiles = 200;
    // The profiler timers of the tick's passes, in the tick's order.
    static constexpr const char* kPasses[] = {"ObjectUpdate", "NodeStep", "GridRefresh", "ResponsePasses"};

    explicit ServerWorld(int soldiers);
    ~ServerWorld();
    ServerWorld(const ServerWorld&) = delete;
    ServerWorld& operator=(const ServerWorld&) = delete;

    // False when the engine did not start or the level could not be made.
    bool ready() const { return mReady; }
    void tick();
    // The time under the named timer (a pass, or any timer the engine runs inside the tick) as a share
    // of the ticks' time, since the timers were last cleared.
    double share(const char* timer) const;
    void clearTimers();
    // A hash of where every soldier, vehicle part and projectile is and how fast it moves: equal between two
    // builds when their ticks computed the same.
    std::uint32_t stateHash() const;

private:
    struct Shot {
        world::Projectile* projectile;
        float speed;
    };
    struct Driven {
        world::IObject* object;
        world::IObject* motor;  // null for a parked vehicle
    };

    void makeLevel();
    void makeVehicles();
    void makeSoldiers(int count);
    void makeProjectiles();
    // The object of the template at the position, turned by the heading, with the collision geometry.
    world::IObject* place(const std::string& templateName, const Pos3& position, float heading,
        const SmartPtr<geom::SimpleCollisionMesh>& mesh);
    void collides(world::IObject* object, const SmartPtr<geom::SimpleCollisionMesh>& mesh);
    void handInputs();
    // Fires the shot again from near a soldier when it has left the level, fallen or been stopped.
    void refire(Shot& shot, bool always);
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(mRandom); }

    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    tarvos::test::ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry};
    io::OldConsole mConsole{false};
    tarvos::test::ScopedSlot<io::Console*> mConsoleSlot{io::mainConsole, &mConsole};
    SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
    quor::gw::ModuleTable mTable{true};
    std::unique_ptr<ServerGame> mGame;
    bool mReady = false;

    std::mt19937 mRandom{62};
    std::vector<SmartPtr<IBase>> mGeometries;
    std::vector<world::GWSoldier*> mSoldiers;
    std::vector<Driven> mVehicles;
    std::vector<Shot> mShots;
    int mTickCount = 0;
    unsigned int mPassIds[std::size(kPasses)];
};

}  // namespace quor::tal2::bench
