// Lexicon files from any bytes, read through the file manager as the game reads its texts. The first
// byte chooses the language asked for; the rest is the file. What loaded answers look-ups of the seeds'
// keys and of words from the input, narrow and wide, and lists the characters its texts use.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "tools/admin/ExcelLexicon.h"

#include <cstddef>
#include <cstdint>

using namespace quor::tal2;
using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kLanguages[] = {"English", "German", "French", "Key", "", "english"};
    const std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    const std::string& bytes = input->bytes;
    tarvos::fuzz::MemoryFiles<> files;
    files.add("Localization/fuzz.dat", bytes);
    {
        SmartPtr<tool::ExcelLexicon> lexicon(new tool::ExcelLexicon());
        if (lexicon->load(*io::GamePath::confine("Localization/fuzz.dat"),
                kLanguages[input->mode % std::size(kLanguages)])) {
            std::vector<std::string> keys = {"HELLO", "hello", "Bye", "Empty", "", "Kanji"};
            for (std::size_t at = 0; at < bytes.size() && keys.size() < 16; at += 1 + bytes.size() / 8)
                keys.push_back(bytes.substr(at, 1 + static_cast<unsigned char>(bytes[at]) % 8));
            for (const std::string& key : keys) {
                std::string narrow;
                std::wstring wide;
                require(lexicon->getString(key, narrow) == lexicon->getString(key, wide), "both look-ups agree");
            }
            std::wstring characters;
            lexicon->getUnicodes(characters);
            require(!characters.empty() && characters.back() == 0, "the character list ends with 0");
        }
    }
    return 0;
}
