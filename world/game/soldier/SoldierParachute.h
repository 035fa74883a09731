#pragma once
// SoldierParachute: the locomotion mode of a falling soldier: free fall steered by the camera, the
// parachute child opened and closed with its state bit, gliding, and the landing.

namespace quor::tal2::world {

class GWSoldier;
class IObject;

class SoldierParachute {
public:
    // The child named "Parachute", null when the template has none.
    IObject* getParachute() const { return mParachute; }
    void setParachute(IObject* parachute) { mParachute = parachute; }

private:
    friend class GWSoldier;

    IObject* mParachute = nullptr;
};

}  // namespace quor::tal2::world
