#pragma once
// Names of the input records for code that only passes them on.

namespace quor::tal2::io {

enum PlayerInputMap : int;
template <class Map, int N>
class Input;
// What one player does in one input sample.
using PlayerInput = Input<PlayerInputMap, 55>;

}  // namespace quor::tal2::io
