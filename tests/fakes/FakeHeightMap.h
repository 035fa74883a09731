/*
 * Turns terrain edits and road marks into lines of text that a test can compare in order.
 * FakeEditableTerrain passes out its FakeHeightMapEdits through queryInterface; edits made there
 * are appended to that object's calls and change no height. FakeRoadCellMap writes to a vector its
 * creator owns, so its lines can stand in one list with others.
 */
#pragma once
// A height map's edits as a call log ("addArea x z side strength", the brush by its side), and a terrain that
// answers them, with the sample spacing the test gives; its ground is FakeTerrain's height function. A road map
// that logs what the terrain editor marks in it.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/IHeightMap.h"
#include "tests/fakes/FakeTerrain.h"
#include "tools/api/IRoadCellMap.h"

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeHeightMapEdits : public quor::tal2::RefCounted<quor::tal2::geom::IHeightMapDeformable> {
public:
    using IHeightMap = quor::tal2::geom::IHeightMap;
    using GamePath = quor::tal2::io::GamePath;
    ~FakeHeightMapEdits() override;

    bool load(const GamePath& name) override { return note("load " + name.str()); }
    bool save(const GamePath& name, bool eightBit, bool detail) override {
        return note("save " + name.str() + (eightBit ? " 8" : " 16") + (detail ? " detail" : ""));
    }
    // Without a strength the line shows 1, so with a brush of side 4 both addArea(2, 3, brush) and
    // addArea(2, 3, brush, 1.0f) log "addArea 2 3 4 1".
    bool addArea(float x, float z, IHeightMap* brush) override { return edit("addArea", x, z, brush, 1); }
    bool addArea(float x, float z, IHeightMap* brush, float s) override { return edit("addArea", x, z, brush, s); }
    bool subArea(float x, float z, IHeightMap* brush) override { return edit("subArea", x, z, brush, 1); }
    bool subArea(float x, float z, IHeightMap* brush, float s) override { return edit("subArea", x, z, brush, s); }
    // The two unnamed arguments are dropped, and with no brush the side is logged as 0: setArea(8,
    // 16, 2, 2, 5) gives "setRect 8 16 0 5".
    bool setArea(float x, float z, float, float, float value) override { return edit("setRect", x, z, nullptr, value); }
    bool setArea(float x, float z, IHeightMap* brush, float value) override {
        return edit("setArea", x, z, brush, value);
    }
    bool smoothArea(float x, float z, IHeightMap* brush, float s) override { return edit("smoothArea", x, z, brush, s); }

    std::vector<std::string> calls;

private:
    bool note(const std::string& call) {
        calls.push_back(call);
        return true;
    }
    // A stream prints floats in short form, 0.5f as "0.5" and 1.0f as "1", where std::to_string
    // would write six decimals.
    bool edit(const char* name, float x, float z, IHeightMap* brush, float value) {
        std::ostringstream call;
        call << name << ' ' << x << ' ' << z << ' ' << (brush ? brush->getSizeX() : 0) << ' ' << value;
        return note(call.str());
    }
};

class FakeEditableTerrain : public FakeTerrain {
public:
    ~FakeEditableTerrain() override;
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        // The edits are a separate object the terrain holds, so their id is answered here before
        // the base is asked.
        if (iid == quor::tal2::geom::IID_IHeightMapDeformable)
            return edits.get();
        return FakeTerrain::queryInterface(iid);
    }
    float getXZScale() const override { return xzScale; }

    float xzScale = 1.0f;
    quor::tal2::SmartPtr<FakeHeightMapEdits> edits{new FakeHeightMapEdits()};
};

class FakeRoadCellMap : public quor::tal2::tool::IRoadCellMap {
public:
    // The vector is held by reference and must outlive this object.
    explicit FakeRoadCellMap(std::vector<std::string>& log) : log(log) {}
    ~FakeRoadCellMap() override;
    void setPixel(int x, int z, unsigned int value) override {
        log.push_back("set " + std::to_string(x) + " " + std::to_string(z) + " " + std::to_string(value));
    }
    void unPack(int minX, int minZ, int maxX, int maxZ) override {
        log.push_back("unPack " + std::to_string(minX) + " " + std::to_string(minZ) + " " + std::to_string(maxX) +
                      " " + std::to_string(maxZ));
    }
    // A const method can still append, because the member is a reference and its target stays
    // mutable.
    bool save8BitRawFile(const quor::tal2::io::GamePath& directory) const override {
        log.push_back("save " + directory.str());
        return true;
    }
    std::vector<std::string>& log;
};

}  // namespace tarvos::test
