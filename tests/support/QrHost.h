#pragma once
// A hosted game's query port for join tests: a query record of its own on a given port (127.0.0.1, which binds
// the any-address) whose basic section is a fixed text and whose other sections are empty; answered when polled.
#include "game/matchmaking/QueryReporting.h"

#include <string>

namespace tarvos::test {

class QrHost {
public:
    // Bound to the first free port from base; open() false when none.
    QrHost(int base, std::string basic);
    ~QrHost();
    QrHost(const QrHost&) = delete;
    QrHost& operator=(const QrHost&) = delete;

    bool open() const { return mRecord != nullptr; }
    int port() const { return mRecord ? mRecord->qport : 0; }
    // Answers what waits.
    void poll() {
        if (mRecord)
            quor::matchmaking::qr_process_queries_no_heartbeat(mRecord);
    }

private:
    static void basic(char* buffer, int length, void* self);
    std::string mBasic;
    bool mGiven = false;
    quor::matchmaking::qr_t mRecord = nullptr;
};

}  // namespace tarvos::test
