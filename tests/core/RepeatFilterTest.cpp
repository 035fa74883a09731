// The repeat filter: a key's first record passes, repeats within the quiet time are held back (the first of
// them told apart), a key quiet that long passes again, a clock that starts again counts as quiet, keys are
// independent, and a full table forgets the key heard least recently.
#include "core/RepeatFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::RepeatFilter;
using V = RepeatFilter::Verdict;

TEST(RepeatFilter, HoldsBackRepeatsUntilTheKeyHasBeenQuietLongEnough) {
    const struct {
        const char* key;
        double at;
        V verdict;
    } steps[] = {
        {"camera", 0.0, V::Pass}, {"camera", 0.016, V::FirstRepeat}, {"camera", 0.033, V::Repeat},
        {"other", 0.033, V::Pass}, {"camera", 9.0, V::Repeat},   // each repeat starts the quiet time again
        {"camera", 18.9, V::Repeat}, {"camera", 28.9, V::Pass},  // quiet for 10 s
        {"camera", 28.95, V::FirstRepeat},                       // a new run
        {"camera", 1.0, V::Pass},                                // the clock started again
        {"other", 1.5, V::FirstRepeat},                          // its own run
    };
    RepeatFilter filter(10.0);
    for (const auto& s : steps)
        EXPECT_EQ(filter.hear(s.key, s.at), s.verdict) << s.key << " at " << s.at;
}

TEST(RepeatFilter, AFullTableForgetsTheKeyHeardLeastRecently) {
    RepeatFilter filter(10.0, 2);
    EXPECT_EQ(filter.hear("a", 0.0), V::Pass);
    EXPECT_EQ(filter.hear("b", 0.1), V::Pass);
    EXPECT_EQ(filter.hear("a", 0.2), V::FirstRepeat);
    EXPECT_EQ(filter.hear("c", 0.3), V::Pass);  // b goes
    EXPECT_EQ(filter.hear("a", 0.4), V::Repeat);
    EXPECT_EQ(filter.hear("b", 0.5), V::Pass);  // c goes
    EXPECT_EQ(filter.hear("c", 0.6), V::Pass);
}

}  // namespace
}  // namespace tarvos::test
