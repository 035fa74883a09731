#pragma once
// Object states between simulation ticks. Before the ticks of a frame run, the frame stores the
// transformations of the objects in the main local player's view; each player view then draws the objects
// in its view at the share of the tick interval that the frame's time has reached, between the stored state
// and the simulated one, and puts their own transformations back once the view is drawn. Only root objects
// flagged dynamic take part; below a root, only the parts of rotational bundles move, and leaves other than
// cameras are left alone with everything below them.
#include <cstddef>

namespace quor::tal2::rend {
class IRenderView;
}
namespace quor::tal2::world {
class ICompositeObject;
class IPlayer;
}  // namespace quor::tal2::world

namespace quor::gw {

struct FrameTiming;

// Keeps the hierarchy's transformations in the objects' stored transformations: a root's absolute one, a
// rotational bundle part's relative one.
void storeObjectState(quor::tal2::world::ICompositeObject* object);
// Moves the hierarchy to its state at t between the stored transformations (0) and the current ones (1),
// recording each object's own in the restore list. An object never stored, or moved 4 or more, keeps its own.
void interpolateObject(quor::tal2::world::ICompositeObject* object, float t);
// Gives the objects of the restore list back their recorded transformations, in the order recorded, and
// empties the list.
void restoreInterpolatedObjects();
std::size_t restoreListSize();

// t for the time now (seconds): now held to at most the timing's physicTime, without a lower bound; a view drawn
// before the store notes how far in its underflow.
float interpolationFraction(FrameTiming& timing, float now);
// The objects in the view's frustum, and the player's own vehicle (its camera for a free camera), stored or
// moved to t.
void storeVisibleObjects(quor::tal2::world::IPlayer* player, quor::tal2::rend::IRenderView* view);
void interpolateVisibleObjects(quor::tal2::world::IPlayer* player, quor::tal2::rend::IRenderView* view, float t);

}  // namespace quor::gw
