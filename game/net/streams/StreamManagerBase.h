#pragma once
// What every packet stream of a connection keeps besides its own state: its stream id (the first one given
// counts), the connection it serves, the code of its last failure and the bits its last block read took.
// Each call that can fail starts from no error, so getError always tells about the call just made.
#include "core/RefCounted.h"
#include "game/api/IStreamManager.h"

namespace quor::gw {

template <class Itf>
class StreamManagerBase : public quor::tal2::RefCounted<Itf> {
public:
    // The codes of getError.
    enum : int { kNoError = 0, kResendDoesNotFit = 1, kBadBlock = 2 };

    int getStreamManagerId() const override { return mStreamManagerId; }
    void setStreamManagerId(int id) override {
        if (mStreamManagerId == -1)
            mStreamManagerId = id;
    }
    void setConnectionId(int id) override { mConnectionId = id; }
    int getConnectionId() const { return mConnectionId; }
    int getError() override { return mError; }
    unsigned int getLastBlockBits() const { return mLastBlockBits; }

protected:
    ~StreamManagerBase() override = default;

    unsigned int mLastBlockBits = 0;
    int mConnectionId = -1;
    int mError = kNoError;
    int mStreamManagerId = -1;
};

}  // namespace quor::gw
