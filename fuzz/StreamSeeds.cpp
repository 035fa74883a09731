// Seeds of the stream block targets: blocks the real streams write (player actions one to three at a time,
// game events of a few sizes, downloads of a buffer, a file and an empty item), for both sides' targets.
#include "fuzz/NetSeeds.h"
#include "core/SmartPtr.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/DownloadManager.h"
#include "game/net/streams/GameEventManager.h"
#include "game/net/streams/PlayerActionManager.h"
#include "io/net/BitStream.h"
#include "tests/support/EventPool.h"

#include <cstring>

namespace tarvos::fuzz {

namespace {

// Takes one block from a manager into a fresh stream. The copy goes by byte count, so zero bytes
// inside a block are kept. The status lives only for this call, and nothing here tells the manager
// how the block fared.
template <class Manager>
std::string blockOf(Manager& manager) {
    quor::tal2::io::BitStream stream(2048);
    stream.setByteSizeLimit(1400);
    quor::gw::PacketStatus status;
    manager.transmit(&stream, status, 0);
    return std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize());
}

// One manager serves all four turns, so each block is written on top of whatever the manager has
// kept of the earlier actions.
std::vector<std::string> actionBlocks() {
    using namespace quor::gw;
    quor::tal2::SmartPtr<GWPlayer> player(new GWPlayer());
    quor::tal2::SmartPtr<PlayerActionManager> actions(new PlayerActionManager(ConnectionEnd::Client));
    actions->setPlayer(player);
    std::vector<std::string> blocks;
    for (int i = 0; i < 4; ++i) {
        PlayerAction action;
        action.actionIndex = 100 + i;
        // The buttons move up a bit each turn: 0x11, 0x22, 0x44, 0x88.
        action.buttons = 0x11u << i;
        // The turn's number is also the axis set, so a longer loop needs as many axes in the
        // action.
        action.axes[i] = 0x7ff;
        actions->add(action);
        blocks.push_back(blockOf(*actions));
    }
    return blocks;
}

// Two blocks of two events each, then both joined.
std::vector<std::string> eventBlocks() {
    using namespace quor::gw;
    quor::tal2::SmartPtr<GameEventManager> events(new GameEventManager());
    std::vector<std::string> blocks;
    events->addEventToSendQueue(new SuicideEvent());
    events->addEventToSendQueue(new DestroyObjectEvent(77));
    blocks.push_back(blockOf(*events));
    events->addEventToSendQueue(new ChatFragmentEvent("hello there", true, false, false, 3, 11));
    events->addEventToSendQueue(new CreateObjectEvent(5, 9, true, {1, 2, 3}, {0, 0, 1}));
    blocks.push_back(blockOf(*events));
    // Two blocks end to end in one seed, so the input goes on after the first block's last byte.
    blocks.push_back(blocks[0] + blocks[1]);
    return blocks;
}

// Each item is queued on the same manager just before its block is taken, and all three items stay
// alive until the function returns.
std::vector<std::string> downloadBlocks() {
    using namespace quor::gw;
    using Item = DownloadManager::UploadQueueItem;
    quor::tal2::SmartPtr<DownloadManager> downloads(new DownloadManager());
    Item buffer, file, empty;
    // The size is set apart from the data, so it must match the allocation; the empty parentheses
    // zero the 300 bytes.
    buffer.mSize = 300;
    buffer.mData.reset(new unsigned char[300]());
    file.mKind = 1;
    // Copies 15 bytes, the 14 characters and the terminator, so the name array must hold at least
    // that many.
    std::strcpy(file.mName.data(), "maps/notes.txt");
    file.mSize = 5;
    file.mData.reset(new unsigned char[5]{'n', 'o', 't', 'e', '\n'});
    std::vector<std::string> blocks;
    for (Item* item : {&buffer, &file, &empty}) {
        downloads->queueUpload(item);
        blocks.push_back(blockOf(*downloads));
    }
    return blocks;
}

}  // namespace

std::vector<GameEventSeeds> streamBlockSeeds() {
    // Stands before the first event is made and through all three calls.
    tarvos::test::EventPool pool;
    const std::vector<std::string> actions = actionBlocks();
    const std::vector<std::string> events = eventBlocks();
    const std::vector<std::string> downloads = downloadBlocks();
    // Both action seeds come from the one client-end manager, so the two targets start from
    // identical bytes.
    return {{"stream_actions_server", actions}, {"stream_actions_client", actions}, {"stream_events", events},
        {"stream_downloads_client", downloads}, {"stream_downloads_server", downloads}};
}

}  // namespace tarvos::fuzz
