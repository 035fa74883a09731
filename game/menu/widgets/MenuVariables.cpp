/*
 * Carries text between a widget owner's own strings and the menu data it published. The setters
 * write through to the data and hand the same text back, so one assignment updates both the menu
 * and the owner's mirror. Both directions of the character conversion go through the PSL
 * Windows-1252 functions, so narrow text survives the trip out and back. No state is kept between
 * calls.
 */
#include "game/menu/widgets/MenuVariables.h"

#include <algorithm>

#include "core/StringHelpers.h"
#include "menu/ValueData.h"
#include "platform/mac/Charsets.h"
#include "platform/mac/WinUser.h"

namespace quor::gw::menu {

namespace {
// Room for 255 characters and the closing zero.
constexpr int kTextSize = 256;
}  // namespace

std::string set(vyne::System& system, vyne::StringData* data, const std::string& text) {
    if (data)
        data->set(system, text.c_str());
    return text;
}

std::wstring set(vyne::System& system, vyne::WstringData* data, const std::wstring& text) {
    if (data)
        data->set(system, text.c_str());
    return text;
}

std::string get(vyne::System& system, vyne::Data* data) {
    if (!data)
        return {};
    char text[kTextSize];
    data->stringCopy(system, text, kTextSize);
    return text;
}

std::wstring stringToWideString(const std::string& text) { return PSL::WidenWindows1252(text); }

// All or nothing: one character without a byte discards the whole result, so an empty answer means
// either empty input or a failed conversion.
std::string wideStringToString(const std::wstring& text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (const wchar_t character : text) {
        const char32_t unicode = static_cast<char32_t>(character);
        const unsigned char byte = PSL::UnicodeToWindows1252(unicode);
        // The table answers '?' for a character it has no byte for.
        if (PSL::Windows1252ToUnicode(byte) != unicode)
            return {};
        narrow += static_cast<char>(byte);
    }
    return narrow;
}

std::wstring getWithoutUnderScoreAsWide(const std::string& text) {
    std::wstring wide = stringToWideString(text);
    std::replace(wide.begin(), wide.end(), L'_', L' ');
    return wide;
}

void registerError(const std::string& name, const std::string& group) {
    const std::string caption = tal2::formatString("Failed to register: %s in %s", name.c_str(), group.c_str());
    // MessageBoxA takes the body before the title, so the fixed phrase is the body and the
    // formatted names are the title.
    MessageBoxA(nullptr, "Error RegisterData", caption.c_str(), 0);
}

}  // namespace quor::gw::menu
