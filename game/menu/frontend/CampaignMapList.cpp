/*
 * Walks the text with one position, taking a level name from each record until the text ends or a
 * record is unusable; names read before that are kept.
 */
#include "game/menu/frontend/CampaignMapList.h"

namespace quor::gw::menu {

std::vector<std::string> readCampaignMapList(const std::string& text) {
    std::vector<std::string> levels;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t blank = text.find(' ', at);
        // A blank at the very start means an empty first word.
        if (blank == std::string::npos || blank == at)
            break;
        const std::size_t end = text.find('\n', blank + 1);
        std::string name = text.substr(blank + 1, (end == std::string::npos ? text.size() : end) - blank - 1);
        // Handles Windows line ends: "1 Alpha\r\n2 Beta" gives "Alpha" and "Beta".
        while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
            name.pop_back();
        if (name.empty())
            break;
        levels.push_back(name);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return levels;
}

}  // namespace quor::gw::menu
