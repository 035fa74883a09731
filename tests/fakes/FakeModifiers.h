/*
 * Turns each event into one line of text in a public log, so a test can compare what an editor
 * passed on, and in what order, with plain strings. The drawing and random parameters are ignored,
 * and of the selection only its size at the time of a button event is noted.
 */
#pragma once
// A modifier for tests of the editors that hand it their events: it logs each call with what came with it
// ("pos 1.5 -3 4", "left 1 0 sel 2", "right 0 0", "key 120", "reset", "render"), under the name and hot key
// the test gives.
#include "tools/editors/StateModifier.h"

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeModifier final : public quor::tal2::tool::StateModifier {
public:
    using SelectionList = quor::tal2::tool::SelectionList;
    using RandParameters = quor::tal2::tool::RandParameters;

    // Only the pointer to the name is kept, so the text must outlive the modifier; a string
    // literal does.
    FakeModifier(const char* name, int hotKey) : mName(name), mHotKey(hotKey) {}

    void create() override { log.push_back("create"); }
    void destroy() override {}
    void reset() override { log.push_back("reset"); }
    void render(SelectionList&, quor::tal2::fx::IFont*, quor::tal2::rend::IRenderView*) override {
        log.push_back("render");
    }
    void onMousePos(quor::tal2::tool::MousePosArgument pointer, SelectionList&,
        quor::tal2::rend::IRenderView*) override {
        std::ostringstream line;
        // The stream writes 1.5 and -3 without trailing zeros, where to_string would give
        // "1.500000" for a float.
        line << "pos " << pointer.x << " " << pointer.y << " " << pointer.modifier;
        log.push_back(line.str());
    }
    void onMouseLeft(quor::tal2::tool::MouseButtonArgument button, RandParameters&, SelectionList& selection,
        quor::tal2::rend::IRenderView*) override {
        log.push_back(buttonLine("left", button, selection));
    }
    void onMouseRight(quor::tal2::tool::MouseButtonArgument button, RandParameters&, SelectionList& selection,
        quor::tal2::rend::IRenderView*) override {
        log.push_back(buttonLine("right", button, selection));
    }
    void onKeyUp(unsigned int key, SelectionList&, quor::tal2::rend::IRenderView*) override {
        log.push_back("key " + std::to_string(key));
    }
    // Kept in the field and not logged, so it doesn't show up among the events.
    void setSensitivity(float value) override { sensitivity = value; }
    const char* name() override { return mName; }
    int hotKey() override { return mHotKey; }

    // The calls of one kind ("pos", "left", ...), in order.
    std::vector<std::string> calls(const std::string& kind) const {
        // Matches on the start of the line only, so "key" finds "key 120", "re" finds both "reset"
        // and "render", and an empty kind returns the whole log.
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.rfind(kind, 0) == 0)
                found.push_back(line);
        return found;
    }

    std::vector<std::string> log;
    float sensitivity = 0.0f;

private:
    // Shared by both buttons so their lines have one form: pressed as 1 or 0, the modifier, then
    // the number selected.
    static std::string buttonLine(const char* kind, quor::tal2::tool::MouseButtonArgument button,
        const SelectionList& selection) {
        return std::string(kind) + " " + (button.pressed ? "1" : "0") + " " + std::to_string(button.modifier) +
               " sel " + std::to_string(selection.size());
    }

    const char* mName;
    int mHotKey;
};

}  // namespace tarvos::test
