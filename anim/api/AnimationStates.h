#pragma once
// The numbers by which objects name states of the active animation state machine and the animation
// slots of a state, shared by the cursors and the objects that run them.
namespace quor::anim {

// A state is its index in the machine, in creation order from 0. Special values of state fields:
inline constexpr int kStateUnresolved = -1;  // the name is looked up at the next use
inline constexpr int kStateNone = -2;        // none, or a name the machine does not know
inline constexpr int kPoseState = 65535;     // "_POSE_": the cursor's pose state (the last reset's)

// Animation slots of a state: third person, first person, and the first-person slot when the state has
// two animations (else the third-person one).
inline constexpr int kThirdPersonSlot = 0;
inline constexpr int kFirstPersonSlot = 1;
inline constexpr int kFirstPersonIfAnySlot = 58;

}  // namespace quor::anim
