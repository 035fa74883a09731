#pragma once
// What the geometry fuzz targets share: segments across and around the data,
// and the check that what was accepted saves to a form that loads again to the same bytes.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "fuzz/FuzzSupport.h"
#include "tests/geom/GeomStreams.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::fuzz {

// A dozen segments within spread of the origin, then a few that no geometry should meet sensibly
// (a NaN start, one across the float range, one straight down).
std::vector<std::pair<quor::tal2::Vec3, quor::tal2::Vec3>> segments(std::minstd_rand& random, float spread);

// Saves the reader, loads the saved form into a fresh one and saves that: both forms must be the same.
template <class Reader, class Make>
void requireStableRoundTrip(Reader& reader, Make make) {
    test::ByteStream first;
    require(reader.save(first), "an accepted form saves");
    auto again = make();
    require(again->load(test::ByteStream(first.bytes())), "a saved form loads again");
    test::ByteStream second;
    require(again->save(second), "a loaded saved form saves");
    require(second.bytes() == first.bytes(), "a saved form saves to the same bytes");
}

}  // namespace tarvos::fuzz
