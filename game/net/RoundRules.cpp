/*
 * Computes the numbers of a round from its arguments, keeping no state of its own: the bleed timer
 * and the campaign state belong to the caller and are changed in place. Tickets and rates share
 * one player scale, in which 16 players count as 1.
 */
#include "game/net/RoundRules.h"

#include "game/api/ISetup.h"
#include "platform/mac/BCrypt.h"

#include <array>
#include <cstdio>

namespace quor::gw::rounds {

namespace {

struct MissionRange {
    int lowest;
    int highest;
};

// Indexed by mission - 1; each pair is the lowest and highest score.
constexpr std::array<MissionRange, 16> kCampaign{{{-2, 5}, {-2, 7}, {-2, 9}, {-2, 11}, {-3, 13}, {-3, 15}, {-3, 17},
    {-3, 17}, {-4, 17}, {-4, 19}, {-4, 20}, {-4, 21}, {-4, 22}, {-4, 23}, {-4, 24}, {-4, 25}}};

float playerScale(int maxPlayers) { return static_cast<float>(maxPlayers) * 0.0625f; }

}  // namespace

bool singlePlayerGame() { return setup && setup->getGameMode() == GMSingle; }

int startingTickets(int maxPlayers, float ratio, int ticketsPerTeam) {
    // 20 players, ratio 1 and 150 tickets give 1.25 x 150 = 187.5, cut to 187.
    return static_cast<int>(playerScale(maxPlayers) * (ratio * static_cast<float>(ticketsPerTeam)));
}

float ticketFraction(int tickets, int maxPlayers, float ratio, int ticketsPerTeam) {
    // The start is not truncated here, so a full team of 187 tickets stands at 187 / 187.5, just
    // under 1.
    const float start = playerScale(maxPlayers) * (ratio * static_cast<float>(ticketsPerTeam));
    return start > 0.0f ? static_cast<float>(tickets) / start : 0.0f;
}

float effectiveRate(float perMinute, int maxPlayers) { return perMinute * playerScale(maxPlayers); }

int bleedTickets(float& timer, float dt, bool endState, unsigned int otherAreaValue, float effectiveLossRate,
    float effectiveEndRate) {
    if (!endState && otherAreaValue < 100) {
        timer = effectiveLossRate > 0.0f ? 60.0f / effectiveLossRate : 0.0f;
        return 0;
    }
    // An area value of 150 runs the timer half as fast again; the end state runs it at plain
    // speed.
    timer -= endState ? dt : dt * static_cast<float>(otherAreaValue) / 100.0f;
    if (!(timer < 0.0f))
        return 0;
    const float rate = endState ? effectiveEndRate : effectiveLossRate;
    // A rate of nothing takes nothing; the timer waits at zero.
    if (!(rate > 0.0f)) {
        timer = 0.0f;
        return 0;
    }
    const float period = 60.0f / rate;
    // Takes every period a long tick has covered and leaves the timer above zero or at it. At 60 a
    // minute the period is 1 second: a timer of -2.5 takes 3 tickets and becomes 0.5.
    const int n = static_cast<int>(-timer / period) + 1;
    timer += static_cast<float>(n) * period;
    return n;
}

unsigned char victoryType(float winnerFraction, float loserFraction, float minorThreshold, float majorThreshold) {
    // A winner with the smaller fraction counts as a margin of 0. A margin equal to a threshold
    // already earns the higher type.
    const float margin = winnerFraction > loserFraction ? winnerFraction - loserFraction : 0.0f;
    if (margin < minorThreshold)
        return 1;
    return margin < majorThreshold ? 2 : 3;
}

bool campaignRange(unsigned int mission, int& lowest, int& highest) {
    if (mission < 1 || mission > kCampaign.size())
        return false;
    lowest = kCampaign[mission - 1].lowest;
    highest = kCampaign[mission - 1].highest;
    return true;
}

bool campaignStep(CampaignState& state, unsigned int mission, unsigned char victoryType, bool localTeamWon) {
    int lowest = 0, highest = 0;
    if (!campaignRange(mission, lowest, highest))
        return false;
    state.previousScore = state.score;
    // A type 3 win adds 3, a type 3 loss takes 6.
    state.score += localTeamWon ? victoryType : -2 * victoryType;
    state.endCampaign = state.score < lowest;
    if (state.score > highest)
        state.score = highest;
    // In mission 1 (-2 to 5) a score of 1 gives 3 / 7. Below the lowest score the progress is
    // negative.
    state.progress = static_cast<float>(state.score - lowest) / static_cast<float>(highest - lowest);
    return true;
}

// -1 must be excepted first, since it would otherwise pass as at most one round.
bool isLastRound(int roundsLeft, bool restartServer) { return restartServer || (roundsLeft != -1 && roundsLeft <= 1); }

int nextRoundsLeft(int roundsLeft) { return roundsLeft == -1 ? -1 : roundsLeft - 1; }

std::string makeReconnectPassword() {
    std::string digits;
    // Refused bytes can leave a batch short of four digits, so another is drawn. A failing source
    // discards the digits already found.
    while (digits.size() < 4) {
        std::array<unsigned char, 8> bytes{};
        if (BCryptGenRandom(nullptr, bytes.data(), static_cast<ULONG>(bytes.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG) !=
            STATUS_SUCCESS)
            return std::string();
        // 250 and above would favour the low digits.
        for (unsigned char byte : bytes)
            if (byte < 250 && digits.size() < 4)
                digits += static_cast<char>('0' + byte % 10);
    }
    return digits;
}

std::string relaunchArguments(bool dedicated, const std::string& password, int reconnectSlots) {
    // Without a password no slot is held open for anybody.
    if (password.empty())
        return dedicated ? std::string() : std::string("+hostServer 1");
    char slots[32];
    // The leading space separates this from the password before it.
    std::snprintf(slots, sizeof slots, " +reconnectSlots %d", reconnectSlots);
    return (dedicated ? "" : "+hostServer 1 ") + std::string("+reconnectPassword ") + password + slots;
}

}  // namespace quor::gw::rounds
