#pragma once
// What a side's strategic map meets: a counter that moves on by a step at every read, information records
// whose side, place, kinds, temperature and security the test sets, grids that list their handles as the
// environment's grids do (dropping stale ones and those the removal filter takes), an environment that hands
// out those grids per side, the side's strategic AI, which tells friends from enemies and counts the
// statistics it is handed, and the records' manager and environment in their slots.
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/api/ISAI.h"
#include "game/ai/strategic/MapCounter.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "tests/fakes/FakeStrategicAI.h"
#include "tests/support/ScopedSlot.h"

#include <cstdint>
#include <vector>

namespace tarvos::test {

// The type word of one information type.
constexpr unsigned int typeBit(int type) { return 1u << type; }

struct SteppedCounter : quor::gw::ai::strategic::IMapCounter {
    virtual ~SteppedCounter();
    std::uint64_t getCount() override {
        ++reads;
        const std::uint64_t count = now;
        now += step;
        return count;
    }
    std::uint64_t getFrequency() override { return frequency; }
    std::uint64_t now = 0;
    std::uint64_t step = 1;
    std::uint64_t frequency = 1000;
    int reads = 0;
};

struct FakeMapRecord final : quor::gw::ai::Information {
    FakeMapRecord(const quor::tal2::Pos3& at, int side, unsigned int types, float temperature, float security = 1.0f);
    ~FakeMapRecord() override;
    int getInformationSort() const override { return quor::gw::ai::ISDummy; }
    void setTime(float) override {}
    void setTime(float, float) override {}
    using Information::getSecurity;
    float getSecurity() override { return security; }
    const quor::tal2::Pos3& getPosition() override { return at; }
    const quor::tal2::Mat4& getTransformation() override { return transformation; }
    int getSide() override { return side; }
    quor::tal2::Pos3 at;
    int side;
    float security;
    quor::tal2::Mat4 transformation = quor::tal2::Mat4::getIdentity();
};

struct FakeListingGrid : quor::gw::ai::IInformationGrid {
    virtual ~FakeListingGrid();
    void addInfo(unsigned int h) override { handles.push_back(h); }
    void removeInfo(unsigned int h) override { std::erase(handles, h); }
    void safeRemoveInfo(unsigned int h) override { std::erase(handles, h); }
    void updatePosition(unsigned int) override {}
    void addAndUpdatePosition(unsigned int) override {}
    void getAllInformation(Handles& out, quor::gw::ai::IAIInformationGridPredicate* keep,
        quor::gw::ai::IAIInformationGridPredicate* remove) override {
        ++listings;
        const bool filtered = keep || remove;
        std::vector<unsigned int> kept;
        for (unsigned int h : handles) {
            quor::gw::ai::Information* record = quor::gw::ai::lookUpInformation(h);
            if (filtered && (!record || (remove && remove->predicate(record))))
                continue;
            kept.push_back(h);
            if (!keep || keep->predicate(record))
                out.push_back(h);
        }
        handles = kept;
    }
    std::vector<unsigned int> handles;
    int listings = 0;
};

// Grids of sides 0 to 2, the first of each side's pair handed out for the flag true.
struct FakeMapEnvironment : quor::gw::ai::IAIEnvironment {
    ~FakeMapEnvironment() override;
    quor::gw::ai::IInformationGrid* getInformationGrid(int side, bool real) override {
        return side >= 0 && side < 3 ? &grids[side][real ? 0 : 1] : nullptr;
    }
    FakeListingGrid grids[3][2];
};

// Side 1's or side 2's strategic AI: the other playing side is its enemy.
struct FakeMapSAI : FakeStrategicSAI {
    explicit FakeMapSAI(int side = 1);
    ~FakeMapSAI() override;
    bool isFriend(int other) const override { return other == side; }
    bool isEnemy(int other) const override { return (other == 1 || other == 2) && other != side; }
    void updateStates(float* friendly, float* hostile) override {
        ++statesUpdates;
        lastFriendly = friendly;
        lastHostile = hostile;
    }
    int side;
    int statesUpdates = 0;
    float* lastFriendly = nullptr;
    float* lastHostile = nullptr;
};

// A fresh information manager and the map environment in their slots while it lives.
struct MapRecords {
    // A record in the first grid of the side given (the record's own side unless told).
    FakeMapRecord& place(int side, const quor::tal2::Pos3& at, unsigned int types, float temperature,
        float security = 1.0f, int gridSide = -1) {
        auto* record = new FakeMapRecord(at, side, types, temperature, security);
        environment.grids[gridSide < 0 ? side : gridSide][0].handles.push_back(manager->insert(record));
        return *record;
    }

    quor::tal2::SmartPtr<quor::gw::ai::InformationManager> manager{new quor::gw::ai::InformationManager()};
    ScopedSlot<quor::gw::ai::IInformationManager*> managerSlot{quor::gw::ai::informationManager, manager.get()};
    FakeMapEnvironment environment;
    ScopedSlot<quor::gw::ai::IAIEnvironment*> environmentSlot{quor::gw::ai::aiEnvironment, &environment};
};

}  // namespace tarvos::test
