#pragma once
// SoldierParachute: the locomotion mode of a falling soldier: free fall steered by the camera, the
// parachute child opened and closed with its state bit, gliding, and the landing.

namespace quor::tal2::world {

class Bundle;
class GWSoldier;
class GWSoldierTemplate;
class IObject;
class SoldierAnimator;
class SoldierBody;

class SoldierParachute {
public:
    SoldierParachute(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t, SoldierAnimator& animator);

    // Opens or closes the parachute with its state bit: the drag, the child and the landing states.
    void setIsParachuting(bool open);

    // The child named "Parachute", null when the template has none.
    IObject* getParachute() const { return mParachute; }
    void setParachute(IObject* parachute) { mParachute = parachute; }

private:
    friend class GWSoldier;

    Bundle& mSoldier;
    SoldierBody& mBody;
    const GWSoldierTemplate& mTemplate;
    SoldierAnimator& mAnimator;
    IObject* mParachute = nullptr;
};

}  // namespace quor::tal2::world
