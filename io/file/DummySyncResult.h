#pragma once
// The result of a transfer that finished before its begin call returned: complete from the start,
// holding the value the transfer produced (for streams, the bytes moved).
#include "core/RefCounted.h"
#include "io/api/IStream.h"

namespace quor::tal2::io {

template <class T>
class DummySyncResult : public RefCounted<IAsyncResult> {
public:
    explicit DummySyncResult(T value) : mValue(value) {}

    bool isCompleted() override { return true; }
    bool wait(unsigned int) override { return true; }

    T getValue() const { return mValue; }

    virtual ~DummySyncResult() = default;

private:
    T mValue;
};

// The bytes a finished immediate transfer moved; 0 for a null or any other kind of result.
inline unsigned int syncResultBytes(IAsyncResult* result) {
    auto* sync = dynamic_cast<DummySyncResult<unsigned int>*>(result);
    return sync ? sync->getValue() : 0;
}

}  // namespace quor::tal2::io
