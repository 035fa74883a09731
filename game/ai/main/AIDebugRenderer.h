#pragma once
// The AI's scratch pad for debug drawing: any part of the AI queues lines, sphere outlines, ribbons and
// texts with a colour (0xAARRGGBB) and a lifetime in seconds of AI game time; the drawing pass draws and
// prints them every frame and the AI's update removes what has expired. While it lives it fills
// aiDebugRenderer. The server program's renderer has no drawers and queues nothing.
#include "game/ai/api/IAIDebugRenderer.h"

#include <list>
#include <memory>
#include <string>

namespace quor::tal2::rend {
class ICircleRenderer;
class ILineRenderer;
}  // namespace quor::tal2::rend

namespace quor::gw::ai {

class AIDebugRenderer final : public IAIDebugRenderer {
public:
    using Vec3 = quor::tal2::Vec3;
    using Pos3 = quor::tal2::Pos3;

    AIDebugRenderer();
    ~AIDebugRenderer() override;
    AIDebugRenderer(const AIDebugRenderer&) = delete;
    AIDebugRenderer& operator=(const AIDebugRenderer&) = delete;

    void renderLine(const Vec3& from, const Vec3& to, unsigned int colour, float lifetime) override;
    void renderSphereOutline(const Vec3& centre, float radius, unsigned int colour, float lifetime) override;
    void renderAreaLineStrip(const std::list<Pos3>& points, unsigned int colour, float halfWidth,
        float lifetime) override;
    void renderText(const Vec3& position, const std::string& text, unsigned int colour, float lifetime) override;
    // New drawers, and the line, outline and text queues emptied; the strips stay.
    void reset() override;
    // Removes what has outlived its lifetime; a strip of lifetime 0 stays until it was drawn once.
    void update() override;
    void draw() override;
    void render(quor::tal2::fx::IFont* font, quor::tal2::fx::IFont* second) override;
    void enable(bool on) override { setEnable(on); }

    // Switching an enabled renderer off resets it first. While off nothing is queued, drawn, printed or
    // expired.
    void setEnable(bool on);
    bool isEnabled() const { return mEnabled; }

    int getLineCount() const { return static_cast<int>(mLines.size()); }
    int getStripCount() const { return static_cast<int>(mStrips.size()); }
    int getOutlineCount() const { return static_cast<int>(mOutlines.size()); }
    int getTextCount() const { return static_cast<int>(mTexts.size()); }

private:
    struct Timed {
        unsigned int colour;
        float lifetime;
        float created;
    };
    struct Line : Timed {
        Vec3 from, to;
    };
    struct Strip : Timed {
        std::list<Pos3> points;
        float halfWidth;
    };
    struct Outline : Timed {
        Vec3 centre;
        float radius;
    };
    struct Text : Timed {
        Vec3 position;
        std::string text;
    };

    // The AI game time now (0 without a clock).
    static float now();
    // The drawers of this program (none in the server's).
    void makeDrawers();

    bool mEnabled = true;
    std::list<Line> mLines;
    std::list<Strip> mStrips;
    std::list<Outline> mOutlines;
    std::list<Text> mTexts;
    std::unique_ptr<quor::tal2::rend::ILineRenderer> mLineDrawer;
    std::unique_ptr<quor::tal2::rend::ICircleRenderer> mCircleDrawer;
};

}  // namespace quor::gw::ai
