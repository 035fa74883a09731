// The single-player pages' campaign starts: the game program plays campaigns.
#include "game/app/Setup.h"

namespace quor::gw {

void Setup::newCampaign(unsigned int team, unsigned int number, const std::string& profile, int first, int second,
    int lives, float skill) {
    mOwnMapList.campaigns().newCampaign(team, number, profile, first, second, lives, skill);
}

void Setup::continueCampaign(
    unsigned int number, const std::string&, int first, int second, int lives, float skill) {
    mOwnMapList.campaigns().continueCampaign(number, first, second, lives, skill);
}

}  // namespace quor::gw
