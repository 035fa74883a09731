#pragma once
// The spatial index that keeps the object manager's grid entries, as far as the manager's registry
// uses it so far.
#include "core/IBase.h"

namespace quor::tal2::world {

inline constexpr unsigned int IID_ICuller = 50005;
inline constexpr unsigned int CID_QuadTreeCuller = 50006;
inline constexpr unsigned int CID_BinTreeCuller = 50007;

class ICuller : public IBase {
public:
    virtual void destroyObject(unsigned int handle) = 0;
    // Removes every entry.
    virtual void clear() = 0;

protected:
    ~ICuller() = default;
};

}  // namespace quor::tal2::world
