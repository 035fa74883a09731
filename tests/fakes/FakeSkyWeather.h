#pragma once
// The sky, weather and shadows subsystem as others meet it: a render font that records each file it loads
// and each line it is asked to draw ("50,448 Tool Benchmark"), with the colour it had then; a sky that notes
// its closing, moving and drawing ("sky.closeSky", "sky.update", "sky.draw"); and a shadow manager that notes its
// life and drawing on a log ("shadows.make", "shadows.init 10", "shadows.drawVisible", "shadows.delete").
#include "core/RefCounted.h"
#include "fx/api/IFont.h"
#include "fx/api/IShadowManager.h"
#include "fx/api/Sky.h"

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeFont : public quor::tal2::RefCounted<quor::tal2::fx::IFont> {
public:
    ~FakeFont() override;
    bool load(const std::string& path) override {
        loads.push_back(path);
        return !refuseLoad;
    }
    void draw(float x, float y, const std::string& text) override {
        lines.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + " " + text);
        lineColours.push_back(colour);
    }
    int getHeight() override { return height; }
    void setColor(const quor::tal2::rend::Color32& value) override { colour = value; }
    quor::tal2::rend::Color32 getColor() override { return colour; }
    // 8 pixels wide per character.
    int getWidth(const std::string& text) override { return 8 * static_cast<int>(text.size()); }
    int getWidth(char) override { return 8; }
    void setScale(const quor::tal2::Vec2& value) override { scale = value; }
    quor::tal2::Vec2 getScale() override { return scale; }

    std::vector<std::string> loads;
    bool refuseLoad = false;
    std::vector<std::string> lines;
    std::vector<quor::tal2::rend::Color32> lineColours;
    quor::tal2::rend::Color32 colour{10, 20, 30, 40};
    int height = 11;
    quor::tal2::Vec2 scale{1.0f, 1.0f};
};

class FakeSky : public quor::tal2::fx::ISky {
public:
    explicit FakeSky(std::vector<std::string>& log);
    ~FakeSky() override;
    void closeSky() override { log.push_back("sky.closeSky"); }
    void update(float) override { log.push_back("sky.update"); }
    void draw(quor::tal2::rend::IRenderView*) override { log.push_back("sky.draw"); }
    std::vector<std::string>& log;
};

class FakeShadowManager : public quor::tal2::fx::IShadowManager {
public:
    explicit FakeShadowManager(std::vector<std::string>& log);
    ~FakeShadowManager() override;
    void init(int shadows) override { log.push_back("shadows.init " + std::to_string(shadows)); }
    quor::tal2::Vec4 getShadowColor() override { return colour; }
    void setShadowColor(const quor::tal2::Vec4& value) override { colour = value; }
    void setLightDirection(const quor::tal2::Vec3& direction) override {
        std::ostringstream line;
        line << "shadows.setLightDirection " << direction;
        log.push_back(line.str());
    }
    void drawVisible(quor::tal2::geom::ITerrain*, quor::tal2::rend::IRenderView*) override {
        log.push_back("shadows.drawVisible");
    }
    unsigned int getGenerationCount() override { return generated; }
    unsigned int getApplyCount() override { return applied; }
    void setCullEpsilon(float epsilon) override { cullEpsilon = epsilon; }
    float getCullEpsilon() override { return cullEpsilon; }
    void setUseFFPShadowGen(bool) override {}
    bool getUseFFPShadowGen() override { return true; }

    std::vector<std::string>& log;
    // Until the manager is given one.
    quor::tal2::Vec4 colour{0.5f, 0.5f, 0.5f, 0.5f};
    unsigned int generated = 0, applied = 0;
    float cullEpsilon = 0.0f;
};

}  // namespace tarvos::test
