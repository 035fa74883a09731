#pragma once
// The bit-level serialiser of game packets. Values are packed least significant bit first without any
// alignment: stream bit k is bit k mod 8 of byte k / 8, so a 32-bit value lands like its four
// little-endian bytes. The stream keeps separate read and write positions, an optional write budget in
// bytes, a sticky error flag with a code, a write block that can be cancelled, and one saved write
// position for filling in a header after its body. Typed reads and writes are virtual so that tests can
// record them (tests/fakes/RecordingBitStream.h); the encodings are the wire format and fixed.
#include "core/Quaternion.h"
#include "core/Vector.h"
#include "io/api/IStream.h"

#include <memory>

namespace quor::tal2::io {

enum BSMode : int { BS_WRITE = 0, BS_READ = 1 };

// A cursor taken from a stream, with the mode that was current then.
struct BSPosition {
    unsigned int bitPosition = 0;
    BSMode mode = BS_WRITE;
};

class BitStream {
public:
    // While false, compressed vectors are always written in full rather than as a short difference to
    // their reference vector. True at start; only the console property BitStream.relativeCompressionEnabled
    // changes it.
    static bool m_relativeCompressionEnabled;
    // Bits per component of compressed-vector classes 0 to 3 (entry 0 is never used for components).
    static const int m_compressionVectorBitTable[4];
    static const int m_highCompressionVectorBitTable[4];

    // The error codes: a write past the capacity or the budget, a read past the bit size, a value out of
    // its range.
    enum : int { kWriteOverflow = 1, kReadOverflow = 2, kOutOfRange = 4 };

    // A stream over a buffer of its own of that many bytes.
    explicit BitStream(unsigned int capacity = 0);
    virtual ~BitStream();
    BitStream(BitStream&& other) noexcept;
    BitStream& operator=(BitStream&& other) noexcept;

    // Points the stream at a buffer it does not own (a buffer it owned is freed), removes the byte budget
    // and clears.
    void init(unsigned char* buffer, unsigned int capacity);
    // Write mode, no error, no block, no compression vector, positions and bit size 0, and the whole buffer
    // zeroed. The byte budget stays.
    void clear();
    // Copies n bytes to the start of the buffer and makes them the stream's bits; false when they do not fit.
    bool set(const unsigned char* bytes, unsigned int n);
    void setByteSize(unsigned int n);
    unsigned int getByteSize() const;
    unsigned int getBitSize() const { return mBitSize; }
    // Writing stops at the first n bytes; 0 removes the budget.
    void setByteSizeLimit(unsigned int n);
    unsigned int getByteSizeLimit() const { return mByteSizeLimit; }
    const unsigned char* getBuffer() const { return mBuffer; }
    unsigned int getCapacity() const { return mCapacity; }

    // The mode picks the cursor that positions, skips and the available bits act on; reads always use the
    // read position and writes the write position.
    void setMode(BSMode mode) { mMode = mode; }
    BSMode getMode() const { return mMode; }
    virtual unsigned int getBitPosition() const;
    // Read mode: bits left to read; write mode: bits left before the budget or the capacity.
    virtual unsigned int getAvailableBits() const;
    // Begin puts both positions at 0, end at the bit size; current does nothing.
    bool seekBits(SeekOrigin origin);
    bool getPosition(BSPosition& position) const;
    // Moves the current mode's cursor there and takes the position's mode; false beyond the bit size.
    bool setPosition(const BSPosition& position);
    // Advances the current mode's cursor; in write mode the skipped bits become part of the stream.
    bool skipBits(unsigned int n);

    // A block that cancelWrite takes back (position and bit size), clearing the error too.
    bool beginWrite();
    bool endWrite();
    bool cancelWrite();
    // Goes to a position to fill in bits there; resetWritePosition returns. One slot, no nesting.
    bool setWritePosition(const BSPosition& position);
    bool resetWritePosition();

    // n bits from src (byte 0 first, each from its least significant bit). A field that does not fit is
    // refused whole.
    bool writeBits(const void* src, unsigned int n);
    // n bits into dst; a last partial byte gets zeros above its bits.
    bool readBits(void* dst, unsigned int n);

