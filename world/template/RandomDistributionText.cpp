#include "world/template/RandomDistributionText.h"

#include "core/ScriptArg.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace quor::tal2 {

namespace {

constexpr const char* kKindNames[] = {"CRD_NONE", "CRD_UNIFORM", "CRD_EXPONENTIAL", "CRD_NORMAL"};
constexpr std::size_t kMaxKindLength = 63;

// How far reading a distribution got.
enum class DistributionRead {
    Whole,    // all four fields
    Stopped,  // the text ended before a field
    Refused,  // a field did not read, or the kind was too long
};

// The kind: the characters up to the first "/" (taken out of the stream), at most 63 of them.
bool readKindText(std::istream& in, std::string& kindText) {
    for (;;) {
        const int c = in.peek();
        if (c == std::char_traits<char>::eof())
            return true;
        if (c == '/') {
            in.get();
            return true;
        }
        if (kindText.size() == kMaxKindLength) {
            in.setstate(std::ios::failbit);
            return false;
        }
        kindText += static_cast<char>(in.get());
    }
}

// Whether nothing but blanks is left; the stream then fails, as reading a field there would.
bool textEnded(std::istream& in) {
    in >> std::ws;
    if (!in.eof())
        return false;
    in.setstate(std::ios::failbit);
    return true;
}

template <class T>
DistributionRead readField(std::istream& in, T& field) {
    if (textEnded(in))
        return DistributionRead::Stopped;
    T value{};
    if (!(in >> value))
        return DistributionRead::Refused;
    field = value;
    return DistributionRead::Whole;
}

// The kind whose name is the first word of the text (as a stream reads a word), CRD_NONE for any other.
ContRandDist kindNamed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t from = std::min(text.find_first_not_of(blanks), text.size());
    const std::string_view word = text.substr(from, text.find_first_of(blanks, from) - from);
    for (int i = CRD_NONE; i <= CRD_NORMAL; ++i)
        if (word == kKindNames[i])
            return static_cast<ContRandDist>(i);
    return CRD_NONE;
}

DistributionRead readSeparator(std::istream& in) {
    char separator;
    return readField(in, separator);
}

DistributionRead readDistribution(std::istream& in, RandomDistribution& distribution) {
    std::string kindText;
    const bool kindRead = readKindText(in, kindText);
    // Named straight from the text: a second stream inside the argument's costs more than the whole line.
    distribution.mType = kindNamed(kindText);
    if (!kindRead)
        return DistributionRead::Refused;
    DistributionRead read = readField(in, distribution.mParam1);
    if (read == DistributionRead::Whole)
        read = readSeparator(in);
    if (read == DistributionRead::Whole)
        read = readField(in, distribution.mParam2);
    if (read == DistributionRead::Whole)
        read = readSeparator(in);
    if (read == DistributionRead::Whole)
        read = readField(in, distribution.mRandomSign);
    return read;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, ContRandDist kind) {
    return out << kKindNames[kind >= CRD_UNIFORM && kind <= CRD_NORMAL ? kind : CRD_NONE];
}

std::istream& operator>>(std::istream& in, ContRandDist& kind) {
    std::string word;
    in >> word;
    kind = kindNamed(word);
    return in;
}

// The four fields, the values each written by writeValue.
std::ostream& writeDistribution(std::ostream& out, const RandomDistribution& distribution,
    void (*writeValue)(std::ostream&, float)) {
    out << distribution.mType << '/';
    writeValue(out, distribution.mParam1);
    out << '/';
    writeValue(out, distribution.mParam2);
    return out << '/' << (distribution.mRandomSign ? 1 : 0);
}

std::ostream& operator<<(std::ostream& out, const RandomDistribution& distribution) {
    return writeDistribution(out, distribution, writeFloat);
}

std::istream& operator>>(std::istream& in, RandomDistribution& distribution) {
    readDistribution(in, distribution);
    return in;
}

bool sameDistribution(const RandomDistribution& a, const RandomDistribution& b) {
    return a.mType == b.mType && a.mParam1 == b.mParam1 && a.mParam2 == b.mParam2 && a.mRandomSign == b.mRandomSign;
}

bool readDistributionArgument(const std::string& text, RandomDistribution& distribution) {
    distribution = RandomDistribution();
    console::InputText input(text);
    std::istream& in = input.stream();
    if (textEnded(in))
        return false;
    switch (readDistribution(in, distribution)) {
    case DistributionRead::Whole:
        return textEnded(in);
    case DistributionRead::Stopped:
        return true;
    case DistributionRead::Refused:
        return false;
    }
    return false;
}

}  // namespace quor::tal2
