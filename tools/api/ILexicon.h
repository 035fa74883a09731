#pragma once
// A table of texts in one language, looked up by key (keys match without regard to ASCII case).
#include "core/IBase.h"
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::tool {

inline constexpr unsigned int IID_ILexicon = 850002;
// The lexicon file reader ("quor.tal2.tool.Lexicon.Excel"), registered by the tool module.
inline constexpr unsigned int CID_ExcelLexicon = 850003;

class ILexicon : public IBase {
public:
    static constexpr unsigned int IID = IID_ILexicon;

    // Loads the column of the given language from a lexicon file, read through the file manager (so it
    // may live in an archive); false (and empty) when it cannot.
    virtual bool load(const io::GamePath& fileName, const std::string& language) = 0;
    // True and the text of the key; false, leaving text unchanged, for an unknown key.
    virtual bool getString(const std::string& key, std::wstring& text) const = 0;
    virtual bool getString(const std::string& key, std::string& text) const = 0;
    // Every character the texts use, ascending, followed by one character 0.
    virtual void getUnicodes(std::wstring& characters) const = 0;

protected:
    virtual ~ILexicon() = default;
};

}  // namespace quor::tal2::tool
