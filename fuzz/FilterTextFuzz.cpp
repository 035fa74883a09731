// The server browser's filter texts from any bytes: the text before the first line feed is what the player
// typed, the rest a listed server's name (network text). The expression builder for every key, the numeric
// parser with both default codes and the local tests run on them; none may crash or take longer than the
// texts' lengths' product, and their answers keep their shape.
#include "fuzz/FuzzSupport.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/FilterExpression.h"

#include <cstddef>
#include <cstdint>
#include <string>

using quor::gw::menu::Filter;
using tarvos::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    const std::string typed = input.substr(0, split);
    const std::string listed = split == std::string::npos ? std::string() : input.substr(split + 1);

    for (const char* key : {"hostname", "numplayers", "ping", "gametype", "mapname"}) {
        const bool numeric = key[0] == 'n' || key[0] == 'p';
        const std::string expression = quor::gw::menu::validateFilter(key, typed, numeric, numeric ? ">" : "~");
        require(expression.empty() || expression.rfind(key, 0) == 0, "an expression starts with its key");
        require(expression.find('*') == std::string::npos && expression.find('~') == std::string::npos,
            "no wildcard or like-operator is left unwritten");
    }
    for (int defaultCode : {3, 4}) {
        int value = -7;
        const int code = quor::gw::menu::validateNumericFilter(typed, value, defaultCode);
        require(code >= 0 && code <= 5, "a comparison code");
        Filter::applyNumericFilter(code, value, listed);
    }
    Filter::applyTextFilter(typed, listed);
    Filter::patternMatch(listed, typed);
    require(Filter::patternMatch(typed, typed), "a text matches itself as a pattern");
    require(Filter::applyTextFilter("", listed), "an empty filter passes everything");
    return 0;
}
