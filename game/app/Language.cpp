/*
 * Asks the platform layer for the language's name on first use, turns it into a locale id and
 * keeps that id for later calls.
 */
#include "game/app/Language.h"

#include "core/Locale.h"
#include "platform/mac/PSL.h"

#include <utility>

namespace quor::gw {

using namespace quor::tal2;

int Language::getLanguageId() {
    // kNotDetermined marks an id not yet looked up, so the platform is asked once.
    if (mLanguageId == kNotDetermined) {
        char name[40];
        mLanguageId = idOfReportedName(PSL::GetCurrentLanguageID(sizeof name, name));
    }
    return mLanguageId;
}

int Language::idOfReportedName(const std::string& name) {
    static constexpr std::pair<const char*, LocaleId> kReported[] = {{"German", LocaleGerman}, {"French", LocaleFrench},
        {"Italian", LocaleItalian}, {"Spanish", LocaleSpanish}, {"Japanese", LocaleJapanese}, {"Korean", LocaleKorean},
        {"Chinese", LocaleChinese}};
    for (const auto& [reported, id] : kReported) {
        // Compares contents, case included: "German" matches, while "german" falls through to
        // English.
        if (name == reported)
            return id;
    }
    return LocaleEnglish;
}

std::string Language::getLanguageStr() { return Locale::getLanguage(static_cast<LocaleId>(getLanguageId())); }

}  // namespace quor::gw
