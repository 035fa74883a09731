#pragma once
// Where the engine menu system reads localised strings by their numeric id: the game sets one on its menu
// system; without one every locale string reads empty.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::menu {

inline constexpr unsigned int IID_ILocaleSource = 0x4C0CA1E5;

class ILocaleSource : public IBase {
public:
    static constexpr unsigned int IID = IID_ILocaleSource;

    // Empty for an id it does not know.
    virtual std::wstring getLocaleString(unsigned int id) = 0;

protected:
    ~ILocaleSource() = default;
};

}  // namespace quor::tal2::menu
