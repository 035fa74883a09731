/*
 * Compares the locale's resolved count with the copy kept from an earlier update and sets Valid to
 * 1 once they agree often enough.
 */
#include "game/menu/widgets/GwLocaleNode.h"

#include "game/menu/widgets/GwLocaleData.h"
#include "menu/Stream.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwLocaleNode, Node, "quor::vyne::GwLocaleNode")

bool GwLocaleNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamTyped(system, locale, "Locale");
}

bool GwLocaleNode::onUpdate(System& system, Mode&, Rectangle&, float) {
    if (!locale)
        return true;
    if (locale->resolvedCount() == locale->lastSeenCount()) {
        ++mStableFrames;
        if (mStableFrames >= 10 && locale->valid)
            locale->valid->set(system, 1.0f);
    } else {
        // The copy lives in the locale, where invalidate puts it back to -1, so one update must
        // pass here before the counts can match.
        locale->lastSeenCount() = locale->resolvedCount();
    }
    return true;
}

}  // namespace quor::vyne
