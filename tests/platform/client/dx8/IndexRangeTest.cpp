// The largest index of a range of an index buffer, which every indexed draw asks for: the same answer as reading
// the range, for ranges inside a run of the buffer's kept maxima, across runs, at the buffer's ends and empty,
// and after locks that write part of the buffer, the whole of it, or write again after a draw in the lock.
#include "BufferFixture.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

class IndexRangeTest : public tarvos::test::BufferFixture {
protected:
    static constexpr UINT kCount = 5 * IDirect3DIndexBuffer8_Mac::kRun + 17;

    IndexRangeTest() {
        // Distinct values in no order, so that each range's largest is somewhere else.
        values.resize(kCount);
        for (UINT i = 0; i < kCount; ++i)
            values[i] = static_cast<std::uint16_t>((i * 7919u) % 4099u);
    }
    static std::uint16_t largest(const std::vector<std::uint16_t>& v, UINT start, UINT count) {
        return count ? *std::max_element(v.begin() + start, v.begin() + start + count) : 0;
    }
    // Every range of the table, against the values.
    void expectRanges(IDirect3DIndexBuffer8_Mac& buffer) {
        constexpr UINT run = IDirect3DIndexBuffer8_Mac::kRun;
        const std::pair<UINT, UINT> ranges[] = {{0, kCount}, {0, 1}, {3, 10}, {run - 1, 2}, {run, run},
            {run + 5, 3 * run}, {1, 4 * run - 2}, {kCount - 17, 17}, {kCount - 40, 40}, {kCount - 1, 1}, {7, 0},
            {2 * run, 0}, {0, run}, {run - 3, run + 6}};
        for (auto [start, count] : ranges)
            EXPECT_EQ(buffer.maxIndex(start, count), largest(values, start, count)) << start << " + " << count;
    }
    // Writes the values from index first on through a lock of those bytes.
    void writeFrom(IDirect3DIndexBuffer8_Mac& buffer, UINT first, UINT count) {
        BYTE* data = nullptr;
        ASSERT_EQ(buffer.Lock(first * 2, count * 2, &data, 0), D3D_OK);
        std::copy_n(reinterpret_cast<const BYTE*>(values.data() + first), count * 2, data);
        ASSERT_EQ(buffer.Unlock(), D3D_OK);
    }

    std::vector<std::uint16_t> values;
};

}  // namespace

TEST_F(IndexRangeTest, AnswersAsTheRangesIndexesDoThroughLocks) {
    IDirect3DIndexBuffer8_Mac& buffer = indexBuffer(kCount * 2);
    write(buffer, values);
    expectRanges(buffer);
    // One index in a run, then a span that ends half-way into a run, through locks of their own bytes.
    values[IDirect3DIndexBuffer8_Mac::kRun + 9] = 60000;
    writeFrom(buffer, IDirect3DIndexBuffer8_Mac::kRun + 9, 1);
    expectRanges(buffer);
    std::fill(values.begin() + 100, values.begin() + 200, std::uint16_t{9});
    values[150] = 65535;
    writeFrom(buffer, 100, 100);
    expectRanges(buffer);
    // Everything smaller: the kept maxima of every run go down with it.
    std::iota(values.begin(), values.end(), std::uint16_t{0});
    write(buffer, values);
    expectRanges(buffer);
}

TEST_F(IndexRangeTest, AnOddLockAndADrawInsideALockSeeTheWritesThatFollow) {
    IDirect3DIndexBuffer8_Mac& buffer = indexBuffer(kCount * 2);
    write(buffer, values);
    // A lock of one byte, the high byte of an index at the start of a run.
    constexpr UINT at = 2 * IDirect3DIndexBuffer8_Mac::kRun;
    BYTE* data = nullptr;
    ASSERT_EQ(buffer.Lock(at * 2 + 1, 1, &data, 0), D3D_OK);
    *data = 0xF0;
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    values[at] = static_cast<std::uint16_t>((values[at] & 0x00FF) | 0xF000);
    expectRanges(buffer);
    // The whole buffer locked, a range asked for, then written: the answer after the unlock is the new one.
    ASSERT_EQ(buffer.Lock(0, 0, &data, 0), D3D_OK);
    EXPECT_EQ(buffer.maxIndex(0, kCount), largest(values, 0, kCount));
    values[3 * IDirect3DIndexBuffer8_Mac::kRun + 10] = 65000;  // inside a run that whole ranges read by its maximum
    std::copy_n(reinterpret_cast<const BYTE*>(values.data()), kCount * 2, data);
    ASSERT_EQ(buffer.Unlock(), D3D_OK);
    expectRanges(buffer);
}
