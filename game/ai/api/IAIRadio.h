#pragma once
// The bots' radio, as the AI main object and the settings meet it: made when the bot maximum is set (it sizes
// its per-bot tables from it), owned by the settings, updated once per AI tick. The one made last is current.
namespace quor::gw::ai {

class IAIRadio {
public:
    virtual ~IAIRadio() = default;
    virtual void setLastUpdateTime(float) = 0;
    virtual void update() = 0;
    // Clears every table.
    virtual void reset() = 0;
};

// The current radio (AIRadio::m_instance); null while there is none.
extern IAIRadio* aiRadio;
// Makes a radio that becomes the current one; null until the radio is linked in.
extern IAIRadio* (*createAIRadio)();

}  // namespace quor::gw::ai
