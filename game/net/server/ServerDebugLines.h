#pragma once
// The debug lines of the game server's contacts while the draw-debug setting is on: start, end and 0xAARRGGBB
// colour, kept together until cleared.
#include "core/Vector.h"

#include <cstddef>
#include <vector>

namespace quor::gw {

class ServerDebugLines {
public:
    void add(const quor::tal2::Pos3& from, const quor::tal2::Pos3& to, unsigned int colour) {
        mStarts.push_back(from);
        mEnds.push_back(to);
        mColours.push_back(colour);
    }
    void clear() {
        mStarts.clear();
        mEnds.clear();
        mColours.clear();
    }
    std::size_t size() const { return mStarts.size(); }
    const quor::tal2::Pos3& start(std::size_t i) const { return mStarts[i]; }
    const quor::tal2::Pos3& end(std::size_t i) const { return mEnds[i]; }
    const std::vector<unsigned int>& colours() const { return mColours; }

private:
    std::vector<quor::tal2::Pos3> mStarts;
    std::vector<quor::tal2::Pos3> mEnds;
    std::vector<unsigned int> mColours;
};

}  // namespace quor::gw
