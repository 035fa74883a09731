#pragma once
// An event log that writes each event to the call log as one line: "event <name> <player id or null>"
// followed by " <param>=<value>" for each parameter.
#include "game/api/IEventLogger.h"
#include "game/api/ISetup.h"
#include "tests/fakes/CallLog.h"
#include "world/api/IPlayer.h"

#include <sstream>
#include <string>

namespace tarvos::test {

class FakeEventLogger : public quor::gw::IEventLogger {
public:
    explicit FakeEventLogger(CallLog& log);
    virtual ~FakeEventLogger();

    void beginRound() override { log.push_back("beginRound"); }
    void endRound() override { log.push_back("endRound"); }
    void beginEvent(const std::string& name, quor::tal2::world::IPlayer* player) override {
        line.str("");
        line << "event " << name << " " << (player ? std::to_string(player->getId()) : std::string("null"));
    }
    void addEventParam(const std::string& name, const std::string& text) override { line << " " << name << "=" << text; }
    void addEventParam(const std::string& name, int value) override { line << " " << name << "=" << value; }
    void addEventParam(const std::string& name, const quor::tal2::Vec3& v) override {
        line << " " << name << "=" << v.x << "/" << v.y << "/" << v.z;
    }
    void endEvent() override { log.push_back(line.str()); }
    void logRoundStats(quor::tal2::world::IPlayerManager*) override { log.push_back("logRoundStats"); }

    CallLog& log;

private:
    std::ostringstream line;
};

// A statistics recorder: only its presence counts.
class FakeStatsRecorder : public quor::gw::IStatsRecorder {
public:
    virtual ~FakeStatsRecorder();
};

}  // namespace tarvos::test
