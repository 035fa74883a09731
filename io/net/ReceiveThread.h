#pragma once
// The receive thread of the network server and client: runs its owner's receive loop, which ends when the
// owner's stop flag is set. The owner starts it, sets the flag, wakes its wait and joins it.
#include "core/Thread.h"

#include <functional>
#include <utility>

namespace quor::tal2::io {

class ReceiveThread final : public Thread {
public:
    explicit ReceiveThread(std::function<void()> loop) : mLoop(std::move(loop)) {}
    void run() override { mLoop(); }

private:
    std::function<void()> mLoop;
};

}  // namespace quor::tal2::io
