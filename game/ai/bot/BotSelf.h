#pragma once
// Who a bot is, as its parts read it on each call: the interface its behaviours and the other bots meet it
// through, its game player, its id and side, and the handle of the equipment it controls.
namespace quor::gw::ai {

class AIPlayer;
class Bot;

struct BotSelf {
    Bot& bot;
    AIPlayer* player;
    unsigned int botId;
    int side;
    unsigned int equipment;
};

}  // namespace quor::gw::ai
