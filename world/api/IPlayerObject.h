#pragma once
// The widest object layer: composite objects that players control and that replicate.
#include "world/api/ICompositeObject.h"

namespace quor::tal2::world {

inline constexpr unsigned int CID_PlayerObject = 50061;

class IPlayerObject : public ICompositeObject {
public:
    using BaseInterface = ICompositeObject;

    virtual signed char getLayerId() = 0;
    virtual void setLayerId(signed char id) = 0;
    // Where concrete classes create their networkable component.
    virtual bool initNetworkableComp() = 0;
    virtual void analyseNetworkableObject() = 0;

protected:
    ~IPlayerObject() override = default;
};

}  // namespace quor::tal2::world
