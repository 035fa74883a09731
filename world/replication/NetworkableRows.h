#pragma once
// A networkable kind's update described once, as rows {mask bit, field, codec} in the order the fields travel.
// The rows give the state-mask comparison (the bits whose fields changed), the write (the mask, then each
// field whose bit is set) and the read (into the snapshot; a value the codec refuses clears `valid`). Several
// rows under one bit form a group that travels together. Taking the state from the object and applying a
// received one stay with the kind.
//
// A codec has `write(stream, value, limits)` and `read(stream, valid, limits)` (NetworkableCodecs.h); the
// limits are whatever the kind hands over for one update (ranges from its template, the baseline's
// references), NoLimits when it has none. A field is a member, or one element of one:
//   row(bit, &U::field, codec)              row(bit, &U::angles, axis, codec)
// The quirks a plain row cannot say have named forms:
//   when(&Limits::flag, rows...)            the rows travel (and are compared) only while the flag is set;
//   sentOnly(row)                           the field travels under the bit but does not set it;
//   repeated(bit, &U::array, count, codec)  one row per element, bits from `bit` upwards;
//   bytePair(bit, &U::low, &U::high)        two byte fields under one bit, packed into 16 bits.
// A header of the kind's own between the mask and the fields, or after them, the kind writes itself between
// writeMask and writeFields (or after write).
//
// Only replication sources include this: it brings the bit stream with it.
#include "core/Quaternion.h"
#include "core/Vector.h"
#include "io/net/BitStream.h"

#include <cstring>
#include <tuple>
#include <type_traits>

namespace quor::tal2::world::rows {

struct NoLimits {};

// Whether a field changed: a vector or a number compares with != (a NaN always differs), a quaternion by
// its bits.
template <class T>
bool changed(const T& now, const T& previous) {
    if constexpr (std::is_same_v<T, Quat>)
        return std::memcmp(&now, &previous, sizeof(Quat)) != 0;
    else if constexpr (std::is_same_v<T, Vec3>)
        return now.x != previous.x || now.y != previous.y || now.z != previous.z;
    else
        return now != previous;
}

// A field of the update: a member, or one element of a member that is indexed (a vector's axis, an array).
template <class Update, class Value>
struct Member {
    using Type = Value;
    Value Update::*field;
    Value& of(Update& u) const { return u.*field; }
    const Value& of(const Update& u) const { return u.*field; }
};

template <class Update, class Container>
struct Element {
    using Type = std::remove_cvref_t<decltype(std::declval<Container&>()[0])>;
    Container Update::*field;
    int index;
    Type& of(Update& u) const { return (u.*field)[index]; }
    const Type& of(const Update& u) const { return (u.*field)[index]; }
};

template <class Access, class Codec>
struct Row {
    unsigned int bit;
    Access field;
    Codec codec;
    bool compared = true;

    template <class Update, class Limits>
    unsigned int changedBits(const Update& now, const Update& previous, const Limits&) const {
        return compared && changed(field.of(now), field.of(previous)) ? bit : 0u;
    }
    template <class Update, class Limits>
    void write(io::BitStream& stream, const Update& update, unsigned int mask, const Limits& limits) const {
        if (mask & bit)
            codec.write(stream, field.of(update), limits);
    }
    template <class Update, class Limits>
    void read(io::BitStream& stream, Update& update, unsigned int mask, bool& valid, const Limits& limits) const {
        if (mask & bit)
            field.of(update) = static_cast<typename Access::Type>(codec.read(stream, valid, limits));
    }
};

template <class Update, class Value, class Codec>
constexpr Row<Member<Update, Value>, Codec> row(unsigned int bit, Value Update::*field, Codec codec) {
    return {bit, {field}, codec};
}

// One element of an indexed member.
template <class Update, class Container, class Codec>
constexpr Row<Element<Update, Container>, Codec> row(unsigned int bit, Container Update::*field, int index,
    Codec codec) {
    return {bit, {field, index}, codec};
}

template <class R>
constexpr R sentOnly(R r) {
    r.compared = false;
    return r;
}

template <class Limits, class... R>
struct When {
    bool Limits::*flag;
    std::tuple<R...> inner;

    template <class Update>
    unsigned int changedBits(const Update& now, const Update& previous, const Limits& limits) const {
        if (!(limits.*flag))
            return 0u;
        return std::apply([&](const auto&... r) { return (0u | ... | r.changedBits(now, previous, limits)); }, inner);
    }
    template <class Update>
    void write(io::BitStream& stream, const Update& update, unsigned int mask, const Limits& limits) const {
        if (limits.*flag)
            std::apply([&](const auto&... r) { (r.write(stream, update, mask, limits), ...); }, inner);
    }
    template <class Update>
    void read(io::BitStream& stream, Update& update, unsigned int mask, bool& valid, const Limits& limits) const {
        if (limits.*flag)
            std::apply([&](const auto&... r) { (r.read(stream, update, mask, valid, limits), ...); }, inner);
    }
};

template <class Limits, class... R>
constexpr When<Limits, R...> when(bool Limits::*flag, R... r) {
    return {flag, {r...}};
}

// Two byte-sized fields under one bit, packed into one 16-bit field: the first in the low byte.
template <class Update, class T>
struct BytePair {
    unsigned int bit;
    T Update::*low;
    T Update::*high;

