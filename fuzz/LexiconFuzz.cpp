// Lexicon files from any bytes, read through the file manager as the game reads its texts, by the engine's
// lexicon and by the menus' widget lexicon. The first byte chooses the language asked for; the rest is the
// file. Both readers take or refuse the same files; what loaded answers look-ups of the seeds' keys and of
// words from the input, narrow and wide and in both alike, and lists the characters its texts use.
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "game/menu/widgets/ExcelLexicon.h"
#include "io/api/GamePath.h"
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
        const io::GamePath path = *io::GamePath::confine("Localization/fuzz.dat");
        const char* language = kLanguages[input->mode % std::size(kLanguages)];
        SmartPtr<tool::ExcelLexicon> lexicon(new tool::ExcelLexicon());
        quor::vyne::ExcelLexicon widgets;
        const bool loaded = lexicon->load(path, language);
        require(widgets.load(path, language) == loaded, "both readers take or refuse the file");
        if (loaded) {
            std::vector<std::string> keys = {"HELLO", "hello", "Bye", "Empty", "", "Kanji"};
            for (std::size_t at = 0; at < bytes.size() && keys.size() < 16; at += 1 + bytes.size() / 8)
                keys.push_back(bytes.substr(at, 1 + static_cast<unsigned char>(bytes[at]) % 8));
            for (const std::string& key : keys) {
                std::string narrow;
                std::wstring wide;
                require(lexicon->getString(key, narrow) == lexicon->getString(key, wide), "both look-ups agree");
                std::wstring fromWidgets;
                require(widgets.getString(key.c_str(), fromWidgets) == lexicon->getString(key, wide) &&
                            fromWidgets == wide,
                    "the widget lexicon finds the same texts");
            }
            std::wstring characters;
            lexicon->getUnicodes(characters);
            require(!characters.empty() && characters.back() == 0, "the character list ends with 0");
        }
    }
    return 0;
}
