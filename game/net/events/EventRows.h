#pragma once
// An event's fields as rows: one list of {field, form} in wire order names each field once and gives both
// its write and its read. A row can be on the wire only when earlier fields say so (when), a count can carry
// the characters that follow it (counted), and a text's length can go ahead of it (lengthAhead, then
// bodyOf).
// The reader refuses once: it reads the whole event into a fresh record and stores the fields only when
// every one read well (counts and lengths within their arrays, values within their ranges, the stream not
// overrun); a refused event keeps what it had.
//
//   // PlayerEvents.cpp
//   const EventRows<CreatePlayerEvent>& CreatePlayerEvent::rows() {
//       using E = CreatePlayerEvent;
//       static const EventRows<E> rows{
//           field<&E::mTeam, Bits<3>>(),                          // n-bit unsigned
//           field<&E::mRemote, Flag>(),
//           field<&E::mPosition, Vector>().when<&E::mPlaced>(),   // only while that flag is on
//           field<&E::mScorerId, Bits<8>>().when<namesVictim>(),  // ... or that test of the record says so
//           field<&E::mName, Padded>(),                           // a text in its whole n bytes
//           counted<&E::mLength, &E::mText, 4>(),                 // a 4-bit count, then that many characters
//           field<&E::mEntries, Each<Record<&entryRows>>>(),      // an array of records of their own rows
//       };
//       return rows;
//   }
#include "game/net/events/EventFields.h"
#include "io/net/BitStream.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace quor::gw::fields {

// What rows read from: the stream, and the lengths read ahead of their texts, in wire order.
class FieldReader {
public:
    explicit FieldReader(BitStream& stream) : mStream(stream) {}
    BitStream& stream() { return mStream; }
    // False when the record's rows read ahead more lengths than a reader keeps.
    bool pushLength(std::size_t length) {
        if (mPushed == mLengths.size())
            return false;
        mLengths[mPushed++] = length;
        return true;
    }
    // False when no length was read ahead for the text.
    bool popLength(std::size_t& length) {
        if (mPopped == mPushed)
            return false;
        length = mLengths[mPopped++];
        return true;
    }

private:
    BitStream& mStream;
    std::array<std::size_t, 4> mLengths{};
    std::size_t mPushed = 0;
    std::size_t mPopped = 0;
};

// The forms of a field: write(stream, value) and read(reader, value), false for a value the field refuses.

// The low n bits.
template <int N>
struct Bits {
    template <class V>
    static void write(BitStream& stream, const V& value) {
        stream.writeUnsigned(static_cast<unsigned int>(value), N);
    }
    template <class V>
    static bool read(FieldReader& in, V& value) {
        value = static_cast<V>(in.stream().readUnsigned(N));
        return true;
    }
};

// Two's complement in n bits.
template <int N>
struct Signed {
    template <class V>
    static void write(BitStream& stream, const V& value) {
        stream.writeSigned(static_cast<int>(value), N);
    }
    template <class V>
    static bool read(FieldReader& in, V& value) {
        value = static_cast<V>(in.stream().readSigned(N));
        return true;
    }
};

struct Flag {
    static void write(BitStream& stream, bool value) { stream.writeBool(value); }
    static bool read(FieldReader& in, bool& value) {
        value = in.stream().readBool();
        return true;
    }
};

// 0 to Max in as few bits as the range needs; a value past Max is refused both ways.
template <unsigned int Max>
struct UpTo {
    static void write(BitStream& stream, unsigned int value) { stream.writeUnsigned(value, 0, Max); }
    static bool read(FieldReader& in, unsigned int& value) {
        value = in.stream().readUnsigned(0, Max);
        return value <= Max;
    }
};

// Its 32-bit pattern.
struct Float {
    static void write(BitStream& stream, float value) { writeFloat(stream, value); }
    static bool read(FieldReader& in, float& value) {
        value = readFloat(in.stream());
        return true;
    }
};

// Three full floats.
struct Vector {
    static void write(BitStream& stream, const quor::tal2::Vec3& value) { stream.writeFullVector(value); }
    static bool read(FieldReader& in, quor::tal2::Vec3& value) {
        value = in.stream().readFullVector();
        return true;
    }
};

// A text of Text<N> through the wire functions of EventFields.h, which take its room N.
template <auto Write, auto Read>
struct TextForm {
    template <std::size_t N>
    static void write(BitStream& stream, const Text<N>& text) {
        Write(stream, text.data(), N);
    }
    template <std::size_t N>
    static bool read(FieldReader& in, Text<N>& text) {
        return Read(in.stream(), text.data(), N);
    }
};

// An 8-bit length without the terminator, then the characters; a length past the text's room is refused.
using Chars = TextForm<writeText, readText>;
// An 8-bit length with the terminator, the characters and a zero byte; the length counts at most the text's
// n bytes.
using TerminatedChars = TextForm<writeTerminatedText, readTerminatedText>;
// Exactly n bytes: the text up to its terminator, then zeros.
using Padded = TextForm<writeBytes, readBytes>;
// Exactly n bytes as they are, zeros within included.
using Raw = TextForm<writeChars, readBytes>;

// Every element of a fixed-size array in the form C.
template <class C>
struct Each {
    template <class V, std::size_t N>
    static void write(BitStream& stream, const std::array<V, N>& values) {
        for (const V& value : values)
            C::write(stream, value);
    }
    template <class V, std::size_t N>
    static bool read(FieldReader& in, std::array<V, N>& values) {
        for (V& value : values)
            if (!C::read(in, value))
                return false;
        return true;
    }
};

