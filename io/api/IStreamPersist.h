#pragma once
// Objects that store themselves in a binary stream at its current position (collision meshes, portal
// meshes inside mesh files).
#include "core/IPersist.h"

namespace quor::tal2::io {

class IStream;

inline constexpr unsigned int IID_IStreamPersist = 0x53CE75FE;

class IStreamPersist : public IPersist {
public:
    static constexpr unsigned int IID = IID_IStreamPersist;
    using BaseInterface = IPersist;

    // False when the bytes are not the class's stream form; the object then keeps what it held.
    virtual bool load(IStream* stream) = 0;
    virtual bool save(IStream* stream) = 0;
    virtual bool isDirty() = 0;

protected:
    ~IStreamPersist() = default;
};

}  // namespace quor::tal2::io
