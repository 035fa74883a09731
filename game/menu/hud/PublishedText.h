#pragma once
// A wide text published as WstringData, with the text the owner last gave it: when the data could not be made,
// the mirror still holds the text.
#include "game/menu/widgets/MenuVariables.h"

#include <string>

namespace quor::gw::menu {

struct PublishedText {
    std::wstring text;
    vyne::WstringData* data = nullptr;
    void set(vyne::System& system, const std::wstring& given) { text = menu::set(system, data, given); }
};

// The same for a narrow text published as StringData.
struct PublishedNarrowText {
    std::string text;
    vyne::StringData* data = nullptr;
    void set(vyne::System& system, const std::string& given) { text = menu::set(system, data, given); }
};

}  // namespace quor::gw::menu
