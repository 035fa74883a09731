#pragma once
// Styles painting into a log: a System whose font metrics, line height and display ratio a test sets, and
// an effect at the head of the pipe that keeps every character quad with its text position.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "menu/Effect.h"
#include "menu/EffectPipe.h"
#include "menu/MenuClasses.h"
#include "menu/Style.h"
#include "menu/ValueData.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {

// Every glyph is the RecordingSystem's (before 1, width 8, after 1, height 12, ascent 10) unless set here.
class StyleSystem : public RecordingSystem {
public:
    bool charMetrics(int character, int font, CharacterMetrics& metrics) override {
        ++metricsCalls;
        lastFont = font;
        const auto it = glyphs.find(character);
        if (it == glyphs.end())
            return RecordingSystem::charMetrics(character, font, metrics);
        metrics = it->second;
        return true;
    }
    float fontHeight(int) override {
        ++heightCalls;
        return lineHeight;
    }
    float loadedFontRatio(int) override { return ratio; }

    std::map<int, CharacterMetrics> glyphs;
    float lineHeight = kLineHeight;
    float ratio = 1.0f;
    int metricsCalls = 0;
    int lastFont = -1;
    int heightCalls = 0;
};

struct LoggedGlyph {
    int character;
    int position;
    float x, y, width, height;
};

// Refuses the character quads from the given count on (never with -1).
class GlyphLog : public Effect {
public:
    bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) override {
        if (refuseFrom >= 0 && static_cast<int>(glyphs.size()) >= refuseFrom)
            return false;
        const Vertex& a = data.vertices[0];
        const Vertex& c = data.vertices[2];
        glyphs.push_back({character, index, a.x, a.y, c.x - a.x, c.y - a.y});
        return Effect::charPaint(system, character, font, index, data, link);
    }
    std::vector<LoggedGlyph> glyphs;
    int refuseFrom = -1;
};

class StyleFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerMenuClasses(); }

    // The text painted with the style (the System's without one) in the rectangle.
    const std::vector<LoggedGlyph>& paint(Style* style, const char* content, Rectangle r) {
        text.set(system, content);
        Style::paint(system, style, r, nullptr, pipe, &text, 0);
        return log.glyphs;
    }
    std::string characters() const {
        std::string out;
        for (const LoggedGlyph& g : log.glyphs)
            out += static_cast<char>(g.character);
        return out;
    }
    static Rectangle rect(float x, float y, float width, float height) { return Rectangle{{x, y}, {width, height}, 0}; }

    StyleSystem system;
    GlyphLog log;
    EffectPipe root;
    EffectPipe pipe{&root, &log, 1};
    StringData text;
};

}  // namespace quor::vyne::test
