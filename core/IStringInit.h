#pragma once
// Objects set up from one line of text (a mesh template from its file name).
#include "core/IBase.h"

#include <string>

namespace quor::tal2 {

inline constexpr unsigned int IID_IStringInit = 40008;

class IStringInit : public IBase {
public:
    static constexpr unsigned int IID = IID_IStringInit;

    // False when the text does not set the object up.
    virtual bool init(const std::string& text) = 0;

protected:
    ~IStringInit() = default;
};

}  // namespace quor::tal2
