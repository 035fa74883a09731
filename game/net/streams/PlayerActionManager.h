#pragma once
// PlayerActionManager: stream 0 of a connection, a client's input on its way to the server. The client adds
// the action of every tick, and every packet carries the three newest, so the server still gets each action
// when two packets in a row are lost; nothing is resent or acknowledged. The server numbers what arrives and
// appends to the player's action buffer only the actions newer than the last one it passed on. Only a manager
// made for the server's end of a connection reads these blocks.
//
// Block: count (4, 1 to 3), the first action's sequence number (signed 32), then per action the six axes
// (12 bits each) and the button word (32); the further flags stay on the client.
#include "game/api/IStreamManagers.h"
#include "game/rules/PlayerAction.h"
#include "game/net/streams/StreamManagerBase.h"

#include <array>
#include <cstdint>

namespace quor::gw {

class PlayerActionManager final : public StreamManagerBase<IPlayerActionManager> {
public:
    static constexpr unsigned int kHeaderBits = 4;
    static constexpr int kWindowSize = 3;
    static constexpr int kReceiveArea = 6;
    static constexpr unsigned int kActionBits = PlayerAction::kAxisCount * PlayerAction::kAxisBits + 32;

    explicit PlayerActionManager(ConnectionEnd end);

    void setPlayer(GWPlayer* player) override { mPlayer = player; }
    void add(PlayerAction& action) override;
    // The first count received actions that are newer than the last one passed on go to the player's action
    // buffer; false for 0.
    bool processRcvdPlayerActions(int count);

    bool processReceivedPacket(quor::tal2::io::BitStream* stream) override;
    void handlePacketStatus(PacketStatus&, bool&) override {}
    int transmit(quor::tal2::io::BitStream* stream, PacketStatus& status, unsigned int byteBudget) override;

    int getActionCount() const { return mActionCount; }
    const std::array<PlayerAction, kWindowSize>& getActionWindow() const { return mActionWindow; }
    std::int32_t getLastProcessedSequence() const { return mLastProcessedSequence; }

private:
    ~PlayerActionManager() override = default;

    bool refuse(quor::tal2::io::BitStream& stream, const char* why);

    std::array<PlayerAction, kWindowSize> mActionWindow;
    int mActionCount = 0;
    std::int32_t mLastProcessedSequence = -1;
    GWPlayer* mPlayer = nullptr;
    ConnectionEnd mEnd;
    std::array<PlayerAction, kReceiveArea> mReceivedActions;
};

}  // namespace quor::gw
