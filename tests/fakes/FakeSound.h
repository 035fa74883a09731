#pragma once
// The sound engine as templates and simple objects meet it: performance templates that remember the
// script parsed into them, a parser that parses only the files the test names, and sound objects that
// log what they are told.
#include "sound/api/IPerformanceTemplate.h"
#include "sound/api/ISoundEngine.h"
#include "world/api/ISoundObject.h"

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakePerformanceTemplate : public quor::gw::IPerformanceTemplate {
public:
    FakePerformanceTemplate() { ++alive; }
    ~FakePerformanceTemplate() override { --alive; }

    std::string script;  // the path parsed into it
    static inline int alive = 0;
};

class FakeSoundObject : public quor::tal2::world::ISoundObject {
public:
    explicit FakeSoundObject(std::vector<std::string>& log) : log(log) { ++alive; }
    ~FakeSoundObject() override {
        --alive;
        log.push_back("sound.delete");
    }
    void add(quor::gw::IPerformanceTemplate* t) override {
        log.push_back("sound.add " + (t ? static_cast<FakePerformanceTemplate*>(t)->script : std::string("null")));
    }
    void play() override { log.push_back("sound.play"); }
    void stop() override { log.push_back("sound.stop"); }
    void setModifier(unsigned int index, float value) override {
        std::ostringstream line;
        line << "sound.setModifier " << index << " " << value;
        log.push_back(line.str());
    }
    void setObject(quor::tal2::world::IObject* o) override {
        object = o;
        log.push_back("sound.setObject");
    }
    void attachToListener(bool) override { log.push_back("sound.attachToListener"); }

    std::vector<std::string>& log;
    quor::tal2::world::IObject* object = nullptr;
    static inline int alive = 0;
};

// The sound engine and the world's sound object manager in one.
class FakeSound : public quor::gw::ISoundEngine, public quor::tal2::world::ISoundObjectManager {
public:
    explicit FakeSound(std::vector<std::string>& log) : log(log) {}
    FakeSound(const FakeSound&) = delete;
    FakeSound& operator=(const FakeSound&) = delete;

    quor::gw::IPerformanceTemplate* createPerformanceTemplate() override { return new FakePerformanceTemplate(); }
    bool parseSoundScript(const std::string& path, quor::gw::IPerformanceTemplate* t) override {
        parsed.push_back(path);
        if (!scripts.count(path))
            return false;
        static_cast<FakePerformanceTemplate*>(t)->script = path;
        return true;
    }
    void addRunTimeDirectory(const std::string& name, const std::string& directory) override {
        log.push_back("parser.addRunTimeDirectory " + name + " " + directory);
    }
    quor::tal2::world::ISoundObject* createSoundObject() override { return new FakeSoundObject(log); }

    std::vector<std::string>& log;
    std::set<std::string> scripts;  // the paths that parse
    std::vector<std::string> parsed;
};

}  // namespace tarvos::test
