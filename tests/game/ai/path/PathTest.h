#pragma once
// The world path finding runs in: the cell grid's class-wide size (one world unit a cell), an analytic terrain
// in the terrain slot, the bots' clock, a seeded shared random generator, and files in memory behind the file
// manager. Everything goes back as it was when the test ends.
#include "core/Random.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/path/Brush.h"
#include "game/ai/path/LocalMap.h"
#include "io/file/FileManager.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tarvos::test {

// The grid's sizes and scales for as long as it lives.
class ScopedGrid {
public:
    explicit ScopedGrid(int bits, int yBits = 32) {
        using quor::gw::ai::MapPos;
        quor::gw::ai::MapPos::setSizeInBits(bits, yBits, bits);
        quor::gw::ai::MapPos::setScale(1, 1, 1);
    }
    ~ScopedGrid() {
        using quor::gw::ai::MapPos;
        MapPos::setSizeInBits(mBits[0], mBits[1], mBits[2]);
        MapPos::mScaleX = mScale[0], MapPos::mScaleY = mScale[1], MapPos::mScaleZ = mScale[2];
        MapPos::mInvScaleX = mScale[3], MapPos::mInvScaleY = mScale[4], MapPos::mInvScaleZ = mScale[5];
    }
    ScopedGrid(const ScopedGrid&) = delete;
    ScopedGrid& operator=(const ScopedGrid&) = delete;

private:
    using MapPos = quor::gw::ai::MapPos;
    int mBits[3] = {MapPos::mSizeXInBits, MapPos::mSizeYInBits, MapPos::mSizeZInBits};
    float mScale[6] = {MapPos::mScaleX, MapPos::mScaleY, MapPos::mScaleZ, MapPos::mInvScaleX, MapPos::mInvScaleY,
        MapPos::mInvScaleZ};
};

class PathTest : public ::testing::Test {
protected:
    explicit PathTest(int bits = 6) : mGrid(bits) {
        mFiles->setBaseSystem(disk);
        quor::tal2::Rand.setSeed(12345);
    }
    ~PathTest() override { quor::tal2::Rand.setSeed(static_cast<std::uint32_t>(mRandState)); }

    // A full square brush of the side, and the 5 x 5 disc (the full square without its corners).
    static quor::gw::ai::Brush square(unsigned int side) {
        quor::gw::ai::Brush brush(side, side);
        for (unsigned int j = 0; j < side; ++j)
            for (unsigned int i = 0; i < side; ++i)
                brush.set(i, j);
        return brush;
    }
    static quor::gw::ai::Brush disc5() {
        quor::gw::ai::Brush brush(5, 5);
        for (unsigned int j = 0; j < 5; ++j)
            for (unsigned int i = 0; i < 5; ++i)
                if (!((i == 0 || i == 4) && (j == 0 || j == 4)))
                    brush.set(i, j);
        return brush;
    }
    // The terrain closed (too steep) where the test says, level elsewhere.
    void steepWhere(std::function<bool(int, int)> closed) {
        terrain->slope = [closed](float x, float z) {
            return closed(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(z))) ? 1.5f : 0.0f;
        };
    }
    // Builds the map from the landscape alone, without a brush.
    static void build(quor::gw::ai::LocalMap& map, unsigned int layers = quor::gw::ai::LMLLandscape,
        const std::vector<quor::tal2::Vec2>& spawnPoints = {}) {
        map.update(quor::gw::ai::MapPos(0, 0, 0), quor::gw::ai::MapPos(0, 0, 0), nullptr, spawnPoints, nullptr, 0, 0,
            layers, false);
    }
    static quor::gw::ai::LocalMap groundMap(unsigned int minLevel = 0, unsigned int maxLevel = 3) {
        return quor::gw::ai::LocalMap("ground", quor::tal2::geom::terrainBase, false, 1.0f, 45.0f, minLevel, maxLevel,
            quor::gw::ai::MapPos::mSizeXInBits, quor::gw::ai::MapPos::mSizeZInBits);
    }

    ScopedGrid mGrid;
    quor::tal2::SmartPtr<FakeTerrain> terrain{new FakeTerrain()};
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, terrain.get()};
    FakeAITimer timer;
    ScopedSlot<quor::gw::ai::IAITimer*> timerSlot{quor::gw::ai::aiTimer, &timer};
    quor::tal2::SmartPtr<FakeArchive> disk{new FakeArchive()};

private:
    std::int32_t mRandState = quor::tal2::Rand.getState();
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> mFileSlot{quor::tal2::io::fileManager, mFiles.get()};
};

}  // namespace tarvos::test
