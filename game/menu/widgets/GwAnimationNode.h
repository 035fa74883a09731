#pragma once
// Loads the numbered pictures of a frame animation (name_0.tga, name_1.tga ...), one per update while started,
// for other nodes to show; it paints nothing itself. A run that does not loop ends with start cleared.
#include <vector>

#include "menu/Node.h"

namespace quor::vyne {

class Data;

class GwAnimationNode : public Node {
    VYNE_CLASS(GwAnimationNode)

public:
    // Names are read up to 127 characters; the last frame number a menu file may ask for.
    static constexpr int kNameSize = 128;
    static constexpr int kLastFrameLimit = 1023;

    // Fails for a last frame outside 0 to kLastFrameLimit; the table then holds a picture per frame.
    bool onStream(System& system, Stream& stream) override;
    // False (the nodes after it are not updated) in the update that ends a run that does not loop.
    bool onUpdate(System& system, Mode& mode, Rectangle& rectangle, float seconds) override;

    Data* pictureName = nullptr;
    // The number of the last frame: frames run from 0 to this.
    int frames = 0;
    bool start = false;
    bool looping = false;
    int currentFrame = 0;
    // One picture per frame number, as loaded.
    std::vector<int> framePictures = std::vector<int>(1, 0);
};

}  // namespace quor::vyne
