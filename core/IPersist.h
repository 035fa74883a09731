#pragma once
// Things that can name their class: the IBase operations and then the class id.
#include "core/IBase.h"

namespace quor::tal2 {

class IPersist : public IBase {
public:
    virtual unsigned int getClassID() = 0;

protected:
    ~IPersist() = default;
};

}  // namespace quor::tal2