template <class R, class V>
R recordOf(V R::*);
// The record a field belongs to.
template <auto Field>
using RecordOf = decltype(recordOf(Field));

template <class R>
struct EventRow {
    void (*write)(BitStream& stream, const R& record) = nullptr;
    bool (*read)(FieldReader& in, R& record) = nullptr;
    // Stores the row's fields of a record read; null for a row that reads only ahead of another.
    void (*take)(R& to, const R& from) = nullptr;
    // Whether the row is on the wire for the record (so far read); null: always.
    bool (*present)(const R& record) = nullptr;

    // On the wire only while On (a flag of the record, a test of it, or a function of it) is true.
    template <auto On>
    EventRow when() const {
        EventRow copy = *this;
        copy.present = [](const R& record) {
            if constexpr (std::is_member_function_pointer_v<decltype(On)>)
                return static_cast<bool>((record.*On)());
            else if constexpr (std::is_member_object_pointer_v<decltype(On)>)
                return static_cast<bool>(record.*On);
            else
                return static_cast<bool>(On(record));
        };
        return copy;
    }
    bool on(const R& record) const { return !present || present(record); }
};

template <class R>
class EventRows {
public:
    EventRows() = default;
    EventRows(std::initializer_list<EventRow<R>> rows) : mRows(rows) {}

    // The fields on the wire for the record, in list order.
    void write(BitStream& stream, const R& record) const {
        for (const EventRow<R>& row : mRows)
            if (row.on(record))
                row.write(stream, record);
    }
    // The whole record read into a fresh one first; its fields are stored only when all read well.
    bool read(BitStream& stream, R& record) const {
        R fresh;
        FieldReader in(stream);
        if (!readInto(in, fresh))
            return false;
        for (const EventRow<R>& row : mRows)
            if (row.take)
                row.take(record, fresh);
        return true;
    }
    // Straight into the record; the first field that does not read well refuses it.
    bool readInto(FieldReader& in, R& record) const {
        for (const EventRow<R>& row : mRows)
            if (row.on(record) && (!row.read(in, record) || in.stream().getError()))
                return false;
        return true;
    }

private:
    std::vector<EventRow<R>> mRows;
};

// A record of rows of its own (rowsOf gives them), inside an event.
template <auto RowsOf>
struct Record {
    template <class V>
    static void write(BitStream& stream, const V& value) {
        RowsOf().write(stream, value);
    }
    template <class V>
    static bool read(FieldReader& in, V& value) {
        return RowsOf().readInto(in, value);
    }
};

// The field in the form C.
template <auto Field, class C>
EventRow<RecordOf<Field>> field() {
    using R = RecordOf<Field>;
    EventRow<R> row;
    row.write = [](BitStream& stream, const R& record) { C::write(stream, record.*Field); };
    row.read = [](FieldReader& in, R& record) { return C::read(in, record.*Field); };
    row.take = [](R& to, const R& from) { to.*Field = from.*Field; };
    return row;
}

// A count in CountBits (cut to the text's room when written), then that many characters of the text; a
// count past the room is refused.
template <auto Count, auto Characters, int CountBits>
EventRow<RecordOf<Count>> counted() {
    using R = RecordOf<Count>;
    EventRow<R> row;
    row.write = [](BitStream& stream, const R& record) {
        const auto& text = record.*Characters;
        const std::size_t room = roomOf(text);
        const std::size_t count = static_cast<std::size_t>(record.*Count) < room ? record.*Count : room;
        stream.writeUnsigned(static_cast<unsigned int>(count), CountBits);
        writeChars(stream, text.data(), count);
    };
    row.read = [](FieldReader& in, R& record) {
        auto& text = record.*Characters;
        const std::size_t count = in.stream().readUnsigned(CountBits);
        if (count > roomOf(text))
            return false;
        record.*Count = static_cast<std::remove_reference_t<decltype(record.*Count)>>(count);
        text.fill(0);
        readChars(in.stream(), text.data(), count);
        return true;
    };
    row.take = [](R& to, const R& from) {
        to.*Count = from.*Count;
        to.*Characters = from.*Characters;
    };
    return row;
}

// The text's length in LengthBits, ahead of its characters (bodyOf, later in the list); a length past the
// text's room is refused.
template <auto Field, int LengthBits>
EventRow<RecordOf<Field>> lengthAhead() {
    using R = RecordOf<Field>;
    EventRow<R> row;
    row.write = [](BitStream& stream, const R& record) {
        const auto& text = record.*Field;
        stream.writeUnsigned(static_cast<unsigned int>(boundedLength(text.data(), roomOf(text))), LengthBits);
    };
    row.read = [](FieldReader& in, R& record) {
        const std::size_t length = in.stream().readUnsigned(LengthBits);
        return length <= roomOf(record.*Field) && in.pushLength(length);
    };
    return row;
}

// The characters of a text whose length went ahead.
template <auto Field>
EventRow<RecordOf<Field>> bodyOf() {
    using R = RecordOf<Field>;
    EventRow<R> row;
    row.write = [](BitStream& stream, const R& record) {
        const auto& text = record.*Field;
        writeChars(stream, text.data(), boundedLength(text.data(), roomOf(text)));
    };
    row.read = [](FieldReader& in, R& record) {
        std::size_t length = 0;
        return in.popLength(length) && readBytes(in.stream(), (record.*Field).data(), length);
    };
    row.take = [](R& to, const R& from) { to.*Field = from.*Field; };
    return row;
}

// The rows of a record without fields.
template <class R>
const EventRows<R>& noRows() {
    static const EventRows<R> rows;
    return rows;
}

}  // namespace quor::gw::fields
