#pragma once
// The entries of vehicles at lower detail, which place the vehicle themselves: Medium ground vehicles and
// boats along the move's points (to a point, after an object), Light vehicles along the strategic path.
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryMoveToMedium : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryMoveToObjectMedium : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryMoveToMediumBoat : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryMoveToObjectMediumBoat : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

class EntryMoveToLight : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

}  // namespace quor::gw::ai
