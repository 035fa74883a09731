#pragma once
// A player's shooting and destruction figures as the debriefing and the campaign's end show them: shots fired
// and hits (knives left out), the hit ratio, the vehicles destroyed in all and per group.
#include "game/rules/GWPlayer.h"

#include <string>
#include <utility>
#include <vector>

namespace quor::gw::menu {

// 100 x hits / shots in single precision, truncated; 0 without shots.
int hitRatio(int shots, int hits);
std::wstring numberText(int value);
// "33%".
std::wstring ratioText(int ratio);

// Label and value rows: shots fired, hits, hit ratio, an empty row, the vehicles destroyed in all, an empty
// row, then one row per vehicle group with a count above 0. Entries whose template is gone count nowhere.
std::vector<std::pair<std::wstring, std::wstring>> shootingRows(
    const GWPlayer::StatMap& fired, const GWPlayer::StatMap& hits, const GWPlayer::StatMap& vehicles);

}  // namespace quor::gw::menu
