#pragma once
// Line walks over integer cells for a plotting target T, whose plot (x, z) returns whether to go on. The
// classic line plots one cell per step of its longer axis; modifiedLine plots every cell the segment
// touches. A window limits the classic line to the cells of a rectangle without walking the rest: the
// cells it plots there are those of the whole walk.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace quor::gw::ai {

template <class T>
class Bresenham {
public:
    explicit Bresenham(T* target) : mTarget(target) {}

    // Only cells with minX <= x < maxX and minZ <= z < maxZ are plotted by the classic line.
    void setWindow(int minX, int minZ, int maxX, int maxZ) {
        mMinX = minX;
        mMinZ = minZ;
        mMaxX = maxX;
        mMaxZ = maxZ;
    }

    // The classic line, whole whatever the plots answer.
    void originalLine(int x0, int z0, int x1, int z1) { classic(x0, z0, x1, z1, false); }
    // Mode 0 the classic line, 1 modifiedLine, stopping when a plot says so; any other mode draws nothing.
    // True when the walk went to its end.
    bool calculateLine(int x0, int z0, int x1, int z1, int mode) {
        if (mode == 0)
            return classic(x0, z0, x1, z1, true);
        if (mode == 1)
            return modifiedLine(x0, z0, x1, z1);
        return true;
    }

    bool modifiedLine(int x0, int z0, int x1, int z1) { return modifiedLineSteps(x0, z0, x1, z1, 0, INT64_MAX); }

    // modifiedLine from the state after `first` steps of its longer axis to the state after `last`: the cells
    // plotted are those of the whole walk in that range, the error term carried over the steps skipped.
    bool modifiedLineSteps(int x0, int z0, int x1, int z1, std::int64_t first, std::int64_t last) {
        const Line line(x0, z0, x1, z1);
        last = std::min(last, line.major);
        if (first > last)
            return true;
        std::int64_t x = 0, z = 0, e = 0;
        line.stateAt(first, x, z, e);
        if (!plot(x, z))
            return false;
        const std::int64_t major = line.major, minor = line.minor;
        const bool xMajor = line.xMajor;
        const int stepX = line.stepX, stepZ = line.stepZ;
        for (std::int64_t i = first; i < last; ++i) {
            std::int64_t next = e + 2 * minor;
            std::int64_t majorX = xMajor ? x + stepX : x, majorZ = xMajor ? z : z + stepZ;
            if (next > 2 * major) {
                next -= 2 * major;
                const std::int64_t minorX = xMajor ? x : x + stepX, minorZ = xMajor ? z + stepZ : z;
                if (next + e <= 2 * major && !plot(majorX, majorZ))
                    return false;
                if (next + e >= 2 * major && !plot(minorX, minorZ))
                    return false;
                x = xMajor ? majorX : minorX;
                z = xMajor ? minorZ : majorZ;
            } else {
                x = majorX;
                z = majorZ;
            }
            if (!plot(x, z))
                return false;
            e = next;
        }
        return true;
    }

