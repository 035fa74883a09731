/*
 * Turns two-byte steps into typed writes and reads on a bit stream. Widths, ranges, references and
 * scales are computed from the parameter byte by small pure functions, so a writer and a reader
 * given the same step agree without passing anything else. Programs and values come from seeded
 * generators, and bitStreamSeed joins the pieces into one input. The order of the random draws is
 * part of the result: moving one changes what a seed produces.
 */
#include "tests/support/BitStreamOps.h"

#include <algorithm>
#include <cmath>

namespace tarvos::test {

using quor::tal2::Quat;
using quor::tal2::Vec3;
using quor::tal2::io::BitStream;

// Parameter 255 gives 1 + 31 = 32 bits, or 1 + 15 = 16 for a quaternion.
int bitWidth(const BitStep& step) {
    return step.op == BitOp::Quaternion ? 1 + step.parameter % 16 : 1 + step.parameter % 32;
}

// At most 255 * 1000003 = 255000765, so adding the largest span still fits in 32 bits.
unsigned int rangeMin(const BitStep& step) { return step.parameter * 1000003u; }

unsigned int rangeMax(const BitStep& step) {
    // Spans on both sides of a bit boundary: 7 means 8 values in 3 bits, 8 means 9 values and
    // needs 4. Span 0 leaves a single value. Parameter 9 picks span 1, so its range is 9000027 to
    // 9000028.
    static const unsigned int kSpans[] = {0, 1, 2, 3, 7, 8, 255, 100000};
    return rangeMin(step) + kSpans[step.parameter % 8];
}

float floatRange(const BitStep& step) { return 0.5f * float(1 + step.parameter % 7); }

// Parameter 10 gives (10, -10, 20).
Vec3 reference(const BitStep& step) {
    const float p = float(step.parameter);
    return Vec3(p, -p, 2.0f * p);
}

float scale(const BitStep& step) { return 0.01f * float(1 + step.parameter % 5); }

BitValue randomValue(const BitStep& step, std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    BitValue value;
    // Drawn for every operation, whether or not it uses them; the switch then replaces or adds the
    // member that needs a limit.
    value.u = random();
    value.i = int(random());
    value.b = random() % 2 == 0;
    switch (step.op) {
    case BitOp::Ranged:
        // The + 1 makes the maximum reachable and keeps the divisor at 1 when the span is 0.
        value.u = rangeMin(step) + random() % (rangeMax(step) - rangeMin(step) + 1u);
        break;
    case BitOp::UnsignedFloat:
        value.f = std::fabs(unit(random));
        break;
    case BitOp::SignedFloat:
        value.f = unit(random);
        break;
    case BitOp::RangedFloat:
        value.f = unit(random) * floatRange(step);
        break;
    case BitOp::Quaternion: {
        const float x = unit(random), y = unit(random), z = unit(random), w = unit(random);
        // The small addend avoids a division by zero when the four draws are all 0; the quaternion
        // comes out a hair shorter than unit length.
        const float length = std::sqrt(x * x + y * y + z * z + w * w) + 1e-6f;
        value.q = Quat(x / length, y / length, z / length, w / length);
        break;
    }
    // Serves the vector operations. The plain integers, Bool and Skip land here too and get a
    // vector they do not use.
    default: {
        // Near the reference sometimes, in every class of the compressed vectors.
        static const float kSpread[] = {1.0f, 30.0f, 900.0f, 20000.0f, 1e7f};
        // With parameter 10 and spread 30, x falls between -20 and 40.
        const float spread = kSpread[random() % 5];
        value.v = reference(step) + Vec3(unit(random), unit(random), unit(random)) * spread;
    }
    }
    return value;
}

// Answers what the stream's writer answers, and false for Count, which is no operation.
bool writeStep(BitStream& stream, const BitStep& step, const BitValue& value) {
    const int n = bitWidth(step);
    switch (step.op) {
    case BitOp::Unsigned:
        return stream.writeUnsigned(value.u, n);
    case BitOp::Ranged:
        return stream.writeUnsigned(value.u, rangeMin(step), rangeMax(step));
    case BitOp::Signed:
        return stream.writeSigned(value.i, n);
    case BitOp::Bool:
        return stream.writeBool(value.b);
    case BitOp::UnsignedFloat:
        return stream.writeUnsignedFloat(value.f, n);
    case BitOp::SignedFloat:
        return stream.writeSignedFloat(value.f, n);
    case BitOp::RangedFloat:
        return stream.writeSignedFloat(value.f, n, floatRange(step));
    case BitOp::FullVector:
        return stream.writeFullVector(value.v);
    case BitOp::Compressed:
        return stream.writeCompressedVector(value.v, reference(step), scale(step));
    case BitOp::HighCompressed:
        return stream.writeHighCompressedVector(value.v, reference(step), scale(step));
    case BitOp::StreamCompressed:
        // The vector is state of the stream, so it is set before the write; readStep sets the same
        // one before its read.
        stream.setCompressionVector(reference(step));
        return stream.writeCompressedVector(value.v, scale(step));
    case BitOp::Quaternion:
        return stream.writeUnitQuaternion(value.q, n);
    case BitOp::Skip:
        // Zero bits count as done without asking the stream.
        return step.parameter == 0 || stream.skipBits(step.parameter);
    case BitOp::Count:
        break;
    }
    return false;
}

// Mirrors writeStep case by case, and a change to one needs the same change in the other or later
// steps read from the wrong bit. Members the operation does not use keep their defaults, and a
// failed read is not reported here.
BitValue readStep(BitStream& stream, const BitStep& step) {
    const int n = bitWidth(step);
    BitValue value;
    switch (step.op) {
    case BitOp::Unsigned:
        value.u = stream.readUnsigned(n);
        break;
    case BitOp::Ranged:
        value.u = stream.readUnsigned(rangeMin(step), rangeMax(step));
        break;
    case BitOp::Signed:
        value.i = stream.readSigned(n);
        break;
    case BitOp::Bool:
        value.b = stream.readBool();
        break;
    case BitOp::UnsignedFloat:
        value.f = stream.readUnsignedFloat(n);
        break;
    case BitOp::SignedFloat:
        value.f = stream.readSignedFloat(n);
        break;
    case BitOp::RangedFloat:
        value.f = stream.readSignedFloat(n, floatRange(step));
        break;
    case BitOp::FullVector:
        value.v = stream.readFullVector();
        break;
    case BitOp::Compressed:
        value.v = stream.readCompressedVector(reference(step), scale(step));
        break;
    case BitOp::HighCompressed:
        value.v = stream.readHighCompressedVector(reference(step), scale(step));
        break;
    case BitOp::StreamCompressed:
        stream.setCompressionVector(reference(step));
        value.v = stream.readCompressedVector(scale(step));
        break;
    case BitOp::Quaternion:
        value.q = stream.readUnitQuaternion(n);
        break;
    case BitOp::Skip:
        if (step.parameter > 0)
            stream.skipBits(step.parameter);
        break;
    case BitOp::Count:
        break;
    }
    return value;
}

// A length of at least Count (13) contains every operation; a shorter one is the start of a
// shuffled round.
std::vector<BitStep> randomProgram(std::uint32_t seed, std::size_t length) {
    std::mt19937 random(seed);
    std::vector<BitStep> program;
    for (std::size_t i = 0; i < length; ++i) {
        // Every operation once in each round of Count steps, in a shuffled order.
        if (i % std::size_t(BitOp::Count) == 0) {
            std::vector<BitStep> round;
            for (int op = 0; op < int(BitOp::Count); ++op)
                round.push_back({BitOp(op), std::uint8_t(random())});
            std::shuffle(round.begin(), round.end(), random);
            program.insert(program.end(), round.begin(), round.end());
        }
    }
    // Rounds are added whole: length 20 adds two of 13 steps, and the 26 are cut to 20.
    program.resize(length);
    return program;
}

// The values start at byte 1 + 2 * steps, so at 5 for a program of two steps.
std::string bitStreamSeed(const std::vector<BitStep>& program, std::uint32_t seed) {
    std::mt19937 random(seed);
    BitStream stream(1024);
    // Values are drawn and written in program order from one generator, so a step's value depends
    // on the steps before it.
    for (const BitStep& step : program)
        writeStep(stream, step, randomValue(step, random));
    // The count is one byte, so it holds the true length up to 255 steps.
    std::string input(1, char(program.size()));
    for (const BitStep& step : program) {
        input += char(step.op);
        input += char(step.parameter);
    }
    input.append(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize());
    return input;
}

}  // namespace tarvos::test
