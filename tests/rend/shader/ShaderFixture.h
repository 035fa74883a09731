/*
 * Lets shader tests see what a render shader file makes its builder do. Each parameter goes to the
 * base class, which keeps it for typed reads, and is also written down as a line of text;
 * endShader then returns a plain fake shader or none. The fixture puts the fake renderer in its
 * slot before the manager is made and adds the builder last. The file handler is made but not
 * added, so a test that loads from files must add it to the manager first.
 */
#pragma once
// Render shader files in a fake disk behind a real file manager, a shader manager in the global slot with a
// builder "Rec" that writes down every call, and the Win32 layer that records debug output.
#include "rend/api/BSubShaderBuilder.h"
#include "rend/shader/ShaderHandler.h"
#include "rend/shader/ShaderManager.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeWin32.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class RecordingBuilder
    : public quor::tal2::RefCountedOn<quor::tal2::rend::BSubShaderBuilder<quor::tal2::rend::ISubShaderBuilder>,
          quor::tal2::rend::ISubShaderBuilder> {
public:
    std::string getName() override { return "Rec"; }
    bool beginShader(const std::string& name, const std::string& technique) override {
        // Drops the values of the shader before, so typed reads after a load see only the last
        // shader begun.
        clearParams();
        calls.push_back("begin " + name + " " + technique);
        mName = name;
        // A refused begin is still written down above.
        return !refuseBegin;
    }
    quor::tal2::rend::IShader* endShader() override {
        calls.push_back("end");
        // The new shader carries the name given to beginShader, and its reference passes to the
        // caller.
        return makeNone ? nullptr : new FakeShader(mName, false);
    }
    void setStringParam(const std::string& key, const std::string& value) override {
        // Without the call to the base class the value would be logged but could not be read back
        // with the getParam methods.
        BSubShaderBuilder::setStringParam(key, value);
        calls.push_back("text " + key + " [" + value + "]");
    }
    void setFloatParam(const std::string& key, float value) override {
        BSubShaderBuilder::setFloatParam(key, value);
        calls.push_back(line("float", key, value));
    }
    void setBoolParam(const std::string& key, bool value) override {
        BSubShaderBuilder::setBoolParam(key, value);
        calls.push_back(line("bool", key, value));
    }
    void setVectorParam(const std::string& key, const quor::tal2::Vec4& v) override {
        BSubShaderBuilder::setVectorParam(key, v);
        calls.push_back(line("vector", key, v.x, v.y, v.z, v.w));
    }
    std::string log() const {
        // Joined with "; " in call order, so a whole run can be compared as one string.
        std::string text;
        for (const std::string& call : calls)
            text += (text.empty() ? "" : "; ") + call;
        return text;
    }

    std::vector<std::string> calls;
    // Switches for tests of the failure paths: one makes beginShader refuse, the other makes
    // endShader return null.
    bool refuseBegin = false;
    bool makeNone = false;

private:
    // Writes the kind, the key and then each value after a space: a bool "b" that is true gives
    // "bool b true", and a float 1.0 gives "1".
    template <class... T>
    static std::string line(const char* kind, const std::string& key, const T&... values) {
        std::ostringstream text;
        text << std::boolalpha << kind << ' ' << key;
        ((text << ' ' << values), ...);
        return text.str();
    }
    std::string mName;
};

class ShaderFixture : public ::testing::Test {
protected:
    ShaderFixture() { manager->addBuilder(builder.get()); }
    void addFile(const std::string& path, const std::string& content) { mDisk.add(path, content); }
    std::vector<std::string> debugLines() const {
        std::vector<std::string> lines;
        // Keeps only the debug output calls. The prefix with its space is 19 characters long,
        // which is what substr cuts off; a changed prefix needs a changed number.
        for (const std::string& call : win32.calls)
            if (call.rfind("OutputDebugStringA ", 0) == 0)
                lines.push_back(call.substr(19));
        return lines;
    }

    FakeDiskFiles mDisk;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, renderer.get()};
    quor::tal2::SmartPtr<quor::tal2::rend::ShaderManager> manager{new quor::tal2::rend::ShaderManager()};
    ScopedSlot<quor::tal2::rend::IShaderManager*> mManagerSlot{quor::tal2::rend::shaderManager, manager.get()};
    quor::tal2::SmartPtr<RecordingBuilder> builder{new RecordingBuilder()};
    quor::tal2::SmartPtr<quor::tal2::rend::ShaderHandler> handler{new quor::tal2::rend::ShaderHandler()};
    FakeWin32 win32;
};

}  // namespace tarvos::test
