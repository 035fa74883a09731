#pragma once
// A movie in a menu: while its play variable is 0 a still background picture, while it is not the movie, cross-
// faded from what was shown before. There is no video codec: the movie's name + ".tga" is loaded as a still
// picture, and the fade runs between stills. Background and movie share the loaded name, so each switch of play
// loads the other picture again.
#include "menu/Node.h"

namespace quor::vyne {

class Data;

class GwBinkNode : public Node {
    VYNE_CLASS(GwBinkNode)

public:
    // Names are read up to 127 characters.
    static constexpr int kNameSize = 128;

    // After the first stream that succeeds, the movie name becomes "../../" + the mod's folder + the name: a path
    // from the menu's picture folder to the mod's.
    bool onStream(System& system, Stream& stream) override;
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;
    void onPaint(System& system, Mode& mode, Rectangle& rectangle, Rectangle* clip, EffectPipe& pipe) override;

    int shownPicture = 0;
    int previousPicture = 0;
    Data* movieName = nullptr;
    Data* backgroundPicture = nullptr;
    Data* play = nullptr;
    float fadeTime = 0.0f;
    char loadedName[kNameSize] = "";
    // 0 to 1 after each change while the movie plays.
    float fade = 0.0f;
    bool pathFixPending = true;

private:
    // Loads the name (with the ending) as the shown picture when it is not the one loaded; true when it loaded.
    bool show(System& system, Data& name, const char* ending);
};

}  // namespace quor::vyne
