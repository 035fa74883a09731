#pragma once
// Things that can name their class: the IBase operations and then the class id.
#include "core/IBase.h"

namespace quor::tal2 {

inline constexpr unsigned int IID_IPersist = 2;

class IPersist : public IBase {
public:
    static constexpr unsigned int IID = IID_IPersist;

    virtual unsigned int getClassID() = 0;

protected:
    ~IPersist() = default;
};

}  // namespace quor::tal2
