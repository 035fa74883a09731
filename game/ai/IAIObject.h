#pragma once
// The bots' component of a world object; objects only hold it in their slot so far.
#include "core/IBase.h"

namespace quor::gw::ai {

inline constexpr unsigned int IID_IAIObject = 9990001;

class IAIObject : public quor::tal2::IBase {
protected:
    ~IAIObject() = default;
};

}  // namespace quor::gw::ai