    template <class Limits>
    unsigned int changedBits(const Update& now, const Update& previous, const Limits&) const {
        return changed(now.*low, previous.*low) || changed(now.*high, previous.*high) ? bit : 0u;
    }
    template <class Limits>
    void write(io::BitStream& stream, const Update& update, unsigned int mask, const Limits&) const {
        if (mask & bit)
            stream.writeUnsigned(static_cast<unsigned char>(update.*low) |
                                     static_cast<unsigned int>(static_cast<unsigned char>(update.*high)) << 8,
                16);
    }
    template <class Limits>
    void read(io::BitStream& stream, Update& update, unsigned int mask, bool&, const Limits&) const {
        if (!(mask & bit))
            return;
        const unsigned int both = stream.readUnsigned(16);
        update.*low = static_cast<T>(both & 0xFF);
        update.*high = static_cast<T>(both >> 8);
    }
};

template <class Update, class T>
constexpr BytePair<Update, T> bytePair(unsigned int bit, T Update::*low, T Update::*high) {
    return {bit, low, high};
}

template <class Update, class Container, class Codec>
struct Repeated {
    unsigned int firstBit;
    Container Update::*field;
    int count;
    Codec codec;

    template <class Limits>
    unsigned int changedBits(const Update& now, const Update& previous, const Limits&) const {
        unsigned int bits = 0;
        for (int i = 0; i < count; ++i)
            if (changed((now.*field)[i], (previous.*field)[i]))
                bits |= firstBit << i;
        return bits;
    }
    template <class Limits>
    void write(io::BitStream& stream, const Update& update, unsigned int mask, const Limits& limits) const {
        for (int i = 0; i < count; ++i)
            if (mask & (firstBit << i))
                codec.write(stream, (update.*field)[i], limits);
    }
    template <class Limits>
    void read(io::BitStream& stream, Update& update, unsigned int mask, bool& valid, const Limits& limits) const {
        using Type = std::remove_cvref_t<decltype((update.*field)[0])>;
        for (int i = 0; i < count; ++i)
            if (mask & (firstBit << i))
                (update.*field)[i] = static_cast<Type>(codec.read(stream, valid, limits));
    }
};

template <class Update, class Container, class Codec>
constexpr Repeated<Update, Container, Codec> repeated(unsigned int firstBit, Container Update::*field, int count,
    Codec codec) {
    return {firstBit, field, count, codec};
}

// The rows of one kind behind a mask of maskBits bits. An owner whose mask is not its own (one record per
// group behind a mask as wide as the groups) gives 0 and uses only the fields' write and read.
template <class... R>
class Rows {
public:
    constexpr Rows(int maskBits, R... rows) : mMaskBits(maskBits), mRows(rows...) {}

    int maskBits() const { return mMaskBits; }

    // The bits of the rows whose fields differ between the two snapshots.
    template <class Update, class Limits = NoLimits>
    unsigned int changedBits(const Update& now, const Update& previous, const Limits& limits = {}) const {
        return std::apply([&](const auto&... r) { return (0u | ... | r.changedBits(now, previous, limits)); }, mRows);
    }

    void writeMask(io::BitStream& stream, unsigned int mask) const { stream.writeUnsigned(mask, mMaskBits); }
    unsigned int readMask(io::BitStream& stream) const { return stream.readUnsigned(mMaskBits); }

    template <class Update, class Limits = NoLimits>
    void writeFields(io::BitStream& stream, const Update& update, unsigned int mask, const Limits& limits = {}) const {
        std::apply([&](const auto&... r) { (r.write(stream, update, mask, limits), ...); }, mRows);
    }
    template <class Update, class Limits = NoLimits>
    void readFields(io::BitStream& stream, Update& update, unsigned int mask, bool& valid,
        const Limits& limits = {}) const {
        std::apply([&](const auto&... r) { (r.read(stream, update, mask, valid, limits), ...); }, mRows);
    }

    // The mask and the fields it names.
    template <class Update, class Limits = NoLimits>
    void write(io::BitStream& stream, const Update& update, unsigned int mask, const Limits& limits = {}) const {
        writeMask(stream, mask);
        writeFields(stream, update, mask, limits);
    }
    // The mask read, then the fields it names into the update; answers the mask.
    template <class Update, class Limits = NoLimits>
    unsigned int read(io::BitStream& stream, Update& update, bool& valid, const Limits& limits = {}) const {
        const unsigned int mask = readMask(stream);
        readFields(stream, update, mask, valid, limits);
        return mask;
    }

private:
    int mMaskBits;
    std::tuple<R...> mRows;
};

}  // namespace quor::tal2::world::rows
