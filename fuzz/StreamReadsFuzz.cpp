// Typed reads of the stream helpers over any bytes, through a memory stream or a buffered stream over one,
// with skips, seeks and clones in between. Every value a checked read accepts is written out again with
// the matching writer, and what was written must read back the same. Positions never pass the end.
#include "core/BoundingBox.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/StreamOps.h"
#include "io/file/BufferedStream.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "io/file/VectorStream.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::io;
using tarvos::fuzz::require;
using tarvos::fuzz::StreamKind;
using tarvos::fuzz::StreamOp;

namespace {

// Equal down to the bits, so that NaNs compare too.
bool same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
// Each component goes to the float overload, so a NaN equals its own copy and 0.0 differs from
// -0.0.
bool same(const Vec3& a, const Vec3& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }
template <class T>
bool same(const T& a, const T& b) {
    return a == b;
}
// Elements are compared with same and not ==, so that the overload for their type decides.
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}
// Maps keep their keys sorted, so equal maps give the same pairs when walked side by side. The
// size test comes first because the loop only watches the end of a.
template <class T>
bool same(const std::map<std::string, T>& a, const std::map<std::string, T>& b) {
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || !same(i->second, j->second))
            return false;
    return true;
}

// The helpers write no maps: the same form, count and then key and value per pair.
template <class T>
void writeValue(IStream* stream, const std::map<std::string, T>& values) {
    // The count is cast to unsigned int to fix its width in the stream: {"a": 1} becomes the count
    // 1, the key "a" and the value 1.
    write(stream, static_cast<unsigned int>(values.size()));
    for (const auto& [key, value] : values) {
        write(stream, key);
        write(stream, value);
    }
}
template <class T>
void writeValue(IStream* stream, const T& value) {
    write(stream, value);
}

IStream* asStream(MemStream* stream) { return static_cast<IMemStream*>(stream); }

// Runs operation bytes against mStream. A value that a checked read accepts is written to mOut,
// and a check holding a copy of it joins mChecks; run replays these checks at the end. An object
// serves for one run, since run moves mOut away, and the operation bytes are borrowed, so they
// must outlive it.
class Program {
public:
    Program(const std::uint8_t* ops, std::size_t count, SmartPtr<IStream> stream)
        : mOps(ops), mCount(count), mStream(std::move(stream)) {}

    void run() {
        while (mNext < mCount) {
            // The remainder turns any byte into an operation: with 31 of them, byte 44 becomes 13,
            // which is Raw.
            auto op = static_cast<StreamOp>(mOps[mNext++] % static_cast<unsigned int>(StreamOp::Count));
            // An operation at the very end of the program has no byte left for its argument and
            // gets 0.
            unsigned int argument = takesArgument(op) && mNext < mCount ? mOps[mNext++] : 0;
            step(op, argument);
            checkPosition();
        }
        // Everything the checked reads accepted, read back from what was written.
        SmartPtr<MemStream> written = std::move(mOut);
        // Writing left the position at the end. After the rewind the checks run in the order they
        // were added, each starting where the one before stopped.
        written->seek(SEEK_ORIGIN_BEGIN, 0);
        for (const auto& check : mChecks)
            check(asStream(written));
        require(written->getAvailableBytes() == 0, "the written values read back shorter than they were written");
    }

private:
    template <class T>
    void plain() {
        // The value starts out zeroed and the result is not judged, as a plain read may meet too
        // little data; only the position is checked afterwards.
        T value{};
        read(mStream.get(), value);
    }

    template <class T>
    void checked(bool (*reader)(IStream*, T&)) {
        T value{};
        // A refused value is neither written nor checked later, so mOut and mChecks stay in step.
        if (!reader(mStream, value))
            return;
        writeValue(asStream(mOut), value);
        // The value is captured by copy because the check runs long after this call has returned.
        mChecks.push_back([value, reader](IStream* stream) {
            T again{};
            require(reader(stream, again) && same(value, again), "a value written out does not read back the same");
        });
    }

    template <class T>
    void checked() {
        // The parameter type of the other overload selects the safeRead that matches T.
        checked<T>(&safeRead);
    }

