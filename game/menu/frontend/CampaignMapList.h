#pragma once
// The campaign map list "Tarvos/Game/CampaignMapList.con": records of a first word (up to a blank, not
// interpreted) and a level name (up to the line end, without trailing carriage returns and blanks). Reading
// stops at the end or at the first record with an empty word or name.
#include <string>
#include <vector>

namespace quor::gw::menu {

std::vector<std::string> readCampaignMapList(const std::string& text);

}  // namespace quor::gw::menu
