#pragma once
// The debug camera that follows one bot: the local player's camera takes the bot's view, moved back by the
// size of what the bot rides.
namespace quor::gw::ai {

class IBotManager;

class AttachedCamera {
public:
    // Turning it on needs a bot; an index past the bots becomes 0.
    void setOn(bool on, IBotManager* botManager);
    bool isOn() const { return mOn; }
    void cycle(IBotManager* botManager);
    unsigned int bot() const { return mBot; }
    void setBot(unsigned int index) { mBot = index; }
    void reset() {
        mOn = false;
        mBot = 0;
    }
    // The local player's camera follows the attached bot.
    void update(IBotManager* botManager) const;

private:
    bool mOn = false;
    unsigned int mBot = 0;
};

}  // namespace quor::gw::ai
