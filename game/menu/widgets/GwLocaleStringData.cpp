/*
 * Serves a localized text one character at a time: character() has resolve() rebuild the text
 * while the locale is not valid, and then indexes it. The first resolution of each such phase is
 * reported to the locale, whose count shows when texts stop arriving. Setting a key invalidates
 * the locale, so other strings that share it resolve again too.
 */
#include "game/menu/widgets/GwLocaleStringData.h"

#include "game/menu/widgets/GwLocaleData.h"
#include "menu/Memory.h"
#include "menu/Stream.h"

#include <cmath>
#include <string_view>

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwLocaleStringData, Data, "quor::vyne::GwLocaleStringData")

bool GwLocaleStringData::onStream(System& system, Stream& stream) {
    return Data::onStream(system, stream) && stream.streamTyped(system, locale, "Locale") &&
           stream.streamData(system, valid, "Valid", nullptr) &&
           stream.streamData(system, stringId, "String Id", nullptr);
}

bool GwLocaleStringData::set(System& system, const char* text) {
    if (!stringId || !valid || !locale)
        return false;
    locale->invalidate(system);
    stringId->set(system, text);
    return true;
}

bool GwLocaleStringData::set(System& system, float number) {
    if (!valid || !locale)
        return false;
    locale->invalidate(system);
    char text[64];
    Memory::floatToString(number, 7, text);
    return set(system, text);
}

float GwLocaleStringData::value(System& system) { return stringId ? stringId->value(system) : 0.0f; }

void GwLocaleStringData::resolve(System& system) {
    if (mKey.empty())
        mKey.resize(kWideSize);  // once: later reads overwrite it up to their terminator
    const int length = stringId->stringCopy(system, mKey.data(), kWideSize);
    // The length is capped at 16,383, which keeps the buffer's last place out of the view.
    const std::wstring_view wide(mKey.data(), std::size_t(length < kWideSize ? length : kWideSize - 1));
    // The key is the text's first 4,095 characters, each its low 8 bits, up to the first 0 byte.
    char key[kNarrowSize];
    int n = 0;
    while (n < kNarrowSize - 1 && n < int(wide.size()) && (wide[std::size_t(n)] & 0xff) != 0) {
        key[n] = char(wide[std::size_t(n)] & 0xff);
        ++n;
    }
    key[n] = 0;
    // With no key or no locale the source text is shown as it is, and nothing is counted as
    // resolved.
    if (n == 0 || !locale) {
        mText.assign(wide);
        return;
    }
    locale->getString(key, mText);
    if (!mResolved) {
        mResolved = true;
        locale->countResolved();
    }
}

int GwLocaleStringData::character(System& system, int i) {
    if (!stringId || !valid)
        return 0;
    // Set by the line feed below, this makes the next read answer 13 whatever its position. The
    // stored characters a, backslash, n, b thus read as 97, 10, 13, 98. A read of position 0
    // starts the text over and drops the pending return.
    if (mPendingReturn) {
        mPendingReturn = false;
        if (i != 0)
            return 13;
    }
    const float v = valid->value(system);
    // The value is truncated first, so 0.5 still counts as not valid, and so does NaN.
    if (!std::isfinite(v) || std::trunc(v) == 0.0f) {
        resolve(system);
    } else {
        // Cleared while the locale is valid, so the next invalid phase counts this string again.
        mResolved = false;
        if (mText.empty() && locale)
            locale->invalidate(system);
    }
    if (mText.empty() || i < 0 || i >= int(mText.size()))
        return 0;
    const std::size_t at = std::size_t(i);
    if ((mText[at] & 0xff) == '\\' && at + 1 < mText.size() && (mText[at + 1] & 0xff) == 'n') {
        mPendingReturn = true;
        return 10;
    }
    return int(mText[at]);
}

}  // namespace quor::vyne
