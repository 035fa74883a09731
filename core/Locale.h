#pragma once
// The game's language and the lexicons loaded for it. A lookup asks the lexicons front to back and the
// first that knows the key gives the text; otherwise the key itself is the text. Mods' lexicons are
// appended as their folders are added; a level's lexicon goes in front (so it overrides them for its
// keys) and is remembered, so that a change of language reads it again. Lexicons are made by class id
// (tool::CID_ExcelLexicon), so the program must have registered the tool module.
//
//   locale.loadLexicon(*io::GamePath::confine(modPath + "lexiconAll.dat"), false, false);
//   std::wstring title = locale.getWideLocale("MENU_TITLE");
#include "core/SmartPtr.h"
#include "tools/api/ILexicon.h"

#include <list>
#include <string>

namespace quor::tal2 {

enum LocaleId : int {
    LocaleEnglish = 0,
    LocaleGerman = 1,
    LocaleFrench = 2,
    LocaleItalian = 3,
    LocaleSpanish = 4,
    LocaleSwedish = 5,
    LocaleJapanese = 6,
    LocaleKorean = 7,
    LocaleChinese = 8,
    LocaleNotSet = 9,
};

class Locale {
public:
    Locale() = default;
    ~Locale();
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    // "English" ... "Chinese"; empty for a value outside 0..8.
    static std::string getLanguage(LocaleId id);
    LocaleId getLocale() const { return mLanguage; }
    // The first call only records the language; later ones reload the remembered lexicons in it.
    void setLocale(LocaleId id);

    void loadLexicon(const io::GamePath& path, bool remember, bool inFront);
    void removeAllLexicon();
    void loadAllLexicon();
    const std::list<io::GamePath>& rememberedFiles() const { return mRemembered; }

    std::string getAnsiLocale(const std::string& key) const;
    std::wstring getWideLocale(const std::string& key) const;
    // Each byte as the character of the same code (ISO 8859-1).
    static std::wstring asciiToUnicode(const std::string& text);

private:
    LocaleId mLanguage = LocaleNotSet;
    std::list<SmartPtr<tool::ILexicon>> mLexicons;
    std::list<io::GamePath> mRemembered;
};

extern Locale locale;

}  // namespace quor::tal2
