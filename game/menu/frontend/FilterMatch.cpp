// The filter page's tests of one listed server on this machine, which use nothing of the page but its texts.
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/FilterExpression.h"

namespace quor::gw::menu {

namespace filterMatch {

// Letters below 0x80 compare without regard to case; the bytes above as they are.
unsigned char folded(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// The whole text against the pattern, and with openEnd as if a '*' followed the pattern. Only the last star seen
// is ever retried: a later star matches whatever an earlier one could have left for it, so the answer is that of
// trying every split, without the exponential number of tries.
template <class It>
bool matches(It text, It textEnd, It pattern, It patternEnd, bool openEnd) {
    bool starSeen = openEnd && pattern == patternEnd;
    It afterStar = patternEnd;
    It retryText = text;
    while (text != textEnd) {
        if (pattern != patternEnd && *pattern == '*') {
            starSeen = true;
            afterStar = ++pattern;
            retryText = text;
        } else if (pattern != patternEnd && (*pattern == '?' || folded(*pattern) == folded(*text))) {
            ++pattern;
            ++text;
            if (openEnd && pattern == patternEnd)
                return true;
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

}  // namespace filterMatch

bool FilterTexts::passes(const std::string& serverName, const std::string& players, const std::string& gameType,
    const std::string& ping, const std::string& mapName) const {
    if (!texts[Ping].empty() && !Filter::applyNumericFilter(pingCode, pingValue, ping))
        return false;
    if (!texts[ServerName].empty() && !Filter::applyTextFilter(texts[ServerName], serverName))
        return false;
    if (!texts[Players].empty() && !Filter::applyNumericFilter(playersCode, playersValue, players))
        return false;
    if (!texts[GameType].empty() && !Filter::applyTextFilter(texts[GameType], gameType))
        return false;
    return texts[Map].empty() || Filter::applyTextFilter(texts[Map], mapName);
}

bool Filter::applyNumericFilter(int code, int value, const std::string& text) {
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

bool Filter::applyTextFilter(const std::string& filterText, const std::string& candidate) {
    // The pattern is the filter text with a '*' after it: a prefix of the candidate is to match the text.
    const auto test = [&filterText](const std::string& text) {
        return filterMatch::matches(text.begin(), text.end(), filterText.begin(), filterText.end(), true);
    };
    if (candidate.find("%32") == std::string::npos)
        return test(candidate);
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
    return test(spaced);
}

bool Filter::patternMatch(const std::string& text, const std::string& pattern) {
    return patternMatchHelper(text.end(), pattern.end(), text.begin(), pattern.begin());
}

bool Filter::patternMatchHelper(std::string::const_iterator textEnd, std::string::const_iterator patternEnd,
    std::string::const_iterator text, std::string::const_iterator pattern) {
    return filterMatch::matches(text, textEnd, pattern, patternEnd, false);
}

}  // namespace quor::gw::menu
