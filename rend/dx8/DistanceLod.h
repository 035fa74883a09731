#pragma once
// Level skipping by distance: proposals gather between decisions, which are taken at most once every 30
// frames in favour of the most detailed level proposed, and only when at least five levels remain below it.
namespace quor::tal2::rend {

class DistanceLod {
public:
    // The level to make the most detailed one in use, or -1 for no change.
    int decide(float factor, unsigned int levelCount, unsigned int frame);
    void reset() { *this = DistanceLod(); }

private:
    static constexpr short kNone = 100;
    static constexpr unsigned int kFramesBetweenDecisions = 30;
    static constexpr unsigned int kLevelsToKeep = 5;

    short mCurrentLod = 0;
    short mLodCandidate = kNone;
    unsigned int mNextLodFrame = 0;
};

}  // namespace quor::tal2::rend
