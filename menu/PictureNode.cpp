#include "menu/PictureNode.h"

#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/Stream.h"
#include "menu/Style.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(PictureNode, Node, "quor::vyne::PictureNode")
VYNE_DEFINE_CLASS(TextNode, Node, "quor::vyne::TextNode")

void PictureNode::paintPicture(System& system, EffectPipe& pipe, int picture, const Rectangle& r, Rectangle* clip) {
    const float left = r.position.x, top = r.position.y;
    PaintData data = GlyphQuad::quad(left, top, left + r.size.x, top + r.size.y, r.depth, Color(1, 1, 1, 1), clip);
    pipe.picturePaint(system, picture, data);
}

void PictureNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    paintPicture(system, pipe, picture, rectangle, clip);
}

bool PictureNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamPicture(system, picture, "Picture");
}

void TextNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (string)
        Style::paint(system, style, rectangle, clip, pipe, string, 0);
}

bool TextNode::onStream(System& system, Stream& stream) {
    return Node::onStream(system, stream) && stream.streamData(system, string, "String", nullptr) &&
           stream.streamStyle(system, style, "Style", nullptr);
}

void registerPictureNodeClasses() {
    PictureNode::absoluteClass();
    TextNode::absoluteClass();
}

}  // namespace quor::vyne
