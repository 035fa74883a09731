// The row template every networkable kind describes its update with: fields travel in row order behind the
// mask, and the named forms (a row under a limits flag, a field sent but not watched, a byte pair, repeated
// elements) compare, write and read as they say.
#include "tests/support/BitText.h"
#include "world/replication/NetworkableCodecs.h"
#include "world/replication/NetworkableRows.h"

#include <gtest/gtest.h>

#include <array>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::world::rows;

// The zero defaults matter: the change test compares an altered probe with a fresh Probe{}, so a
// member shows as changed only when a case gives it another value.
struct Probe {
    int count = 0;
    unsigned int extra = 0;
    std::array<int, 3> values{};
    signed char low = 0;
    signed char high = 0;
    bool flag = false;
};

// What the rows look up at run time: present switches the flag's row on or off, and max bounds the
// count and thereby sets its width. A maximum of 9 takes 4 bits, one of 4 takes 3.
struct ProbeLimits {
    bool present = true;
    unsigned int max = 9;
};

// Rows not in bit order, so the order they travel in shows.
const Rows kProbeRows{8, row(0x1u, &Probe::count, UpTo{&ProbeLimits::max}),
    sentOnly(row(0x1u, &Probe::extra, world::rows::Bits{3})), repeated(0x8u, &Probe::values, 3, SignedBits{5}),
    bytePair(0x4u, &Probe::low, &Probe::high), when(&ProbeLimits::present, row(0x2u, &Probe::flag, Flag{}))};

Probe filled() {
    Probe p;
    p.count = 7;
    p.extra = 5;
    p.values = {-3, 0, 9};
    p.low = -2;
    p.high = 3;
    p.flag = true;
    return p;
}

// The bits one write produces, as text the cases can compare. The mask goes out first in 8 bits,
// then the rows whose bits it has set.
std::string written(const Probe& p, unsigned int mask, const ProbeLimits& limits) {
    io::BitStream stream(64);
    kProbeRows.write(stream, p, mask, limits);
    EXPECT_FALSE(stream.getError());
    return bitsOf(stream);
}

TEST(NetworkableRows, FieldsTravelInRowOrderBehindTheMask) {
    const ProbeLimits absent{false, 9};
    const struct {
        const char* what;
        unsigned int mask;
        ProbeLimits limits;
        std::string bits;
    } cases[] = {
        {"every row", 0x3F, {}, Bits().u(0x3F, 8).u(7, 4).u(5, 3).s(-3, 5).s(0, 5).s(9, 5).u(0xFE, 8).u(3, 8).b(true)},
        {"the group of one bit", 0x1, {}, Bits().u(0x1, 8).u(7, 4).u(5, 3)},
        {"one element", 0x10, {}, Bits().u(0x10, 8).s(0, 5)},
        {"a row whose flag is off", 0x2, absent, Bits().u(0x2, 8)},
        {"a count clamped to the limit", 0x1, {true, 4}, Bits().u(0x1, 8).u(4, 3).u(5, 3)},
    };
    // The single element case shows how repeated rows use bits: 0x8 is the first value's, so 0x10
    // is values[1], the 0. In the clamped case the 7 is cut to 4 and written in 3 bits.
    for (const auto& c : cases)
        EXPECT_EQ(written(filled(), c.mask, c.limits), c.bits) << c.what;
}

TEST(NetworkableRows, OnlyWatchedFieldsSetTheirBits) {
    const struct {
        const char* what;
        void (*change)(Probe&);
        bool present;
        unsigned int bits;
    } cases[] = {
        {"the count", [](Probe& p) { p.count = 1; }, true, 0x1},
        {"a field sent but not watched", [](Probe& p) { p.extra = 1; }, true, 0},
        {"the middle element", [](Probe& p) { p.values[1] = 4; }, true, 0x10},
        {"the high byte of the pair", [](Probe& p) { p.high = 1; }, true, 0x4},
        {"the flag", [](Probe& p) { p.flag = true; }, true, 0x2},
        {"the flag while its row is off", [](Probe& p) { p.flag = true; }, false, 0},
    };
    // Each case starts from a fresh probe, so the returned bits belong to its one change. The
    // extra field shares bit 0x1 with the count, yet changing it alone must give 0.
    for (const auto& c : cases) {
        Probe now;
        c.change(now);
        EXPECT_EQ(kProbeRows.changedBits(now, Probe{}, ProbeLimits{c.present, 9}), c.bits) << c.what;
    }
}

TEST(NetworkableRows, ReadingTakesBackWhatWasWrittenAndRefusesAValueBeyondItsLimit) {
    io::BitStream stream(64);
    const Probe sent = filled();
    kProbeRows.write(stream, sent, 0x3F, ProbeLimits{});
    stream.setMode(io::BS_READ);
    Probe got;
    bool valid = true;
    EXPECT_EQ(kProbeRows.read(stream, got, valid, ProbeLimits{}), 0x3Fu);
    EXPECT_TRUE(valid);
    // All 47 bits are used up: 8 of mask, 4 and 3 for count and extra, 15 for the values, 16 for
    // the pair and 1 for the flag.
    EXPECT_EQ(stream.getAvailableBits(), 0u);
    EXPECT_EQ(got.count, sent.count);
    EXPECT_EQ(got.extra, sent.extra);
    EXPECT_EQ(got.values, sent.values);
    EXPECT_EQ(got.low, sent.low);
    EXPECT_EQ(got.high, sent.high);
    EXPECT_TRUE(got.flag);

    io::BitStream beyond(8);
    // A limit of 9 needs 4 bits, and 4 bits reach 15, so 10 to 15 can be encoded although they are
    // out of range.
    writeBitText(beyond, Bits().u(0x1, 8).u(12, 4).u(0, 3));
    beyond.setMode(io::BS_READ);
    Probe refused;
    // The mask comes back even for a refused value, so a caller has to look at the valid flag. It
    // is still true from the first read, which means this read turned it false.
    EXPECT_EQ(kProbeRows.read(beyond, refused, valid, ProbeLimits{}), 0x1u);
    EXPECT_FALSE(valid) << "12 lies beyond the count's limit of 9";
}

}  // namespace
}  // namespace tarvos::test
