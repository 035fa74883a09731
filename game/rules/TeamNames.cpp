// The teams' soldier names for computer players.
#include "game/rules/TeamNames.h"

#include "platform/mac/CRuntime.h"
#include "world/api/IPlayer.h"

#include <algorithm>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kNameTries = 20;

bool isTeam(unsigned int team) { return team == 1 || team == 2; }

std::string withNumber(const std::string& text, int number) { return text + std::to_string(number); }

}  // namespace

void TeamNames::addFirstName(unsigned int team, const std::string& name) {
    // Names for other teams are dropped, which keeps team - 1 inside the two lists.
    if (isTeam(team))
        mFirstNames[team - 1].push_back(name);
}

void TeamNames::addSecondName(unsigned int team, const std::string& name) {
    if (isTeam(team))
        mSecondNames[team - 1].push_back(name);
}

bool TeamNames::taken(const std::string& name) {
    // Without a player manager no name counts as taken, so the first candidate wins.
    return world::playerManager && world::playerManager->getPlayerFromName(name);
}

std::string TeamNames::pair(unsigned int team, std::size_t first, std::size_t second) const {
    return mFirstNames[team - 1][first] + " " + mSecondNames[team - 1][second];
}

std::string TeamNames::randomNameFor(unsigned int team) const {
    if (isTeam(team) && !mFirstNames[team - 1].empty() && !mSecondNames[team - 1].empty()) {
        const std::size_t firstCount = mFirstNames[team - 1].size();
        const std::size_t secondCount = mSecondNames[team - 1].size();
        // Fixed pairs match entries of equal index, so 5 first and 3 second names give pairs 0 to
        // 2. Both lists are non-empty here, which keeps the divisors below above zero.
        const std::size_t pairs = std::min(firstCount, secondCount);
        std::string candidate;
        for (int attempt = 0; attempt < kNameTries; ++attempt) {
            if (mRandom) {
                // The two draws are independent: 5 first and 3 second names allow 15 combinations.
                const std::size_t first = static_cast<std::size_t>(rand()) % firstCount;
                const std::size_t second = static_cast<std::size_t>(rand()) % secondCount;
                candidate = pair(team, first, second);
            } else {
                const std::size_t i = static_cast<std::size_t>(rand()) % pairs;
                candidate = pair(team, i, i);
            }
            if (!taken(candidate))
                return candidate;
        }
        if (!mRandom) {
            // Random draws can miss a free pair, so each fixed pair is tried in order before a
            // number is used.
            for (std::size_t i = 0; i < pairs; ++i) {
                std::string paired = pair(team, i, i);
                if (!taken(paired))
                    return paired;
            }
        }
        // The candidate is the last one drawn, never empty since the loop above ran. The number
        // follows without a space, as in "Ann Lee1", and counting ends at the first free name.
        for (int number = 1;; ++number) {
            std::string numbered = withNumber(candidate, number);
            if (!taken(numbered))
                return numbered;
        }
    }
    // Reached for a team other than 1 or 2, or when one of its lists is empty.
    if (!taken("Player"))
        return "Player";
    // The plain name counts as the first, so numbering starts with "Player2".
    for (int number = 2;; ++number) {
        std::string numbered = withNumber("Player", number);
        if (!taken(numbered))
            return numbered;
    }
}

}  // namespace quor::gw
