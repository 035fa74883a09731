#pragma once
// The bots' radio, as the AI main object and the settings meet it: made when the bot maximum is set (it sizes
// its per-bot tables from it), owned by the settings, updated once per AI tick. The one made last is current.
// The game server hands it the radio messages the bots hear.
#include "core/Vector.h"

namespace quor::gw::ai {

class IAIRadio {
public:
    virtual ~IAIRadio() = default;
    virtual void setLastUpdateTime(float) = 0;
    virtual void update() = 0;
    // Clears every table.
    virtual void reset() = 0;
    // A radio message (message id, the sender's team and id, where it was sent, its reach, team radio) that
    // the bots within reach, or the sender's team, hear.
    virtual void sendMessage(int, int, int, const quor::tal2::Pos3&, float, bool) {}
    // How strongly the bot hears the message (a quor::gw::menu::RadioMessage) now; 0 when it does not.
    virtual float getMessageStrength(int /*message*/, int /*botId*/) { return 0.0f; }
    // Bots hear the message from now on: fading by 1 / fade time per second (0.1 without one), each arrival
    // closing the strength's share of the gap to 1 (0.5 without one).
    virtual void subscribeToMessage(int /*message*/) {}
    virtual void subscribeToMessage(int /*message*/, float /*fadeTime*/) {}
    virtual void subscribeToMessage(int /*message*/, float /*fadeTime*/, float /*strength*/) {}
};

// The current radio (AIRadio::m_instance); null while there is none.
extern IAIRadio* aiRadio;
// Makes a radio that becomes the current one; null until the radio is linked in.
extern IAIRadio* (*createAIRadio)();

}  // namespace quor::gw::ai
