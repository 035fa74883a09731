/*
 * Builds an input for the typed-read target by writing an operation program and, in step with it,
 * the data those operations will consume. One generator, started from the caller's seed, supplies
 * both arguments and values, so the order of the draws is part of the result and equal parameters
 * give equal seeds. For each operation the program byte comes first, then its argument if it takes
 * one, while the value goes to a separate stream; the two are joined behind a two-byte head at the
 * end.
 */
#include "fuzz/StreamOps.h"

#include "core/SmartPtr.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "io/file/VectorStream.h"

#include <map>
#include <random>

namespace tarvos::fuzz {

using namespace quor::tal2;
using namespace quor::tal2::io;

namespace {

std::string word(std::minstd_rand& random) {
    static const char* const words[] = {"", "a", "objects/crate.con", "name with blanks", "\"quoted\"", "v_x"};
    return words[random() % std::size(words)];
}

// x runs from -12 to 12.875 in eighths, which a float holds exactly, while 0.1f is rounded. z is 0
// to -4, and its zero is a negative zero.
Vec3 vec3(std::minstd_rand& random) {
    return Vec3(static_cast<float>(random() % 200) / 8.0f - 12.0f, 0.1f, -static_cast<float>(random() % 5));
}

// The value one operation reads, written by the stream writers.
void writeFor(IStream* stream, StreamOp op, unsigned int argument, std::minstd_rand& random) {
    // Plain and checked reads of a type share a case because both consume the same bytes; a
    // mismatch here would shift the data of every later operation.
    switch (op) {
    case StreamOp::Bool: case StreamOp::SafeBool: write(stream, random() % 2 == 0); break;
    case StreamOp::Byte: case StreamOp::SafeByte: write(stream, static_cast<unsigned char>(random())); break;
    case StreamOp::Short: case StreamOp::SafeShort: write(stream, static_cast<unsigned short>(random())); break;
    case StreamOp::Int: case StreamOp::SafeInt: write(stream, -static_cast<int>(random() % 1000)); break;
    case StreamOp::UInt: case StreamOp::SafeUInt: write(stream, static_cast<unsigned int>(random())); break;
    // The generator stays below 2^31, so the value is widened first and then shifted to reach the
    // upper 32 bits.
    case StreamOp::U64: case StreamOp::SafeU64: write(stream, std::uint64_t(random()) << 20); break;
    case StreamOp::Float: case StreamOp::SafeFloat: write(stream, static_cast<float>(random()) / 7.0f); break;
    case StreamOp::String: case StreamOp::SafeString: write(stream, word(random)); break;
    case StreamOp::Vec3: case StreamOp::SafeVec3: write(stream, vec3(random)); break;
    case StreamOp::Box: write(stream, vec3(random)); write(stream, vec3(random)); break;
    case StreamOp::IntVector: write(stream, std::vector<int>{1, -2, 3}); break;
    case StreamOp::StringVector: case StreamOp::SafeStringVector:
        // A braced list is evaluated from left to right, which keeps the order of the two draws
        // fixed.
        write(stream, std::vector<std::string>{word(random), word(random)});
        break;
    case StreamOp::Vec3Vector: write(stream, std::vector<Vec3>{vec3(random)}); break;
    case StreamOp::SafeShortVector: write(stream, std::vector<unsigned short>{7, 65535}); break;
    case StreamOp::SafeByteVector: writeBytes(stream, std::vector<unsigned char>{0, 1, 255}); break;
    case StreamOp::SafeIntMap:
        write(stream, 2u);
        write(stream, std::string("a"));
        write(stream, 1);
        // The drawn key may be "a" again, which gives a map with a duplicate key.
        write(stream, word(random));
        write(stream, 2);
        break;
    case StreamOp::SafeVec3Map:
        write(stream, 1u);
        write(stream, word(random));
        write(stream, vec3(random));
        break;
    case StreamOp::Raw: case StreamOp::Skip:
        for (unsigned int i = 0; i < argument; ++i)
            write(stream, static_cast<unsigned char>(i));
        break;
    case StreamOp::Seek: case StreamOp::Clone: case StreamOp::Count: break;
    }
}

}  // namespace

std::string streamSeed(StreamKind kind, const std::vector<StreamOp>& ops, unsigned int seed) {
    std::minstd_rand random(seed);
    SmartPtr<MemStream> data(new MemStream());
    std::string program;
    for (StreamOp op : ops) {
        program += static_cast<char>(op);
        // A seek by 0 from the current position keeps the values in step with the operations.
        unsigned int argument = op == StreamOp::Seek ? 1 : random() % 12;
        if (takesArgument(op))
            program += static_cast<char>(argument);
        writeFor(static_cast<IMemStream*>(data.get()), op, argument, random);
    }
    std::string input;
    input += static_cast<char>(kind);
    // The count includes argument bytes, so Bool and Raw together give 3. It is a single byte, so
    // a program must stay within 255 bytes.
    input += static_cast<char>(program.size());
    return input + program + std::string(reinterpret_cast<const char*>(data->getPtr()), data->getSize());
}

}  // namespace tarvos::fuzz
