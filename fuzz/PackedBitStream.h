#pragma once
// A bit stream over a byte buffer, packed least significant bit first as game packets are: the fuzz
// targets of the replicated records read their inputs through it, and the seed writer writes the records
// of server-side objects into it. A read past the end sets error 2 and reads nothing; a ranged read adds
// min to its bits without a range test, as the real stream does.
#include "io/net/BitStream.h"

#include <cstdint>
#include <string>

namespace tarvos::fuzz {

class PackedBitStream : public quor::tal2::io::BitStream {
public:
    // For writing, with room for 2^20 bits.
    PackedBitStream() : mWriting(true) {}
    // Reads the bytes.
    explicit PackedBitStream(std::string bytes) : mBytes(std::move(bytes)) {}

    const std::string& bytes() const { return mBytes; }

    unsigned int getBitPosition() const override {
        return mWriting ? static_cast<unsigned int>(mWrittenBits) : mReadBit;
    }
    unsigned int getAvailableBits() const override;
    bool writeUnsigned(unsigned int value, int n) override;
    unsigned int readUnsigned(int n) override;
    bool writeUnsigned(unsigned int value, unsigned int min, unsigned int max) override;
    unsigned int readUnsigned(unsigned int min, unsigned int max) override;
    bool writeSigned(int value, int n) override;
    int readSigned(int n) override;
    bool writeBool(bool value) override { return writeUnsigned(value ? 1u : 0u, 1); }
    bool readBool() override { return readUnsigned(1) != 0; }
    bool getError() const override { return mError; }
    int getErrorCode() const override { return mErrorCode; }
    void resetError() override { mError = false, mErrorCode = 0; }

private:
    bool fail(int code);

    bool mWriting = false;
    std::string mBytes;
    std::uint64_t mWrittenBits = 0;
    unsigned int mReadBit = 0;
    bool mError = false;
    int mErrorCode = 0;
};

}  // namespace tarvos::fuzz
