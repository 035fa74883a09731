#pragma once
// The device's streams 0 and 1 and its index buffer with the base vertex index. None takes a reference: a
// buffer going away clears the slots that hold it.
#include "platform/mac/D3D8.h"

#include <array>

class IDirect3DVertexBuffer8_Mac;
class IDirect3DIndexBuffer8_Mac;

namespace dx8 {

struct DeviceStreams {
    struct Stream {
        IDirect3DVertexBuffer8_Mac* buffer = nullptr;
        UINT stride = 0;
    };
    std::array<Stream, 2> streams{};
    IDirect3DIndexBuffer8_Mac* indices = nullptr;
    UINT baseVertexIndex = 0;

    void forget(const IDirect3DVertexBuffer8_Mac* buffer) {
        for (Stream& stream : streams)
            if (stream.buffer == buffer)
                stream = {};
    }
    void forget(const IDirect3DIndexBuffer8_Mac* buffer) {
        if (indices == buffer)
            indices = nullptr;
    }
};

}  // namespace dx8
