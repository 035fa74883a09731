#include "platform/host/AsyncIO.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tarvos::host {

namespace {

// The queue and its thread live for the whole process: the thread is detached and never stopped, so a
// transfer that ends while the program exits finds its queue still there.
class TransferQueue {
public:
    TransferQueue() { std::thread([this] { run(); }).detach(); }

    void push(Transfer transfer) {
        {
            std::lock_guard lock(mMutex);
            mQueue.push_back(std::move(transfer));
        }
        mReady.notify_one();
    }

private:
    void run() {
        for (;;) {
            Transfer transfer;
            {
                std::unique_lock lock(mMutex);
                mReady.wait(lock, [this] { return !mQueue.empty(); });
                transfer = std::move(mQueue.front());
                mQueue.pop_front();
            }
            std::size_t bytes = 0;
            int error = transfer.write
                            ? transfer.file->writeAt(transfer.buffer, transfer.count, transfer.offset, bytes)
                            : transfer.file->readAt(transfer.buffer, transfer.count, transfer.offset, bytes);
            transfer.file.reset();
            transfer.done(error, bytes);
        }
    }

    std::mutex mMutex;
    std::condition_variable mReady;
    std::deque<Transfer> mQueue;
};

}  // namespace

void startTransfer(Transfer transfer) {
    static TransferQueue* queue = new TransferQueue;
    queue->push(std::move(transfer));
}

}  // namespace tarvos::host
