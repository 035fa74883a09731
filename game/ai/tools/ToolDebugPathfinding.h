#pragma once
// The path-finding debug tool: the developer looks at the ground and presses fire to place the start, again
// to place the goal; the tool checks both on the path map of the selected vehicle, takes their strategic
// positions in strategic mode, runs and times a local or strategic search through path finding, and draws
// the result with a block of text lines. Scripts start the same searches through the AITools console
// object.
#include "core/Timer.h"
#include "core/Vector.h"
#include "game/ai/api/MapPos.h"
#include "game/ai/tools/AIToolBase.h"

#include <iosfwd>
#include <memory>
#include <vector>

namespace quor::tal2::rend {
class ICircleRenderer;
}

namespace quor::gw::ai {

class ToolDebugPathfinding final : public AIToolBase<CID_ToolDebugPathfinding> {
public:
    using Vec3 = quor::tal2::Vec3;

    enum Mode : int { Local = 0, Strategic = 1, Full = 2 };

    ToolDebugPathfinding();
    ~ToolDebugPathfinding() override;

    // Becoming active readies the drawer and the paths; becoming inactive frees them.
    void setActive(bool active) override;
    // A fire press counts once the button was released since activation.
    void updateInput(float frameTime, quor::tal2::io::GameInput& gameInput, quor::tal2::io::PlayerInput& input,
        quor::tal2::rend::IRenderView* view) override;
    void update(float frameTime) override;
    void draw(quor::tal2::fx::IFont* font, quor::tal2::rend::IRenderView* view) override;

    // A new mode clears the success flag.
    void setPathfindingMode(Mode mode);
    Mode getPathfindingMode() const { return mMode; }
    // Only a vehicle of path finding.
    void setPathfindingVehicle(int vehicle);
    int getPathfindingVehicle() const { return mVehicle; }
    void setGoalRadius(float radius);
    float getGoalRadius() const { return mGoalRadius; }
    // Places both points and runs the mode's search at the next update.
    void pathfindingTrigger(const Vec3& start, const Vec3& goal);
    // The floats are accepted and not used; the searches use the tool's points' checks.
    void pathfinding_localSearch(int vehicle, float, const Vec3& start, const Vec3& goal);
    void pathfinding_strategicSearch(int vehicle, const Vec3& start, const Vec3& goal, float);
    void pathfinding_fullSearch(int, const Vec3&, const Vec3&) {}

    bool getSearchSucceeded() const { return mSearchSucceeded; }
    bool isWaitingForGoal() const { return mWaitingForGoal; }
    bool isStartSet() const { return mStartSet; }
    bool isGoalSet() const { return mGoalSet; }
    const Vec3& getStart() const { return mStart; }
    const Vec3& getGoal() const { return mGoal; }
    // Path 0 of the local searches (empty while inactive), and the strategic result's path.
    std::vector<MapPos> getLocalPath() const;
    std::vector<MapPos> getStrategicPath() const;

private:
    struct StrategicResult {
        std::vector<MapPos> path;
        std::vector<bool> pathValid;
        std::vector<MapPos> strategic;
        std::vector<bool> strategicValid, strategicFound;
        std::vector<MapPos> decoded;
        std::vector<bool> decodedValid;
    };

    bool vehicleInRange() const;
    bool isValid(const Vec3& point) const;
    // The point's strategic position into out, found set when there is one.
    void strategicPositionOf(const Vec3& point, Vec3& out, bool& found) const;
    void runModeSearch(const Vec3& start, const Vec3& goal);
    void requireResources();
    void releaseResources();
    void drawLocalSearch() const;
    void drawStrategicSearch() const;
    void drawFullSearch() const { drawStrategicSearch(); }
    void markPoint(const Vec3& point) const;
    void drawPointLine(quor::tal2::fx::IFont* font, float y, bool set, const Vec3& point, bool valid, bool found,
        const Vec3& strategic) const;

    int mVehicle = 0;
    float mGoalRadius = 0.0f;
    Mode mMode = Local;
    Vec3 mEye;
    bool mStartSet = false, mGoalSet = false, mStartValid = false, mGoalValid = false;
    Vec3 mStart, mGoal;
    bool mStartStrategicFound = false, mGoalStrategicFound = false;
    Vec3 mStartStrategic, mGoalStrategic;
    bool mTriggerPending = false;
    bool mFireHeld = true, mFireClicked = false;
    quor::Timer mTimer;
    bool mSearchSucceeded = false;
    Vec3 mFirstClickPoint;
    bool mWaitingForGoal = false;
    std::unique_ptr<quor::tal2::rend::ICircleRenderer> mCircleDrawer;
    std::unique_ptr<std::vector<std::vector<MapPos>>> mLocalPaths;
    std::unique_ptr<StrategicResult> mStrategicResult;
};

// The mode's words: "local", "strategic", "full". Writing another value writes nothing; reading another word
// fails and leaves the mode as it was.
std::ostream& operator<<(std::ostream& out, ToolDebugPathfinding::Mode mode);
std::istream& operator>>(std::istream& in, ToolDebugPathfinding::Mode& mode);

}  // namespace quor::gw::ai
