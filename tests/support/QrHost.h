#pragma once
// A hosted game's query port for join tests: a query record of its own on a given port of 127.0.0.1 (which no
// broadcast reaches: searches send to 127.0.0.1 itself) whose basic section is a fixed text and whose other sections are empty; answered when polled.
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
    // Knows the browser whose query socket is on this port of 127.0.0.1 (as if it had echoed its challenge), so
    // that its queries are answered at once.
    void know(int port);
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
