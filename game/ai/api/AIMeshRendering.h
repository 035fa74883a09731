#pragma once
// The debug display of the AI meshes, which only the game's drawing kit has: path finding switches it on and
// off and draws it through these hooks, which stay null where no drawing kit is linked in (the server).
namespace quor::tal2::rend {
class IRenderView;
}

namespace quor::gw::ai {

class IAIPathfinding;

extern void (*initAIMeshRendering)(IAIPathfinding* pathfinding);
extern void (*cleanUpAIMeshRendering)();
extern void (*renderAIMeshes)(quor::tal2::rend::IRenderView* view);

}  // namespace quor::gw::ai
