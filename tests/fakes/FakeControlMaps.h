/*
 * Keeps named control maps that hold no mappings, and one call log shared by the manager and its
 * maps. The manager passes its log by reference to each map it makes, which is how lookups and
 * resets land in a single sequence. A test adds its maps first, runs the code, then compares the
 * log.
 */
#pragma once
// A control-map manager for tests of code that looks maps up by name and resets them: it holds the maps the
// test names, and notes every lookup and reset in order ("get defaultGameControlMap", "reset <name>").
#include "core/RefCounted.h"
#include "io/api/IControlMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeControlMap : public quor::tal2::RefCounted<quor::tal2::io::IControlMap> {
public:
    // The log is held by reference, so it must outlive the map.
    FakeControlMap(std::string name, std::vector<std::string>& calls) : mName(std::move(name)), mCalls(calls) {}
    // Affects later "reset" entries only; a manager still finds the map under the name it was
    // added with.
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    int getID() override { return 0; }
    void setID(int) override {}
    bool axisExists(int) override { return false; }
    bool triggerExists(int) override { return false; }
    // This and the other mapping calls refuse with false and log nothing, so axes and triggers
    // keep reading as absent and idle.
    bool addAxisMapping(int, int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceAxes, bool, bool) override {
        return false;
    }
    bool addAxisMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceAxes, bool, bool) override {
        return false;
    }
    bool addAxisMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceButtons,
        quor::tal2::io::InputDeviceButtons, bool) override {
        return false;
    }
    bool addAxisMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceKeys,
        quor::tal2::io::InputDeviceKeys, bool) override {
        return false;
    }
    bool addAxisMapping(int, int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDevicePOVs, bool, bool,
        bool) override {
        return false;
    }
    bool addAxisMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceButtons,
        quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceKeys, bool) override {
        return false;
    }
    bool addAxisMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceKeys,
        quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceButtons, bool) override {
        return false;
    }
    bool addTriggerMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceButtons, float,
        bool) override {
        return false;
    }
    bool addTriggerMapping(int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceKeys, float, bool) override {
        return false;
    }
    bool addTriggerMapping(int, int, quor::tal2::io::InputDeviceFlags, quor::tal2::io::InputDeviceAxes, bool, float,
        float) override {
        return false;
    }
    bool removeMapping(unsigned int) override { return false; }
    void reset() override { mCalls.push_back("reset " + mName); }
    void setButtonRiseTime(float) override {}
    void setButtonFallTime(float) override {}
    float getAxisValue(int) override { return 0.0f; }
    bool isAxisValueAnalogue(int) override { return false; }
    bool getTriggerState(int) override { return false; }
    bool validate() override { return true; }
    void update(float) override {}

private:
    std::string mName;
    std::vector<std::string>& mCalls;
};

class FakeControlMapManager : public quor::tal2::RefCounted<quor::tal2::io::IControlMapManager> {
public:
    // A map the manager holds under its name.
    void add(const std::string& name) { mMaps[name] = std::make_unique<FakeControlMap>(name, calls); }

    void update(float) override {}
    // Nothing is made or logged here; maps come only from add.
    quor::tal2::io::IControlMap* create(const std::string&) override { return nullptr; }
    quor::tal2::io::IControlMap* getControlMap(const std::string& name) override {
        // Logged before the search, so a miss shows too: with only "a" added, asking for "b" notes
        // "get b" and returns null.
        calls.push_back("get " + name);
        auto found = mMaps.find(name);
        // The manager keeps ownership; the caller gets a plain pointer.
        return found == mMaps.end() ? nullptr : found->second.get();
    }
    // Lookup by number finds nothing and leaves no entry in the log.
    quor::tal2::io::IControlMap* getControlMap(int) override { return nullptr; }
    // The delete calls leave the maps in place, so pointers already handed out stay valid and the
    // name can still be found.
    void deleteControlMap(const std::string&) override {}
    void deleteControlMap(int) override {}
    void deleteControlMap(quor::tal2::io::IControlMap*) override {}
    void setActive(quor::tal2::io::IControlMap*) override {}
    quor::tal2::io::IControlMap* getActive() override { return nullptr; }

    // Declared before the maps, so it is destroyed after them and their references to it hold for
    // their whole lives.
    std::vector<std::string> calls;

private:
    // Adding a name again replaces its map and destroys the old one, which leaves earlier pointers
    // to it dangling.
    std::map<std::string, std::unique_ptr<FakeControlMap>> mMaps;
};

}  // namespace tarvos::test
