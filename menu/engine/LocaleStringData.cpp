#include "menu/engine/LocaleStringData.h"

#include "core/MathScalar.h"
#include "menu/Memory.h"
#include "menu/Stream.h"
#include "menu/engine/Tal2System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(LocaleStringData, StringData, "quor::vyne::LocaleStringData")

bool LocaleStringData::set(System& system, const char* text) {
    return set(system, text ? Memory::stringToFloat(text) : 0.0f);
}

bool LocaleStringData::set(System&, float value) {
    // A plain conversion of NaN, a negative or a huge number would be undefined.
    mStringId = tal2::truncToUnsigned(static_cast<double>(value) + 0.5);
    mValid = false;
    return true;
}

float LocaleStringData::value(System&) { return static_cast<float>(mStringId); }

int LocaleStringData::character(System& system, int position) {
    if (!mValid) {
        mValid = true;
        auto* engine = classCast<tal2::menu::Tal2System>(&system);
        mLocaleText = engine ? engine->getLocaleString(mStringId) : std::wstring();
    }
    if (position < 0 || position >= static_cast<int>(mLocaleText.size()))
        return 0;
    return static_cast<int>(mLocaleText[static_cast<std::size_t>(position)]);
}

bool LocaleStringData::onStream(System& system, Stream& stream) {
    // The id is stored as the file's int; its bits carry the whole unsigned range.
    int stored = static_cast<int>(mStringId);
    if (!Object::onStream(system, stream) || !stream.streamInt(stored, "Int"))
        return false;
    if (static_cast<unsigned int>(stored) != mStringId) {
        mStringId = static_cast<unsigned int>(stored);
        mValid = false;
    }
    return true;
}

void registerLocaleStringDataClasses() { LocaleStringData::absoluteClass(); }

}  // namespace quor::vyne
