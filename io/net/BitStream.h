#pragma once
// The bit-level serialiser of game packets: values packed least significant bit first without alignment.
// So far its script-visible setting and the typed reads and writes that networkables call are declared;
// the transport's stream implements them (tests use a recording stream).
namespace quor::tal2::io {

class BitStream {
public:
    // While false, compressed vectors are always written in full rather than as a short difference to
    // their reference vector. True at start; only the console property BitStream.relativeCompressionEnabled
    // changes it.
    static bool m_relativeCompressionEnabled;

    virtual ~BitStream() = default;

    // The cursor of the current mode, and the bits left to write (or to read).
    virtual unsigned int getBitPosition() const = 0;
    virtual unsigned int getAvailableBits() const = 0;
    // The low n bits (1 to 32) of the value.
    virtual bool writeUnsigned(unsigned int value, int n) = 0;
    virtual unsigned int readUnsigned(int n) = 0;
    // value - min in as many bits as the range needs; a value outside min..max fails with code 4.
    virtual bool writeUnsigned(unsigned int value, unsigned int min, unsigned int max) = 0;
    virtual unsigned int readUnsigned(unsigned int min, unsigned int max) = 0;
    // A sign bit, then the magnitude in n - 1 bits.
    virtual bool writeSigned(int value, int n) = 0;
    virtual int readSigned(int n) = 0;
    virtual bool writeBool(bool value) = 0;
    virtual bool readBool() = 0;
    // The sticky error flag and the cause of the last failure (1 write overflow, 2 read past the end,
    // 4 value out of range); callers reset both after handling.
    virtual bool getError() const = 0;
    virtual int getErrorCode() const = 0;
    virtual void resetError() = 0;
};

}  // namespace quor::tal2::io
