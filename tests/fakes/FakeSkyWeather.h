#pragma once
// The sky, weather and shadows subsystem as others meet it: a render font that records each line it is
// asked to draw ("50,448 Tool Benchmark"), and a sky that notes its closing ("sky.closeSky").
#include "core/RefCounted.h"
#include "fx/api/IFont.h"
#include "fx/api/Sky.h"

#include <string>
#include <vector>

namespace tarvos::test {

class FakeFont : public quor::tal2::RefCounted<quor::tal2::fx::IFont> {
public:
    void draw(float x, float y, const std::string& text) override {
        lines.push_back(std::to_string(int(x)) + "," + std::to_string(int(y)) + " " + text);
    }

    std::vector<std::string> lines;
};

class FakeSky : public quor::tal2::fx::Sky {
public:
    explicit FakeSky(std::vector<std::string>& log) : log(log) {}
    void closeSky() override { log.push_back("sky.closeSky"); }
    std::vector<std::string>& log;
};

}  // namespace tarvos::test
