/*
 * Judges each message by the time since its key was last heard, and makes room by forgetting the
 * stalest key before a new one enters.
 */
#include "core/RepeatFilter.h"

#include <algorithm>

namespace quor::tal2 {

RepeatFilter::Verdict RepeatFilter::hear(const std::string& key, double now) {
    auto found = mHeard.find(key);
    if (found == mHeard.end()) {
        if (mHeard.size() >= mCapacity)
            forgetOldest();
        mHeard.emplace(key, Heard{now, false});
        return Verdict::Pass;
    }
    Heard& heard = found->second;
    const double since = now - heard.last;
    // Held-back repeats restart the quiet time too: with 5 seconds, hearings at 0, 4 and 8 give
    // Pass, FirstRepeat, Repeat.
    heard.last = now;
    if (since < 0.0 || since >= mQuietSeconds) {
        heard.repeating = false;
        return Verdict::Pass;
    }
    if (heard.repeating)
        return Verdict::Repeat;
    heard.repeating = true;
    return Verdict::FirstRepeat;
}

void RepeatFilter::forgetOldest() {
    const auto oldest = std::min_element(mHeard.begin(), mHeard.end(),
        [](const auto& a, const auto& b) { return a.second.last < b.second.last; });
    // A capacity of 0 gets here with an empty table, where erasing end() would be undefined.
    if (oldest != mHeard.end())
        mHeard.erase(oldest);
}

}  // namespace quor::tal2
