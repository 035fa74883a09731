/*
 * Builds a bot record together with the slot array and urgency merger it works over. The parts are
 * made first and stay owned by BuiltBot, because the bot only receives raw pointers to them. If
 * one of them cannot be made, build gives up before any bot exists.
 */
#include "game/ai/manager/BotMaker.h"

#include "game/ai/api/AISingletons.h"
#include "game/ai/api/BotMemory.h"
#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/bot/UrgencyMerger.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/player/AIPlayer.h"

#include <new>

namespace quor::gw::ai {

BuiltBot::BuiltBot() = default;

// Destroys the bot while the slots, merger and order weights it points at still exist. It is
// defined here because the header only forward-declares the types that the unique pointers delete.
BuiltBot::~BuiltBot() { bot.reset(); }

namespace {

class BotMainMaker final : public BotMaker {
public:
    bool build(BuiltBot& parts, AIPlayer* player, unsigned int id, float* weights, BotOrder* order,
        BotMoralAdmin* admin, int side) override {
        const int behaviours = aiSettings ? aiSettings->getNBehaviours() : 0;
        const std::size_t count = behaviours > 0 ? static_cast<std::size_t>(behaviours) : 0u;
        // The trailing parentheses set every slot to null. At least one slot is allocated, so zero
        // behaviours still gives a real array.
        parts.slots.reset(checkPointer(new (std::nothrow) UrgencyGenerator*[count > 0 ? count : 1]()));
        parts.merger.reset(
            checkPointer(new (std::nothrow) UrgencyMerger(static_cast<int>(count), weights, parts.slots.get())));
        BotMemory* memory = checkPointer(new (std::nothrow) BotMemory());
        if (!player || !parts.slots || !parts.merger || !memory) {
            // The player and order were handed over by the caller, so they are freed here on
            // refusal; slots and merger go with parts.
            delete player;
            delete order;
            delete memory;
            return false;
        }
        parts.bot.reset(checkPointer(new (std::nothrow) BotMain(player, id, weights, 1.0f, 1.0f, 0, 0.5f, order, admin,
            memory, nullptr, side, parts.merger.get(), parts.slots.get())));
        return parts.bot != nullptr;
    }
};

}  // namespace

BotMaker& botMainMaker() {
    static BotMainMaker maker;
    return maker;
}

}  // namespace quor::gw::ai
