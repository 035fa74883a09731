#pragma once
// Whether this program has sound, chosen by the build (world/template/client, world/template/server): the
// game has; the dedicated server has none, so its templates keep no sound scripts (and write none back) and
// it makes no sound objects.
namespace quor::tal2::world {

bool programHasSound();

}  // namespace quor::tal2::world
