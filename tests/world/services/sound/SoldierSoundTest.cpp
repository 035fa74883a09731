// Soldier sounds as timelines of (time step, trigger) against a sound object of recording performances
// (entry n-1 plays trigger n, "e<n-1>"), with the C library's generator seeded: steps by drawn intervals,
// standing, take-off and landing, ladders, firing, and the surfaces of materials.
#include "platform/mac/CRuntime.h"
#include "tests/fakes/FakeSound.h"
#include "world/services/sound/SoldierSound.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using namespace quor::tal2::world;
using Log = std::vector<std::string>;

constexpr unsigned int kSeed = 4711;

struct Step {
    float dt;
    int trigger;
    Log played;  // what the sound object's performances were told
};

class SoldierSoundTest : public ::testing::Test {
protected:
    SoldierSoundTest() {
        for (int i = 0; i < 24; ++i) {
            FakePerformanceTemplate parsed;
            parsed.script = "e" + std::to_string(i);
            parsed.patches.assign(12, {});
            auto& made = performances.emplace_back(std::make_unique<FakePerformance>(log));
            made->load(&parsed);
            sound.performances.push_back(made.get());
        }
        log.clear();
        std::srand(kSeed);
    }
    ~SoldierSoundTest() override {
        SoldierSound::m_triggerToSound->clear();
        SoldierSound::m_walkFrequency = 0.66f;
        SoldierSound::m_randomWalkFrequency = 0.04f;
    }

    void run(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            soldier->update(steps[i].dt, &sound, SoldierSoundTrigger(steps[i].trigger));
            EXPECT_EQ(std::exchange(log, {}), steps[i].played) << "step " << i;
        }
    }
    // The intervals the seeded generator gives, base + random * r.
    static std::vector<float> intervals(float base, float random, int count) {
        std::srand(kSeed);
        std::vector<float> drawn;
        for (int i = 0; i < count; ++i)
            drawn.push_back(base + random * static_cast<float>(crtRand() / double(CRT_RAND_MAX)));
        std::srand(kSeed);
        return drawn;
    }
    static Log patches(const std::string& entry, std::initializer_list<int> numbers, bool stopsFiring = true) {
        Log played;
        if (stopsFiring)
            played.push_back("e16 stop");
        for (int n : numbers)
            played.push_back(entry + " patch " + std::to_string(n) + " play");
        return played;
    }

    Log log;
    std::vector<std::unique_ptr<FakePerformance>> performances;
    FakeSoundObject sound{log};
    std::unique_ptr<ISoldierSound> soldier{ISoldierSound::create()};
};

TEST_F(SoldierSoundTest, WalkingStepsComeAtOnceThenOncePerDrawnIntervalDroppingTheOvershoot) {
    const std::vector<float> drawn = intervals(0.66f, 0.04f, 3);
    for (float interval : drawn) {
        EXPECT_GE(interval, 0.66f);
        EXPECT_LE(interval, 0.70f);
    }
    const Log step = patches("e1", {0, 8, 9});
    run({
        {0.0f, 2, {}},  // the timer has not grown yet
        {0.001f, 2, step},
        {drawn[0] - 0.002f, 2, {}},
        {0.004f, 2, step},  // 0.002 past the interval: dropped
        {drawn[1] - 0.002f, 2, {}},
        {0.003f, 2, step},
        {drawn[2] - 0.001f, 2, {}},
        {0.0f, 0, {}},
        {0.002f, 2, step},  // the walk timer grows whatever the trigger
    });
}

TEST_F(SoldierSoundTest, StandingAfterWalkingSoundsOnceWhenTheStandTimerPassed) {
    SoldierSound::m_randomWalkFrequency = 0.0f;
    run({
        {1.0f, 2, patches("e1", {0, 8, 9})},
        {0.4f, 2, {}},
        {0.2f, 1, patches("e0", {0, 8, 9})},  // stand timer 1.6
        {5.0f, 1, {}},                         // never twice in a row
        {0.1f, 2, patches("e1", {0, 8, 9})},
        {0.1f, 1, patches("e0", {0, 8, 9})},  // the stand timer grew while walking
    });
}

TEST_F(SoldierSoundTest, TakeOffThenGroundContactLandsOnTheSurfaceAtMostOnceASecond) {
    SoldierSound::addMaterialToSound(5, "GravelPit");
    run({
        {1.5f, 0, {}},
        {0.1f, 4, {"e16 stop", "e3 play"}},
        {0.1f, 4, {}},  // the edge rule
    });
    soldier->setMaterial(5);
    run({
        {0.1f, 3, patches("e4", {5, 8, 9})},  // whatever the soldier reports
        {0.1f, 4, {"e16 stop", "e3 play"}},
    });
    soldier->setMaterial(5);
    run({
        {0.1f, 2, {}},                         // landing again within a second
        {0.1f, 2, patches("e1", {5, 8, 9})},  // on the ground again
    });
}

TEST_F(SoldierSoundTest, LaddersPlayPatchZeroAndTheLayersOnlyFiringItselfKeepsTheFiringSound) {
    run({
        {0.1f, 23, patches("e22", {0, 8, 9})},
        {0.1f, 17, {"e16 play"}},
        {0.1f, 17, {}},
        {0.1f, 18, {"e16 stop", "e17 play"}},
        {0.1f, 24, {"e16 stop", "e23 play"}},
        {0.0f, 24, {"e16 stop", "e23 play"}},
        {0.1f, 7, {"e16 stop", "e6 play"}},
    });
    sound.performances.resize(3);  // missing entries play nothing
    run({{0.1f, 9, {}}});
}

TEST_F(SoldierSoundTest, MaterialsMapToTheFirstSurfaceWordInTableOrder) {
    const struct {
        const char* name;
        int surface;  // the walking patch
    } cases[] = {{"MudSand", 0}, {"MetalGrate", 1}, {"water", 11}, {"DeepWater", 10}, {"Concrete", 3}, {"", 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SoldierSound::addMaterialToSound(7, c.name);
        soldier = std::unique_ptr<ISoldierSound>(ISoldierSound::create());
        soldier->setMaterial(7);
        run({{0.1f, 2, patches("e1", {c.surface, 8, 9})}});
    }
    SoldierSound::addMaterialToSound(3, "Concrete");
    SoldierSound::addMaterialToSound(3, "Wood");
    soldier->setMaterial(3);
    soldier->setMaterial(99);  // unknown: the surface stays
    run({{1.0f, 2, patches("e1", {2, 8, 9})}});
}

}  // namespace
}  // namespace tarvos::test
