#pragma once
// A bit stream that records every typed write (kind, value and width or range) and reads the records back
// in order. Every value also goes through the real stream underneath (its base class): writes are encoded
// by it, reads are decoded from its bits, and its bit count must match the records', so that tests of
// replication code check the wire format too. A read of another kind or range than the record holds, a
// read past the end and a ranged write outside its range fail as the real stream does: error flag and
// code.
#include "io/net/BitStream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tarvos::test {

class RecordingBitStream : public quor::tal2::io::BitStream {
public:
    using Base = quor::tal2::io::BitStream;

    struct Record {
        std::string kind;  // "u" fixed width, "r" ranged, "s" signed, "b" bool
        long long value;
        unsigned int a, b;  // width (u, s) or min and max (r)
        unsigned int bits;
        bool operator==(const Record&) const = default;
    };

    RecordingBitStream() : Base(1024) {}

    static unsigned int rangeBits(unsigned int min, unsigned int max) {
        const unsigned long long count = static_cast<unsigned long long>(max) - min + 1;
        unsigned int k = 1;
        while ((1ull << k) - 1 < count)
            ++k;
        return k;
    }

    unsigned int getBitPosition() const override { return reading ? readBits : writtenBits; }
    unsigned int getAvailableBits() const override { return 1u << 20; }
    bool writeUnsigned(unsigned int value, int n) override {
        const unsigned int low = n >= 32 ? value : value & ((1u << n) - 1);
        return write({"u", low, unsigned(n), 0, unsigned(n)}, [&] { return Base::writeUnsigned(value, n); });
    }
    unsigned int readUnsigned(int n) override {
        return unsigned(read("u", unsigned(n), 0, [&] { return Base::readUnsigned(n); }));
    }
    bool writeUnsigned(unsigned int value, unsigned int min, unsigned int max) override {
        if (value < min || value > max) {
            error = true, code = 4;
            return false;
        }
        return write({"r", value, min, max, rangeBits(min, max)}, [&] { return Base::writeUnsigned(value, min, max); });
    }
    unsigned int readUnsigned(unsigned int min, unsigned int max) override {
        return unsigned(read("r", min, max, [&] { return Base::readUnsigned(min, max); }));
    }
    bool writeSigned(int value, int n) override {
        return write({"s", value, unsigned(n), 0, unsigned(n)}, [&] { return Base::writeSigned(value, n); });
    }
    int readSigned(int n) override {
        return int(read("s", unsigned(n), 0, [&] { return Base::readSigned(n); }));
    }
    bool writeBool(bool value) override {
        return write({"b", value, 0, 0, 1}, [&] { return Base::writeBool(value); });
    }
    bool readBool() override {
        return read("b", 0, 0, [&] { return Base::readBool(); }) != 0;
    }
    bool getError() const override { return error; }
    int getErrorCode() const override { return code; }
    void resetError() override { error = false, code = 0; }

    // Starts reading the records from the first.
    void rewind() {
        reading = true, next = 0, readBits = 0;
        setMode(quor::tal2::io::BS_READ);
        setPosition({0, quor::tal2::io::BS_READ});
    }

    std::vector<Record> records;
    bool error = false;
    int code = 0;

private:
    template <class Encode>
    bool write(const Record& record, Encode encode) {
        if (error)
            return false;
        records.push_back(record);
        writtenBits += record.bits;
        EXPECT_TRUE(encode()) << "the real stream refused " << record.kind << " " << record.value;
        EXPECT_EQ(getBitSize(), writtenBits) << "the real stream's size after " << record.kind << " " << record.value;
        return true;
    }
    // The value as the real stream decodes it from its bits.
    template <class Decode>
    long long read(const char* kind, unsigned int a, unsigned int b, Decode decode) {
        if (next >= records.size() || records[next].kind != kind || records[next].a != a || records[next].b != b) {
            error = true, code = 2;
            return 0;
        }
        readBits += records[next++].bits;
        const long long value = static_cast<long long>(decode());
        EXPECT_EQ(Base::getBitPosition(), readBits) << "the real stream's read position after " << kind;
        return value;
    }

    bool reading = false;
    std::size_t next = 0;
    unsigned int writtenBits = 0, readBits = 0;
};

}  // namespace tarvos::test