    // The low n bits (1 to 32) of the value; a failed read gives 0.
    virtual bool writeUnsigned(unsigned int value, int n);
    virtual unsigned int readUnsigned(int n);
    // value - min in the smallest k bits with 2^k - 1 >= max - min + 1 (one bit more than the range
    // needs at powers of two); a value outside min..max fails with code 4. A range of all 2^32 values takes
    // 32 bits.
    virtual bool writeUnsigned(unsigned int value, unsigned int min, unsigned int max);
    virtual unsigned int readUnsigned(unsigned int min, unsigned int max);
    // A sign bit, then the magnitude in n - 1 bits.
    virtual bool writeSigned(int value, int n);
    virtual int readSigned(int n);
    virtual bool writeBool(bool value);
    virtual bool readBool();

    // x * (2^n - 1) truncated; x above 1 (or NaN) fails with code 4, below 0 sends 0.
    bool writeUnsignedFloat(float x, int n);
    float readUnsignedFloat(int n);
    // The unsigned float of (1 + x) / 2 for x in [-1, 1]; 0 reads back as -1/(2^n - 1).
    bool writeSignedFloat(float x, int n);
    float readSignedFloat(int n);
    // The signed float of x / range for x in [-range, range].
    bool writeSignedFloat(float x, int n, float range);
    float readSignedFloat(int n, float range);
    // The three IEEE-754 bit patterns.
    bool writeFullVector(const Vec3& v);
    Vec3 readFullVector();
    // A 2-bit class, then the difference to ref in quanta of scale, in as few bits per component as its
    // length allows, or v in full (class 0).
    bool writeCompressedVector(const Vec3& v, const Vec3& ref, float scale);
    Vec3 readCompressedVector(const Vec3& ref, float scale);
    bool writeHighCompressedVector(const Vec3& v, const Vec3& ref, float scale);
    Vec3 readHighCompressedVector(const Vec3& ref, float scale);
    // Against the stream's compression vector; without one the writer sends v in full.
    bool writeCompressedVector(const Vec3& v, float scale);
    Vec3 readCompressedVector(float scale);
    // The sign of w, then x, y and z as signed floats; the reader makes w from them.
    bool writeUnitQuaternion(const Quat& q, int n);
    Quat readUnitQuaternion(int n);

    void setCompressionVector(const Vec3& v);
    void resetCompressionVector();

    // The sticky error flag and the cause of the last failure; callers reset both after handling.
    virtual bool getError() const { return mError; }
    virtual int getErrorCode() const { return mErrorCode; }
    virtual void resetError();

private:
    bool fail(int code);
    // The cursor of the current mode.
    unsigned int& cursor() { return mMode == BS_READ ? mReadPosition : mWritePosition; }
    unsigned int cursor() const { return mMode == BS_READ ? mReadPosition : mWritePosition; }
    // Whether n more bits fit behind the write position (capacity and budget).
    bool writeFits(unsigned int n) const;
    bool putUnsigned(unsigned int value, int n);
    unsigned int getUnsigned(int n);
    bool putSigned(int value, int n);
    int getSigned(int n);
    bool putCompressed(const Vec3& v, const Vec3& ref, float scale, const int* table);
    Vec3 getCompressed(const Vec3& ref, float scale, const int* table);
    void takeFrom(BitStream& other);

    unsigned char* mBuffer = nullptr;
    unsigned int mCapacity = 0;
    unsigned int mByteSizeLimit = 0;
    unsigned int mBitLimit = 0;
    std::unique_ptr<unsigned char[]> mOwnedBuffer;
    unsigned int mReadPosition = 0;
    unsigned int mWritePosition = 0;
    unsigned int mBitSize = 0;
    bool mError = false;
    int mErrorCode = 0;
    BSPosition mSavedWritePosition;
    BSMode mMode = BS_WRITE;
    bool mInWriteBlock = false;
    BSPosition mWriteBlockStart;
    unsigned int mWriteBlockBitSize = 0;
    bool mHasSavedWritePosition = false;
    Vec3 mCompressionVector;
    bool mHasCompressionVector = false;
};

}  // namespace quor::tal2::io
