/*
 * Resolves a seat to a picture handle in two steps, seat to state and state to picture name, with
 * the name turned into a handle on each call.
 */
#include "game/menu/widgets/GwOccupiedVehicleData.h"

#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwOccupiedVehicleData, Data, "quor::vyne::GwOccupiedVehicleData")

GwOccupiedVehicleData::GwOccupiedVehicleData(const char* name)
    : Data(name), mStatePictures{{0, "empty.tga"}, {1, "Icon_vehicledot_local.tga"}, {2, "Icon_vehicledot_empty.tga"},
                      {3, "Icon_vehicledot_friend.tga"}, {4, "Icon_vehicledot_enemy.tga"}} {}

// Any state number is accepted; one without a picture only shows later, as handle 0.
bool GwOccupiedVehicleData::setState(int seat, int state) {
    mSeatStates[seat] = state;
    return true;
}

// Looks up with find, so asking about an unknown seat does not add it.
int GwOccupiedVehicleData::getPictureHandle(System& system, int seat) const {
    const auto seatState = mSeatStates.find(seat);
    if (seatState == mSeatStates.end())
        return 0;
    const auto picture = mStatePictures.find(seatState->second);
    return picture == mStatePictures.end() ? 0 : system.pictureHandle(picture->second.c_str());
}

}  // namespace quor::vyne
