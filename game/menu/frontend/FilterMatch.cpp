// The filter page's tests of one listed server on this machine.
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/FilterExpression.h"

namespace quor::gw::menu {

namespace filterMatch {

// Letters below 0x80 compare without regard to case; the bytes above as they are.
unsigned char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

}  // namespace filterMatch

bool Filter::applyNumericFilter(int code, int value, std::string text) {
    if (code == kFilterNone)
        return true;
    const int n = leadingInteger(text);
    switch (code) {
    case kFilterLess: return n < value;
    case kFilterGreater: return n > value;
    case kFilterAtLeast: return n >= value;
    case kFilterAtMost: return n <= value;
    case kFilterEqual: return n == value;
    default: return false;
    }
}

bool Filter::applyTextFilter(std::string filterText, std::string candidate) {
    // A blank cannot start a new "%32", so one pass leaves none.
    std::string spaced;
    spaced.reserve(candidate.size());
    for (std::size_t i = 0; i < candidate.size(); ++i) {
        if (candidate.compare(i, 3, "%32") == 0) {
            spaced += ' ';
            i += 2;
        } else {
            spaced += candidate[i];
        }
    }
    return patternMatch(std::move(spaced), filterText + '*');
}

bool Filter::patternMatch(std::string text, std::string pattern) {
    const std::string& t = text;
    const std::string& p = pattern;
    return patternMatchHelper(t.end(), p.end(), t.begin(), p.begin());
}

// Only the last star seen is ever retried: a later star matches whatever an earlier one could have left for it,
// so the answer is that of trying every split, without the exponential number of tries.
bool Filter::patternMatchHelper(std::string::const_iterator textEnd, std::string::const_iterator patternEnd,
    std::string::const_iterator text, std::string::const_iterator pattern) {
    bool starSeen = false;
    std::string::const_iterator afterStar = patternEnd;
    std::string::const_iterator retryText = textEnd;
    while (text != textEnd) {
        if (pattern != patternEnd && *pattern == '*') {
            starSeen = true;
            afterStar = ++pattern;
            retryText = text;
        } else if (pattern != patternEnd &&
                   (*pattern == '?' || filterMatch::folded(*pattern) == filterMatch::folded(*text))) {
            ++pattern;
            ++text;
        } else if (starSeen) {
            pattern = afterStar;
            text = ++retryText;
        } else {
            return false;
        }
    }
    while (pattern != patternEnd && *pattern == '*')
        ++pattern;
    return pattern == patternEnd;
}

}  // namespace quor::gw::menu
