#include "tests/support/QrHost.h"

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

void QrHost::basic(char* buffer, int length, void* self) {
    QrHost& host = *static_cast<QrHost*>(self);
    host.mGiven = !host.mGiven;
    if (host.mGiven)
        std::snprintf(buffer, static_cast<std::size_t>(length), "%s", host.mBasic.c_str());
}

}  // namespace tarvos::test
