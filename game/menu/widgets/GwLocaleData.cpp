/*
 * Searches the loaded lexicons from the front, where load puts each new one, so a key known to
 * several gives the newest text. A successful load invalidates the locale, provided it has a Valid
 * variable, and the texts built from it resolve again.
 */
#include "game/menu/widgets/GwLocaleData.h"

#include "game/menu/widgets/ExcelLexicon.h"
#include "io/api/GamePath.h"
#include "menu/Memory.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwLocaleData, Data, "quor::vyne::GwLocaleData")

GwLocaleData::GwLocaleData(const char* name) : Data(name) {}

// Defined here because the header only declares ExcelLexicon, and destroying the unique_ptrs needs
// the full type.
GwLocaleData::~GwLocaleData() = default;

bool GwLocaleData::onStream(System& system, Stream& stream) {
    return Data::onStream(system, stream) && stream.streamData(system, valid, "Valid", nullptr);
}

void GwLocaleData::invalidate(System& system) {
    if (valid)
        valid->set(system, 0.0f);
    // The two counts start unequal, so the locale node's next update cannot take the locale for
    // settled.
    mResolvedCount = 0;
    mLastSeenCount = -1;
}

bool GwLocaleData::load(System& system, const tal2::io::GamePath& fileName, const char* language) {
    auto lexicon = std::make_unique<ExcelLexicon>();
    if (!lexicon->load(fileName, language ? language : ""))
        return false;
    mLexicons.insert(mLexicons.begin(), {std::move(lexicon), fileName.str()});
    if (valid)
        invalidate(system);
    return true;
}

bool GwLocaleData::getString(const char* key, std::wstring& text) const {
    text.assign(std::size_t(Memory::stringLength(key)) + 1, L'\0');
    text.resize(std::size_t(Memory::stringCopy(text.data(), key)));
    for (const auto& entry : mLexicons)
        if (entry.first->getString(key, text))
            return true;
    return false;
}

}  // namespace quor::vyne
