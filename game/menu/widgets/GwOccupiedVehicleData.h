#pragma once
// The seats of the vehicle the player is in: a state per seat (0 nobody, 1 the local player, 2 an empty seat, 3
// a team mate, 4 an enemy) and the dot picture of each state. The vehicle display publishes one as
// "Occupied/OccupiedData" and sets the states; one seat dot node per seat paints them.
#include <map>
#include <string>

#include "menu/Data.h"

namespace quor::vyne {

class GwOccupiedVehicleData : public Data {
    VYNE_CLASS(GwOccupiedVehicleData)

public:
    explicit GwOccupiedVehicleData(const char* name = nullptr);

    // Adds the seat when it has no state yet.
    bool setState(int seat, int state);
    // The system's handle of the state's picture; 0 for a seat without a state or a state without a picture.
    int getPictureHandle(System& system, int seat) const;

private:
    std::map<int, int> mSeatStates;
    std::map<int, std::string> mStatePictures;
};

}  // namespace quor::vyne
