#pragma once
// The bots' debug drawing, in its slot order: lines, sphere outlines, area outlines and texts in the world,
// colours as 0xAARRGGBB. The AI main object owns the one renderer; its constructor fills aiDebugRenderer and
// its destructor empties it.
#include "core/Vector.h"

#include <list>
#include <string>

namespace quor::tal2::fx {
class IFont;
}

namespace quor::gw::ai {

class IAIDebugRenderer {
public:
    virtual ~IAIDebugRenderer() = default;
    virtual void renderLine(const quor::tal2::Vec3& from, const quor::tal2::Vec3& to, unsigned int colour,
        float) = 0;
    virtual void renderSphereOutline(const quor::tal2::Vec3& centre, float radius, unsigned int colour, float) = 0;
    virtual void renderAreaLineStrip(const std::list<quor::tal2::Pos3>& corners, unsigned int colour, float,
        float) = 0;
    virtual void renderText(const quor::tal2::Vec3& position, const std::string& text, unsigned int colour,
        float) = 0;
    virtual void reset() = 0;
    // Once per AI tick with time left; it draws only while enabled.
    virtual void update() {}
    virtual void enable(bool) {}
    // The drawing pass: the queued lines, strips and outlines, then the queued texts with the font.
    virtual void draw() {}
    virtual void render(quor::tal2::fx::IFont*, quor::tal2::fx::IFont*) {}
};

// Makes the AI's debug renderer, which fills aiDebugRenderer itself; null until one is linked in.
extern IAIDebugRenderer* (*createAIDebugRenderer)();

// The AI's debug renderer (IAIDebugRenderer::instance); null while there is none.
extern IAIDebugRenderer* aiDebugRenderer;

}  // namespace quor::gw::ai
