/*
 * Turns curves into text and back. Writing walks the sample indexes and puts out the keyed ones,
 * leaving the number format to the function passed in; reading collects the keys of the text and
 * hands them to the curve in one go. One template reads both kinds of curve, with the readValue()
 * overloads telling a single float from four parts.
 */
#include "world/template/OverTimeDistributionText.h"

#include "core/ScriptArg.h"

#include <istream>
#include <ostream>
#include <vector>

namespace quor::tal2 {

namespace {

// The index bound for reading and writing: with 101 samples the last index is 100.
constexpr int kLastIndex = OverTimeDistribution::SAMPLE_COUNT - 1;

// One keyed channel is enough, so an index can be written though the other channels have no key
// there.
bool anyKey(const OverTimeVec4Distribution& curve, int index) {
    for (const OverTimeDistribution& channel : curve.mChannels)
        if (channel.isKey(index))
            return true;
    return false;
}

bool readIndex(std::istream& in, int& index) {
    char separator;
    return (in >> index) && index >= 0 && index <= kLastIndex && (in >> separator);
}

bool readValue(std::istream& in, float& value) { return static_cast<bool>(in >> value); }

bool readValue(std::istream& in, Vec4& value) {
    char separator;
    return static_cast<bool>(in >> value.x >> separator >> value.y >> separator >> value.z >> separator >> value.w);
}

// Keys "index/value" joined by "|", and nothing but blanks after the last.
template <class Curve, class Value>
bool readKeys(const std::string& text, Curve& curve) {
    curve = Curve();
    console::InputText input(text);
    std::istream& in = input.stream();
    // The keys first, then one rebuild of the samples. The key buffers are kept between calls: effect scripts
    // read thousands of curves while a level loads, each a few keys long.
    thread_local std::vector<int> indexes;
    thread_local std::vector<Value> values;
    indexes.clear();
    values.clear();
    // Both ways out pass through here, so the curve gets the keys collected so far even when the
    // text is refused.
    const auto keys = [&](bool read) {
        curve.setValues(indexes.data(), values.data(), static_cast<int>(indexes.size()));
        return read;
    };
    for (;;) {
        int index = 0;
        Value value{};
        // Empty text and a trailing "|" both fail here, as an entry has to follow.
        if (!readIndex(in, index) || !readValue(in, value))
            return keys(false);
        indexes.push_back(index);
        values.push_back(value);
        // The joint has to follow the value directly. In "0/1 |100/0" the blank ends the loop, and
        // the "|" left over then fails the end test below.
        if (in.peek() != '|')
            break;
        in.get();
    }
    in >> std::ws;
    return keys(in.eof());
}

}  // namespace

// Tests whole words of key marks instead of asking for each index.
bool hasKeys(const OverTimeDistribution& curve) {
    for (uint32_t word : curve.mKeys)
        if (word != 0)
            return true;
    return false;
}

bool hasKeys(const OverTimeVec4Distribution& curve) {
    for (const OverTimeDistribution& channel : curve.mChannels)
        if (hasKeys(channel))
            return true;
    return false;
}

std::ostream& writeCurve(std::ostream& out, const OverTimeDistribution& curve, WriteValue writeValue) {
    const char* joint = "";
    for (int i = 0; i <= kLastIndex; ++i) {
        if (!curve.isKey(i))
            continue;
        // The joint is empty before the first key and "|" from then on, so none leads or trails
        // the text.
        out << joint << i << '/';
        writeValue(out, curve.mSamples[i]);
        joint = "|";
    }
    return out;
}

std::ostream& writeCurve(std::ostream& out, const OverTimeVec4Distribution& curve, WriteValue writeValue) {
    const char* joint = "";
    for (int i = 0; i <= kLastIndex; ++i) {
        if (!anyKey(curve, i))
            continue;
        out << joint << i;
        // All four samples are written, keyed or not: a key in one channel at 50 also records what
        // the other three hold there.
        for (const OverTimeDistribution& channel : curve.mChannels) {
            out << '/';
            writeValue(out, channel.mSamples[i]);
        }
        joint = "|";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const OverTimeDistribution& curve) {
    return writeCurve(out, curve, writeFloat);
}

std::ostream& operator<<(std::ostream& out, const OverTimeVec4Distribution& curve) {
    return writeCurve(out, curve, writeFloat);
}

bool readCurveArgument(const std::string& text, OverTimeDistribution& curve) {
    return readKeys<OverTimeDistribution, float>(text, curve);
}

bool readCurveArgument(const std::string& text, OverTimeVec4Distribution& curve) {
    return readKeys<OverTimeVec4Distribution, Vec4>(text, curve);
}

}  // namespace quor::tal2
