#pragma once
// Positioned transfers run in the background, in the order they were started, on one I/O thread of our
// own. The completion is called on that thread.
#include "platform/host/File.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace tarvos::host {

struct Transfer {
    std::shared_ptr<File> file;  // kept open until the transfer has ended
    bool write = false;
    void* buffer = nullptr;      // read into, or written from; the starter keeps it alive
    std::size_t count = 0;
    std::uint64_t offset = 0;
    // error: 0 or errno; bytes: what was moved.
    std::function<void(int error, std::size_t bytes)> done;
};

void startTransfer(Transfer transfer);

}  // namespace tarvos::host
