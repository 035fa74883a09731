/*
 * Opens a query record on the loopback address and hands it this object as user data, through
 * which the static callback finds its text.
 */
#include "tests/support/QrHost.h"

#include "game/matchmaking/ServiceBasics.h"
#include "platform/mac/Sockets.h"

#include <cstdio>
#include <utility>

namespace tarvos::test {

QrHost::QrHost(int base, std::string basic) : mBasic(std::move(basic)) {
    if (quor::matchmaking::qr_init(&mRecord, "127.0.0.1", base, "tarvosnet", "tarvos", QrHost::basic, nullptr, nullptr,
            nullptr, this) != 0)
        mRecord = nullptr;
}

QrHost::~QrHost() {
    if (mRecord)
        quor::matchmaking::qr_shutdown(mRecord);
}

void QrHost::know(int port) {
    namespace psock = PSL::sockets;
    if (mRecord)
        mRecord->senders.remember(psock::htonl(psock::INADDR_LOOPBACK), psock::htons(static_cast<std::uint16_t>(port)),
            quor::matchmaking::current_time());
}

void QrHost::basic(char* buffer, int length, void* self) {
    QrHost& host = *static_cast<QrHost*>(self);
    // Flips on each call: the first and third write the text, the second and fourth leave the
    // buffer untouched.
    host.mGiven = !host.mGiven;
    if (host.mGiven)
        std::snprintf(buffer, static_cast<std::size_t>(length), "%s", host.mBasic.c_str());
}

}  // namespace tarvos::test
