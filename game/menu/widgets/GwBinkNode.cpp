/*
 * Shows still pictures in a rectangle, cross-fading from one movie picture to the next while play
 * is non-zero and showing the background picture otherwise. onUpdate picks the name, loads its
 * picture through show and advances the fade; onPaint only draws the resulting state. Both
 * branches share loadedName and shownPicture, so switching between them reloads only when the name
 * differs.
 */
#include "game/menu/widgets/GwBinkNode.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/StringHelpers.h"
#include "game/menu/api/FrontEndHost.h"
#include "menu/Data.h"
#include "menu/EffectPipe.h"
#include "menu/GlyphQuad.h"
#include "menu/PictureNode.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(GwBinkNode, Node, "quor::vyne::GwBinkNode")

bool GwBinkNode::onStream(System& system, Stream& stream) {
    const bool streamed = Node::onStream(system, stream) &&
                          stream.streamData(system, movieName, "Bink filename (without extension)", nullptr) &&
                          stream.streamData(system, backgroundPicture, "Background picture", nullptr) &&
                          stream.streamFloat(fadeTime, "Fade time") && stream.streamData(system, play, "Play", nullptr);
    // The flag makes this happen once, as streaming again would put the prefix in front of an
    // already changed name. A mod path "mods/x/" and the name "intro" give "../../mods/x/intro";
    // no separator is added between the two.
    if (streamed && pathFixPending && movieName) {
        pathFixPending = false;
        char name[kNameSize] = "";
        movieName->stringCopy(system, name, kNameSize);
        // Made by the menu file's class list, the node takes no parts: the mod is the menus' host's.
        gw::menu::FrontEndHost* host = gw::menu::frontEndHost;
        const std::string modPath = host ? host->getCurrentModPath() : std::string();
        movieName->set(system, tal2::formatString("../../%s%s", modPath.c_str(), name).c_str());
    }
    return streamed;
}

bool GwBinkNode::show(System& system, Data& name, const char* ending) {
    char text[kNameSize] = "";
    name.stringCopy(system, text, kNameSize);
    // Names are compared without the ending, and an unchanged name leaves the picture and the fade
    // alone. Without this test the fade would restart at each update.
    if (std::strcmp(text, loadedName) == 0)
        return false;
    std::memcpy(loadedName, text, sizeof loadedName);
    shownPicture = system.pictureHandle((std::string(text) + ending).c_str());
    fade = 0.0f;
    return true;
}

bool GwBinkNode::onUpdate(System& system, Mode&, Rectangle&, float seconds) {
    if (!play)
        return true;
    if (play->value(system) == 0.0f) {
        if (backgroundPicture)
            show(system, *backgroundPicture, "");
        return true;
    }
    if (movieName) {
        // The handle has to be taken before show replaces shownPicture, or the fade would have no
        // old picture to start from.
        const int before = shownPicture;
        if (show(system, *movieName, ".tga"))
            previousPicture = before;
    }
    if (fade < 1.0f)
        fade = fadeTime > 0.0f ? std::min(1.0f, fade + seconds / fadeTime) : 1.0f;
    return true;
}

void GwBinkNode::onPaint(System& system, Mode&, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) {
    if (!play)
        return;
    if (play->value(system) == 0.0f || !(fade < 1.0f)) {
        if (shownPicture)
            PictureNode::paintPicture(system, pipe, shownPicture, rectangle, clip);
        return;
    }
    const float left = rectangle.position.x, top = rectangle.position.y;
    const float right = left + rectangle.size.x, bottom = top + rectangle.size.y;
    const auto paint = [&](int picture, float alpha) {
        if (!picture)
            return;
        PaintData data = GlyphQuad::quad(left, top, right, bottom, rectangle.depth, {1, 1, 1, alpha}, clip);
        pipe.picturePaint(system, picture, data);
    };
    // The two alphas add up to 1: at a fade of 0.25 the old picture has 0.75 and the new one 0.25.
    // A handle of 0 is skipped, so with no previous picture the new one fades in alone.
    paint(previousPicture, 1.0f - fade);
    paint(shownPicture, fade);
}

}  // namespace quor::vyne
