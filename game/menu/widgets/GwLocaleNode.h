#pragma once
// Marks a locale valid once its string data have stopped resolving new texts: after an update in which the
// resolved count did not change, when such updates number 10 or more over the node's whole life.
#include "menu/Node.h"

namespace quor::vyne {

class GwLocaleData;

class GwLocaleNode : public Node {
    VYNE_CLASS(GwLocaleNode)

public:
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    int stableFrames() const { return mStableFrames; }

    GwLocaleData* locale = nullptr;

private:
    int mStableFrames = 0;
};

}  // namespace quor::vyne
