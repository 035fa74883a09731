#pragma once
// The field encodings of networkable rows (NetworkableRows.h). A parameter (a width, a range, a reference) is
// either a constant or a member of the limits the kind hands over for one update: RangedFloat{16, 180.0f}
// or RangedFloat{16, &EngineLimits::angleZ}.
#include "core/Quaternion.h"
#include "core/Vector.h"
#include "io/net/BitStream.h"
#include "world/replication/ReplicatedValues.h"

#include <type_traits>

namespace quor::tal2::world::rows {

template <class T, class Limits>
T param(T constant, const Limits&) {
    return constant;
}
template <class T, class Limits>
T param(T Limits::*member, const Limits& limits) {
    return limits.*member;
}

struct Flag {
    template <class T, class L>
    void write(io::BitStream& s, const T& v, const L&) const {
        s.writeBool(v != 0);
    }
    template <class L>
    bool read(io::BitStream& s, bool&, const L&) const {
        return s.readBool();
    }
};

// The value's low bits.
struct Bits {
    int bits;
    template <class T, class L>
    void write(io::BitStream& s, const T& v, const L&) const {
        s.writeUnsigned(static_cast<unsigned int>(v), bits);
    }
    template <class L>
    unsigned int read(io::BitStream& s, bool&, const L&) const {
        return s.readUnsigned(bits);
    }
};

struct SignedBits {
    int bits;
    template <class T, class L>
    void write(io::BitStream& s, const T& v, const L&) const {
        s.writeSigned(static_cast<int>(v), bits);
    }
    template <class L>
    int read(io::BitStream& s, bool&, const L&) const {
        return s.readSigned(bits);
    }
};

// 0 to max, the value clamped first (a negative one to 0); a read above max clears valid.
template <class Max>
struct UpTo {
    Max max;
    template <class T, class L>
    void write(io::BitStream& s, const T& v, const L& limits) const {
        unsigned int value = static_cast<unsigned int>(v);
        if constexpr (std::is_signed_v<T>)
            value = v < 0 ? 0u : value;
        writeUpTo(s, value, param(max, limits));
    }
    template <class L>
    unsigned int read(io::BitStream& s, bool& valid, const L& limits) const {
        return readUpTo(s, param(max, limits), valid);
    }
};

// 0 to max, a negative value as 0 and a larger one as max; read as it comes.
struct Clamped {
    unsigned int max;
    template <class T, class L>
    void write(io::BitStream& s, const T& v, const L&) const {
        const long long value = static_cast<long long>(v);
        s.writeUnsigned(value < 0 ? 0u : value > max ? max : static_cast<unsigned int>(value), 0u, max);
    }
    template <class L>
    unsigned int read(io::BitStream& s, bool&, const L&) const {
        return s.readUnsigned(0u, max);
    }
};

template <class Range>
struct RangedFloat {
    int bits;
    Range range;
    template <class L>
    void write(io::BitStream& s, float v, const L& limits) const {
        writeRangedFloat(s, v, bits, param(range, limits));
    }
    template <class L>
    float read(io::BitStream& s, bool&, const L& limits) const {
        return readRangedFloat(s, bits, param(range, limits));
    }
};

// A vector in full; a non-finite one read back clears valid.
struct FullVector {
    template <class L>
    void write(io::BitStream& s, const Vec3& v, const L&) const {
        s.writeFullVector(v);
    }
    template <class L>
    Vec3 read(io::BitStream& s, bool& valid, const L&) const {
        return checked(s.readFullVector(), valid);
    }
};

// A compressed vector on its own.
struct CompressedVector {
    float scale;
    template <class L>
    void write(io::BitStream& s, const Vec3& v, const L&) const {
        s.writeCompressedVector(v, scale);
    }
    template <class L>
    Vec3 read(io::BitStream& s, bool& valid, const L&) const {
        return checked(s.readCompressedVector(scale), valid);
    }
};

// A compressed vector relative to a reference the limits give.
template <class L>
struct RelativeVector {
    Vec3 L::*reference;
    float scale;
    void write(io::BitStream& s, const Vec3& v, const L& limits) const {
        s.writeCompressedVector(v, limits.*reference, scale);
    }
    Vec3 read(io::BitStream& s, bool& valid, const L& limits) const {
        return checked(s.readCompressedVector(limits.*reference, scale), valid);
    }
};

// A compressed vector in the relative form (or the high-compressed one), relative to nothing.
template <bool High>
struct VectorFromNothing {
    float scale;
    template <class L>
    void write(io::BitStream& s, const Vec3& v, const L&) const {
        if constexpr (High)
            s.writeHighCompressedVector(v, kNoReference, scale);
        else
            s.writeCompressedVector(v, kNoReference, scale);
    }
    template <class L>
    Vec3 read(io::BitStream& s, bool& valid, const L&) const {
        return checked(High ? s.readHighCompressedVector(kNoReference, scale)
                            : s.readCompressedVector(kNoReference, scale),
            valid);
    }
};
using UnreferencedVector = VectorFromNothing<false>;
using HighCompressedVector = VectorFromNothing<true>;

// Relative to the baseline's reference while the update has a baseline, on its own otherwise.
template <class L>
struct BaselineVector {
    Vec3 L::*reference;
    bool L::*hasBaseline;
    float scale;
    void write(io::BitStream& s, const Vec3& v, const L& limits) const {
        if (limits.*hasBaseline)
            s.writeCompressedVector(v, limits.*reference, scale);
        else
            s.writeCompressedVector(v, scale);
    }
    Vec3 read(io::BitStream& s, bool& valid, const L& limits) const {
        return checked(limits.*hasBaseline ? s.readCompressedVector(limits.*reference, scale)
                                           : s.readCompressedVector(scale),
            valid);
    }
};

template <class Width>
struct UnitQuat {
    Width bits;
    template <class L>
    void write(io::BitStream& s, const Quat& q, const L& limits) const {
        s.writeUnitQuaternion(q, param(bits, limits));
    }
    template <class L>
    Quat read(io::BitStream& s, bool&, const L& limits) const {
        return s.readUnitQuaternion(param(bits, limits));
    }
};

// For compilers without deduction from aggregates.
// clang-format off
template <class Max> UpTo(Max) -> UpTo<Max>;
template <class Range> RangedFloat(int, Range) -> RangedFloat<Range>;
template <class Width> UnitQuat(Width) -> UnitQuat<Width>;
// clang-format on

}  // namespace quor::tal2::world::rows
