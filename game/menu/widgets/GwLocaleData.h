#pragma once
// The menus' locale: the loaded lexicons, newest first, which give the player's-language text of a key, and
// the count of string data that resolved their text since the last change, by which a locale node decides
// that the texts have settled ("Valid" 1) and the string data may keep theirs.
#include "menu/Data.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::io {
class GamePath;
}

namespace quor::vyne {

class ExcelLexicon;

class GwLocaleData : public Data {
    VYNE_CLASS(GwLocaleData)

public:
    explicit GwLocaleData(const char* name = nullptr);
    ~GwLocaleData() override;

    bool onStream(System& system, Stream& stream) override;

    // The file's column for the language, in front of the lexicons loaded before; a refused file leaves
    // everything as it was, silently.
    bool load(System& system, const tal2::io::GamePath& fileName, const char* language);
    // The key widened when no lexicon knows it; whether one did.
    bool getString(const char* key, std::wstring& text) const;
    // The texts resolve again: valid 0 and the counts back to their start.
    void invalidate(System& system);
    void countResolved() { ++mResolvedCount; }

    int resolvedCount() const { return mResolvedCount; }
    int& lastSeenCount() { return mLastSeenCount; }
    std::size_t lexiconCount() const { return mLexicons.size(); }

    Data* valid = nullptr;

private:
    std::vector<std::pair<std::unique_ptr<ExcelLexicon>, std::string>> mLexicons;  // newest first
    int mResolvedCount = 0;
    int mLastSeenCount = -1;
};

}  // namespace quor::vyne
