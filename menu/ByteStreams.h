#pragma once
// Menu object streams over bytes held in memory: a host that keeps its menu files itself (a generator that
// writes them into a game root, a test) reads and writes them through these.
#include "menu/IStream.h"
#include "menu/OStream.h"

#include <utility>
#include <vector>

namespace quor::vyne {

using Bytes = std::vector<unsigned char>;

// Reads a copy of a byte vector; its end is known.
class MemoryIStream : public IStream {
public:
    explicit MemoryIStream(Bytes bytes) : mBytes(std::move(bytes)) {}
    int available() override { return static_cast<int>(mBytes.size()) - mPosition; }
    int skip(int count) override;
    int readBuffer(void* buffer, int count) override;
    int position() override { return mPosition; }
    bool setPosition(int position) override;
    bool endKnown() override { return true; }

private:
    Bytes mBytes;
    int mPosition = 0;
};

// Writes into a byte vector that outlives it.
class VectorOStream : public OStream {
public:
    explicit VectorOStream(Bytes& bytes) : mBytes(bytes) { mBytes.clear(); }
    int writeBuffer(const void* buffer, int count) override;
    int position() override { return mPosition; }
    bool setPosition(int position) override;

private:
    Bytes& mBytes;
    int mPosition = 0;
};

}  // namespace quor::vyne
