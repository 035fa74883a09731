// One stream's block of a received game packet, any bits, read by that stream on one side of the game (the
// program's name fuzz_stream_<name> names them: the family's table TARVOS_FUZZ_FAMILY gives the name's stream,
// 0 player actions, 1 game events, 3 downloads, and its side, 1 the server's). A read succeeds exactly when no error is
// left for getError; the side that must never read the stream (player actions on a client, downloads on a server)
// refuses everything; whatever the stream hands on is taken and freed, and a received file is only ever written below
// the downloads folder.
#include "fuzz/FuzzSupport.h"
#include "game/rules/ActionBuffer.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/DownloadManager.h"
#include "game/net/streams/GameEventManager.h"
#include "game/net/streams/PlayerActionManager.h"
#include "io/file/FileManager.h"
#include "io/net/BitStream.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/support/EventPool.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using tarvos::fuzz::require;

namespace {

const std::vector<int> kSelected =
    tarvos::fuzz::familyNumbers(TARVOS_FUZZ_FAMILY, tarvos::fuzz::familyMember("stream_"));
const int kStream = kSelected.at(0);
const bool kServerSide = kSelected.at(1) != 0;

struct Side {
    Side() {
        game.isServer = kServerSide;
        quor::gw::game = &game;
        files->setBaseSystem(disk);
        quor::tal2::io::fileManager = files;
    }
    tarvos::test::EventPool pool;
    tarvos::test::CallLog log;
    tarvos::test::FakeGame game{log};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    quor::tal2::SmartPtr<tarvos::test::FakeArchive> disk{new tarvos::test::FakeArchive()};
    quor::tal2::SmartPtr<quor::gw::GWPlayer> player{new quor::gw::GWPlayer()};
};

template <class Manager>
bool read(Manager& manager, quor::tal2::io::BitStream& in) {
    const bool read = manager.processReceivedPacket(&in);
    require(read == (manager.getError() == 0), "a refused block, and only one, leaves error 2");
    require(read || manager.getError() == 2, "a refusal is error 2");
    require(!in.getError(), "a read leaves no error on the stream");
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quor::gw;
    static Side side;
    if (size > 2048)
        return 0;
    quor::tal2::io::BitStream in(static_cast<unsigned int>(size));
    in.set(data, static_cast<unsigned int>(size));
    in.setMode(quor::tal2::io::BS_READ);
    if (kStream == 0) {
        quor::tal2::SmartPtr<PlayerActionManager> actions(
            new PlayerActionManager(kServerSide ? ConnectionEnd::Server : ConnectionEnd::Client));
        actions->setPlayer(side.player);
        const std::size_t before = side.player->getActionBuffer()->size();
        const bool accepted = read(*actions, in);
        require(kServerSide || !accepted, "a client reads no player actions");
        require(side.player->getActionBuffer()->size() <= before + 3, "at most three actions a block");
        side.player->getActionBuffer()->clear(0);
    } else if (kStream == 1) {
        quor::tal2::SmartPtr<GameEventManager> events(new GameEventManager());
        // Twice, as a block and its resend may come.
        for (int i = 0; i < 2 && in.getAvailableBits() > 0; ++i)
            if (!read(*events, in))
                break;
        while (GameEvent* event = events->getNextRcvdEvent())
            delete event;
    } else {
        quor::tal2::SmartPtr<DownloadManager> downloads(new DownloadManager());
        DownloadManager::setMaxItemSize(1u << 16);
        side.disk.reset(new tarvos::test::FakeArchive());
        side.files->setBaseSystem(side.disk);
        for (int i = 0; i < 2 && in.getAvailableBits() > 0; ++i)
            if (!read(*downloads, in))
                break;
        while (DownloadManagerEvent* event = downloads->getNextRcvdEvent())
            delete event;
        for (const std::string& call : side.disk->mCalls) {
            require(!kServerSide, "a server writes no file");
            require(call.rfind("open user:/Downloads/", 0) == 0, "files go below the downloads folder only");
        }
    }
    return 0;
}
