#pragma once
// Releases the objects a menu object owns; scalars, strings and handles are left alone.
#include "menu/Stream.h"

namespace quor::vyne {

class ClearStream : public Stream {
public:
    explicit ClearStream(bool recursive = false) : mRecursive(recursive) {}

    bool stream() override { return true; }
    bool streamList(System& system, List& list, const char* label) override;
    bool streamObject(System& system, Object*& object, const char* label, RuntimeClass* kind) override;
    virtual bool destroyObject(Object*& object);

private:
    bool mRecursive;
};

}  // namespace quor::vyne
