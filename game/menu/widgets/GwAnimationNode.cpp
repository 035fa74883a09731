#include "game/menu/widgets/GwAnimationNode.h"

#include "core/StringHelpers.h"
#include "menu/Data.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwAnimationNode, Node, "quor::vyne::GwAnimationNode")

bool GwAnimationNode::onStream(System& system, Stream& stream) {
    int count = frames;
    if (!Node::onStream(system, stream) ||
        !stream.streamData(system, pictureName, "Picture name (without extension)", nullptr) ||
        !stream.streamInt(count, "Frames"))
        return false;
    // The table is sized by the file's own count, so the count is held to what a menu may sensibly ask for. A
    // refused count is not kept: the release that follows a failed read streams the node again.
    if (count < 0 || count > kLastFrameLimit)
        return false;
    frames = count;
    framePictures.assign(static_cast<std::size_t>(frames) + 1, 0);
    return stream.streamBool(start, "Start") && stream.streamBool(looping, "Looping");
}

bool GwAnimationNode::onUpdate(System& system, Mode&, Rectangle&, float) {
    if (!pictureName || !start)
        return true;
    if (currentFrame > frames) {
        currentFrame = 0;
        if (!looping) {
            start = false;
            return false;
        }
    }
    // A count set from code after streaming grows the table too.
    if (static_cast<std::size_t>(currentFrame) >= framePictures.size())
        framePictures.resize(static_cast<std::size_t>(currentFrame) + 1, 0);
    char name[kNameSize] = "";
    pictureName->stringCopy(system, name, kNameSize);
    framePictures[static_cast<std::size_t>(currentFrame)] =
        system.pictureHandle(tal2::formatString("%s_%d.tga", name, currentFrame).c_str());
    ++currentFrame;
    return true;
}

}  // namespace quor::vyne
