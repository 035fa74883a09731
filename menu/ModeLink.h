#pragma once
// The link a chain under a Mode of its own paints through: over a pipe that carries an effect, a child link
// with that Mode's enable direction and value; over a plain pipe, the pipe itself.
#include "menu/EffectPipe.h"

namespace quor::vyne {

class Mode;
class Node;
class System;

class ModeLink {
public:
    ModeLink(System& system, Node* node, const Mode& mode, EffectPipe& pipe);
    ModeLink(const ModeLink&) = delete;
    ModeLink& operator=(const ModeLink&) = delete;

    EffectPipe& pipe() { return mPipe ? *mPipe : mLink; }

private:
    EffectPipe mLink;
    EffectPipe* mPipe = nullptr;
};

}  // namespace quor::vyne
