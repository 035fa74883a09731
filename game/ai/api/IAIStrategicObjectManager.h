#pragma once
// The bots' strategic-object manager, as far as the objectives tell it which of them exist and AI.kill empties
// it (it is reset, not deleted).
#include <string>

namespace quor::gw::ai {

class IAIStrategicObjectManager {
public:
    // An objective of the template exists, or is done.
    virtual void objectiveActivated(const std::string& templateName) = 0;
    virtual void objectiveDeactivated(const std::string& templateName) = 0;
    virtual void reset() = 0;
    // The areas start the level over; false when one could not.
    virtual bool resetAreas() { return true; }

protected:
    ~IAIStrategicObjectManager() = default;
};

// The strategic-object manager of the bots; null while there is none.
extern IAIStrategicObjectManager* aiStrategicObjectManager;

}  // namespace quor::gw::ai