    // The range of steps of modifiedLine whose cells can lie in [minX, maxX) x [minZ, maxZ); false when none
    // can. Both coordinates move monotonically, so the range is found without walking.
    static bool modifiedLineStepsInside(int x0, int z0, int x1, int z1, int minX, int minZ, int maxX, int maxZ,
        std::int64_t& first, std::int64_t& last) {
        const Line line(x0, z0, x1, z1);
        // A step plots cells of its own state and the next one: widen by one step each way.
        std::int64_t lo = 0, hi = line.major;
        auto inside = [&](std::int64_t i, bool alongX) {
            std::int64_t x = 0, z = 0, e = 0;
            line.stateAt(i, x, z, e);
            const std::int64_t v = alongX ? x : z;
            return alongX ? (v < minX ? -1 : v >= maxX ? 1 : 0) : (v < minZ ? -1 : v >= maxZ ? 1 : 0);
        };
        for (bool alongX : {true, false}) {
            const int direction = alongX ? line.stepX : line.stepZ;
            // First step not before the range, last step not past it, in the direction of travel.
            auto before = [&](std::int64_t i) { return inside(i, alongX) == -direction; };
            auto past = [&](std::int64_t i) { return inside(i, alongX) == direction; };
            std::int64_t a = lo, b = hi + 1;
            while (a < b) {
                const std::int64_t m = a + (b - a) / 2;
                if (before(m))
                    a = m + 1;
                else
                    b = m;
            }
            std::int64_t c = lo - 1, d = hi;
            while (c < d) {
                const std::int64_t m = c + (d - c + 1) / 2;
                if (past(m))
                    d = m - 1;
                else
                    c = m;
            }
            lo = std::max(lo, a - 1);
            hi = std::min(hi, c + 1);
        }
        first = std::max<std::int64_t>(lo, 0);
        last = std::min(hi, line.major);
        return first <= last;
    }

private:
    struct Line {
        Line(int x0, int z0, int x1, int z1) : x0(x0), z0(z0) {
            const std::int64_t dx = std::int64_t(x1) - x0, dz = std::int64_t(z1) - z0;
            xMajor = 2 * std::llabs(dz) < 2 * std::llabs(dx);
            major = xMajor ? std::llabs(dx) : std::llabs(dz);
            minor = xMajor ? std::llabs(dz) : std::llabs(dx);
            stepX = dx < 0 ? -1 : 1;
            stepZ = dz < 0 ? -1 : 1;
        }
        // The position and error term after i steps of the longer axis (0 <= i <= major).
        void stateAt(std::int64_t i, std::int64_t& x, std::int64_t& z, std::int64_t& e) const {
            // Wide enough for any two ints' walk.
            const __int128 value = __int128(major) + __int128(2 * minor) * i;
            const std::int64_t taken = major > 0 ? std::int64_t((value - 1) / (2 * major)) : 0;
            e = std::int64_t(value - __int128(2 * major) * taken);
            x = x0 + std::int64_t(stepX) * (xMajor ? i : taken);
            z = z0 + std::int64_t(stepZ) * (xMajor ? taken : i);
        }
        std::int64_t x0, z0;
        bool xMajor;
        std::int64_t major, minor;
        int stepX, stepZ;
    };

    bool plot(std::int64_t x, std::int64_t z) {
        return mTarget->plot(static_cast<int>(std::clamp<std::int64_t>(x, INT_MIN, INT_MAX)),
            static_cast<int>(std::clamp<std::int64_t>(z, INT_MIN, INT_MAX)));
    }
    static std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

    bool classic(int x0, int z0, int x1, int z1, bool stop) {
        if (x0 > x1) {
            std::swap(x0, x1);
            std::swap(z0, z1);
        }
        const std::int64_t dx = std::int64_t(x1) - x0, dz = std::int64_t(z1) - z0;
        const bool xMajor = std::llabs(dx) >= std::llabs(dz);
        const std::int64_t major = xMajor ? std::llabs(dx) : std::llabs(dz);
        const std::int64_t minor = xMajor ? std::llabs(dz) : std::llabs(dx);
        const std::int64_t majorStart = xMajor ? x0 : z0, minorStart = xMajor ? z0 : x0;
        const int majorStep = (xMajor ? dx : dz) < 0 ? -1 : 1;
        const int minorStep = (xMajor ? dz : dx) < 0 ? -1 : 1;
        // The steps whose major coordinate lies in the window.
        const std::int64_t low = xMajor ? mMinX : mMinZ, high = std::int64_t(xMajor ? mMaxX : mMaxZ) - 1;
        std::int64_t first = 0, last = major;
        if (majorStep > 0) {
            first = std::max<std::int64_t>(first, low - majorStart);
            last = std::min<std::int64_t>(last, high - majorStart);
        } else {
            first = std::max<std::int64_t>(first, majorStart - high);
            last = std::min<std::int64_t>(last, majorStart - low);
        }
        if (first > last)
            return true;
        // Minor steps taken before step k: the decision value stays in (2 minor - 2 major, 2 minor].
        std::int64_t taken = major ? ceilDiv(2 * minor * first - major, 2 * major) : 0;
        std::int64_t decision = 2 * minor * (first + 1) - major - 2 * major * taken;
        for (std::int64_t k = first; k <= last; ++k) {
            const std::int64_t a = majorStart + majorStep * k, b = minorStart + minorStep * taken;
            const std::int64_t x = xMajor ? a : b, z = xMajor ? b : a;
            if (x >= mMinX && x < mMaxX && z >= mMinZ && z < mMaxZ && !plot(x, z) && stop)
                return false;
            if (decision > 0) {
                ++taken;
                decision -= 2 * major;
            }
            decision += 2 * minor;
        }
        return true;
    }

    T* mTarget;
    int mMinX = INT_MIN, mMinZ = INT_MIN, mMaxX = INT_MAX, mMaxZ = INT_MAX;
};

}  // namespace quor::gw::ai
