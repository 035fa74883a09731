#pragma once
// The own execute of a statement that only holds goals for the vehicle entries: reached when no entry of the
// bot's vehicle serves the type, so it fails at once.
namespace quor::gw::ai {

inline bool standByExecute(bool& ok, bool& finished) {
    ok = false;
    finished = true;
    return false;
}

}  // namespace quor::gw::ai
