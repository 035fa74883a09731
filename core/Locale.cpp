/*
 * Keeps an ordered list of loaded lexicons and, beside it, the paths to read again when the
 * language changes. loadLexicon fills both, setLocale empties the first and rebuilds it from the
 * second, and the lookups walk the first from the front.
 */
#include "core/Locale.h"

#include "core/SmartItf.h"
#include "core/Debug.h"
#include "tools/api/ILexicon.h"

namespace quor::tal2 {

Locale locale;

Locale::~Locale() { removeAllLexicon(); }

std::string Locale::getLanguage(LocaleId id) {
    static const char* const names[] = {"English", "German", "French", "Italian", "Spanish", "Swedish", "Japanese",
        "Korean", "Chinese"};
    return id >= 0 && id < LocaleNotSet ? names[id] : "";
}

void Locale::setLocale(LocaleId id) {
    bool first = mLanguage == LocaleNotSet;
    mLanguage = id;
    // No reload on the first call: lexicons need a language to load, so none can be present yet.
    if (first)
        return;
    removeAllLexicon();
    loadAllLexicon();
}

void Locale::loadLexicon(const io::GamePath& path, bool remember, bool inFront) {
    std::string language = getLanguage(mLanguage);
    if (language.empty()) {
        // Without a language no column can be chosen (the key column's heading may well be empty).
        Debug(DebugType::Error) << "No language set to load the lexicon " << path.str();
        return;
    }
    // By class id: the reader belongs to the tool module, which every program that loads lexicons
    // registers.
    SmartItf<tool::ILexicon, tool::IID_ILexicon> lexicon;
    lexicon.create(tool::CID_ExcelLexicon);
    if (!lexicon) {
        Debug(DebugType::Error) << "Unable to allocate memory";
        return;
    }
    // A failed load returns before either list changes, so its path is not remembered.
    if (!lexicon->load(path, language))
        return;
    if (inFront)
        mLexicons.push_front(std::move(lexicon));
    else
        mLexicons.push_back(std::move(lexicon));
    if (remember) {
        // The paths take the same end as the lexicons, so both lists agree on which file overrides
        // which.
        if (inFront)
            mRemembered.push_front(path);
        else
            mRemembered.push_back(path);
    }
}

// The remembered paths stay, since setLocale reloads from them right after this.
void Locale::removeAllLexicon() {
    mLexicons.clear();
}

void Locale::loadAllLexicon() {
    const std::list<io::GamePath> files = mRemembered;
    // Appending front to back restores the order of precedence, and passing false for remember
    // keeps the paths from being listed twice.
    for (const io::GamePath& path : files)
        loadLexicon(path, false, false);
}

std::string Locale::getAnsiLocale(const std::string& key) const {
    std::string text;
    for (const tool::ILexicon* lexicon : mLexicons)
        if (lexicon->getString(key, text))
            return text;
    return key;
}

std::wstring Locale::getWideLocale(const std::string& key) const {
    std::wstring text;
    for (const tool::ILexicon* lexicon : mLexicons)
        if (lexicon->getString(key, text))
            return text;
    return asciiToUnicode(key);
}

std::wstring Locale::asciiToUnicode(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    // Unsigned, so that byte 0xE9 becomes character 233 and not a sign-extended value.
    for (unsigned char c : text)
        wide += wchar_t(c);
    return wide;
}

}  // namespace quor::tal2
