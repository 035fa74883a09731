#pragma once
// The text form of random distributions, through which templates write them back and console commands
// read and print them: one blank-free token so that it passes the console as one argument,
//
//   kind "/" first value "/" second value "/" sign flag      CRD_UNIFORM/0.5/2/0
//
// with the kinds CRD_NONE, CRD_UNIFORM, CRD_EXPONENTIAL and CRD_NORMAL (letter case counts; any other
// word reads as CRD_NONE). Values are written in the shortest form that reads back exactly (as console
// results, with six digits). Reading
// takes the kind up to the first "/" (at most 63 characters), then the values with one separator
// character of any kind between them; each field is stored only when it reads, so a text that stops
// early leaves the later fields as they were.
//
// As a console argument a distribution is read into a new one (CRD_NONE/1/0/0) at every call: a text
// that stops after a whole field ("CRD_EXPONENTIAL", "CRD_NONE/5") keeps those defaults for the rest.
// Refused: a present field that does not read ("CRD_UNIFORM/x/2/0", a flag other than 0 or 1), text
// after the flag and a kind longer than 63 characters.
#include "core/ConsoleValue.h"
#include "core/Random.h"

#include <iosfwd>
#include <string>

namespace quor::tal2 {

// "CRD_NONE" for a kind outside 1 to 3.
std::ostream& operator<<(std::ostream& out, ContRandDist kind);
// One word; CRD_NONE when it names no kind (or there is none).
std::istream& operator>>(std::istream& in, ContRandDist& kind);
std::ostream& operator<<(std::ostream& out, const RandomDistribution& distribution);
// The same fields with the values written by writeValue (a console result writes them as float results).
std::ostream& writeDistribution(std::ostream& out, const RandomDistribution& distribution,
    void (*writeValue)(std::ostream&, float));
// The stream fails when a field does not read, the text ends before the flag, or the kind is too long.
std::istream& operator>>(std::istream& in, RandomDistribution& distribution);

// Whether all four fields are equal (the generator state is no setting).
bool sameDistribution(const RandomDistribution& a, const RandomDistribution& b);

// The console argument rules above: the distribution the whole text gives, or false.
bool readDistributionArgument(const std::string& text, RandomDistribution& distribution);

}  // namespace quor::tal2

namespace quor::tal2::console {

template <> struct TypeName<RandomDistribution> { static constexpr const char* value = "RandomDistribution"; };

template <>
struct Text<RandomDistribution> {
    static bool read(const std::string& text, RandomDistribution& value) { return readDistributionArgument(text, value); }
    static void write(std::ostream& out, const RandomDistribution& value) {
        writeDistribution(out, value, writeResult);
    }
};

}  // namespace quor::tal2::console
