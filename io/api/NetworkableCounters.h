#pragma once
// The bits each kind of networkable read since it was last asked, as the network graphs show them. Each
// reader gives its kind's counter and sets it to 0. The game layer, which knows every kind, fills the table
// when its module starts; an empty reader counts as 0.
namespace quor::tal2::io {

// The kinds in the graphs' order.
enum NetworkableCounter : int {
    NCSimpleObject,
    NCRotationalBundle,
    NCFreeCamera,
    NCSoldier,
    NCItem,
    NCSpring,
    NCPlayerControlObject,
    NCKit,
    NCProjectile,
    NCFireArms,
    NCControlPoint,
    NCEngine,
    NCGamePlayer,
    NCScoreManager,
    NCSpawnPointManager,
    NCCount
};

using BitCounterReader = unsigned int (*)();
extern BitCounterReader networkableBitCounters[NCCount];

}  // namespace quor::tal2::io
