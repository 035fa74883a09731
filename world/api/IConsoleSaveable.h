#pragma once
// Everything that writes itself back as console lines.
#include "core/IBase.h"

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::world {

inline constexpr unsigned int IID_IConsoleSaveable = 0x3709A4FF;  // 923378943

class IConsoleSaveable : public IBase {
public:
    static constexpr unsigned int IID = IID_IConsoleSaveable;

    // Writes the lines in one write; true when the stream took every byte.
    virtual bool makeScript(io::IStream* stream) = 0;

protected:
    ~IConsoleSaveable() = default;
};

}  // namespace quor::tal2::world