    void step(StreamOp op, unsigned int argument) {
        switch (op) {
        case StreamOp::Bool: plain<bool>(); break;
        case StreamOp::Byte: plain<unsigned char>(); break;
        case StreamOp::Short: plain<unsigned short>(); break;
        case StreamOp::Int: plain<int>(); break;
        case StreamOp::UInt: plain<unsigned int>(); break;
        case StreamOp::U64: plain<std::uint64_t>(); break;
        case StreamOp::Float: plain<float>(); break;
        case StreamOp::Vec3: plain<Vec3>(); break;
        case StreamOp::Box: plain<LocalBoundingBox>(); break;
        case StreamOp::IntVector: plain<std::vector<int>>(); break;
        case StreamOp::StringVector: plain<std::vector<std::string>>(); break;
        case StreamOp::Vec3Vector: plain<std::vector<Vec3>>(); break;
        case StreamOp::String: {
            // This is taken before the read, which moves the position and so lowers the number.
            unsigned int available = mStream->getAvailableBytes();
            std::string value;
            unsigned int got = read(mStream.get(), value);
            require(got == value.size() && got <= available, "a string read more than the stream held");
            break;
        }
        case StreamOp::Raw: {
            std::vector<unsigned char> buffer(argument);
            require(read(mStream.get(), buffer.data(), argument) <= argument, "a read returned more than asked for");
            break;
        }
        case StreamOp::Skip: mStream->skip(argument); break;
        case StreamOp::Seek: seek(argument); break;
        case StreamOp::Clone:
            // If no clone is returned, the program goes on with the stream it has; otherwise the
            // clone replaces it for all later operations.
            if (SmartPtr<IStream> clone{mStream->clone()})
                mStream = std::move(clone);
            break;
        case StreamOp::SafeBool: checked<bool>(); break;
        case StreamOp::SafeByte: checked<unsigned char>(); break;
        case StreamOp::SafeShort: checked<unsigned short>(); break;
        case StreamOp::SafeInt: checked<int>(); break;
        case StreamOp::SafeUInt: checked<unsigned int>(); break;
        case StreamOp::SafeU64: checked<std::uint64_t>(); break;
        case StreamOp::SafeFloat: checked<float>(); break;
        case StreamOp::SafeString: checked<std::string>(); break;
        case StreamOp::SafeVec3: checked<Vec3>(); break;
        case StreamOp::SafeShortVector: checked<std::vector<unsigned short>>(); break;
        case StreamOp::SafeStringVector: checked<std::vector<std::string>>(); break;
        // Bytes name their reader explicitly, as it is a function of its own and not a safeRead
        // overload.
        case StreamOp::SafeByteVector: checked<std::vector<unsigned char>>(&safeReadBytes); break;
        case StreamOp::SafeIntMap: checked<std::map<std::string, int>>(); break;
        case StreamOp::SafeVec3Map: checked<std::map<std::string, Vec3>>(); break;
        case StreamOp::Count: break;
        }
    }

    // Works out from position and size whether the seek must succeed and where it must end, then
    // holds the stream to both answers. A stream without the seekable interface is left alone.
    void seek(unsigned int argument) {
        auto* seekable = static_cast<INonlinearStream*>(mStream->queryInterface(IID_INonlinearStream));
        if (!seekable)
            return;
        auto origin = static_cast<SeekOrigin>(argument & 3);
        // The sign is restored before the shift, so offsets run from -32 to 31: argument 253 is -3
        // as a signed byte, which gives origin 1 and offset -1.
        int offset = static_cast<std::int8_t>(argument) >> 2;
        unsigned int before = seekable->getPosition();
        unsigned int size = seekable->getSize();
        // 64 signed bits keep a sum below zero negative, where unsigned arithmetic would wrap to a
        // huge position.
        std::int64_t base = origin == SEEK_ORIGIN_BEGIN ? 0 : origin == SEEK_ORIGIN_CURRENT ? before : size;
        // Origin 3 names no origin and must be refused, and so must a forward seek from the end.
        // With size 10 and position 4, an offset of -5 from the current position gives -1, so the
        // seek must fail and the position must stay 4.
        bool expected = origin != 3 && (origin != SEEK_ORIGIN_END || offset <= 0) && base + offset >= 0 &&
                        base + offset <= size;
        require(seekable->seek(origin, offset) == expected, "a seek was refused inside the stream or taken outside");
        require(seekable->getPosition() == (expected ? base + offset : before), "a seek moved to the wrong place");
    }

    void checkPosition() {
        auto* seekable = static_cast<INonlinearStream*>(mStream->queryInterface(IID_INonlinearStream));
        if (!seekable)
            return;
        unsigned int position = seekable->getPosition();
        unsigned int size = seekable->getSize();
        // This test comes first because the unsigned difference in the next one would wrap if the
        // position were past the size.
        require(position <= size, "the position passed the end of the stream");
        require(mStream->getAvailableBytes() == size - position, "the available bytes disagree with the position");
    }

    const std::uint8_t* mOps;
    std::size_t mCount;
    std::size_t mNext = 0;
    SmartPtr<IStream> mStream;
    SmartPtr<MemStream> mOut{new MemStream()};
    std::vector<std::function<void(IStream*)>> mChecks;
};

SmartPtr<IStream> makeStream(std::uint8_t choice, const std::uint8_t* data, std::size_t size) {
    SmartPtr<MemStream> memory(new MemStream());
    memory->write(data, static_cast<unsigned int>(size));
    // Without this rewind the reads would start behind the data just written and find nothing.
    memory->seek(SEEK_ORIGIN_BEGIN, 0);
    auto kind = static_cast<StreamKind>(choice % static_cast<unsigned int>(StreamKind::Count));
    if (kind == StreamKind::Memory)
        return addRefed(asStream(memory));
    SmartPtr<BufferedStream> buffered(new BufferedStream());
    // The quotient of the choice byte gives a buffer of 1 to 64 bytes, small enough for values to
    // straddle its edge: choice 100 leaves remainder 1, a small buffer, and 100 / 3 = 33 makes it
    // 34 bytes.
    if (kind == StreamKind::SmallBuffer)
        buffered->setBufferSize(1 + choice / static_cast<unsigned int>(StreamKind::Count) % 64);
    buffered->setStream(asStream(memory));
    return addRefed(static_cast<IStream*>(static_cast<IBufferedStream*>(buffered.get())));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // The count is cut to what is there: 10 bytes with a count of 200 give 8 operation bytes and
    // an empty stream. The size test above keeps the subtraction from wrapping.
    std::size_t count = std::min<std::size_t>(data[1], size - 2);
    const std::uint8_t* ops = data + 2;
    Program(ops, count, makeStream(data[0], ops + count, size - 2 - count)).run();
    return 0;
}
