#pragma once
// The behaviour manager's rows: one per behaviour type name, with the behaviour class it makes and the
// generator names it accepts (each naming the generator class). A row makes the generator of the first equal
// name through that class's maker and then the behaviour through its class's maker. A class not built yet
// has no maker: a row without behaviour maker makes nothing, and a generator without maker is missing.
#include <map>
#include <string>
#include <vector>

namespace quor::gw::ai {

class BotBehaviour;
class PlanGenerator;
class UrgeCurve;

// What a behaviour constructor may take; each behaviour class's maker picks its own.
struct BehaviourArguments {
    unsigned char id;
    unsigned char group;
    PlanGenerator* generator;
    const std::vector<unsigned short>& list;
    UrgeCurve* curve;
    float* weights;
};
// Makes a behaviour; null (reported) when it cannot be allocated.
using BehaviourMaker = BotBehaviour* (*)(const BehaviourArguments&);
// The makers by behaviour class name ("BBBailOut").
std::map<std::string, BehaviourMaker>& behaviourMakers();

class BBCreateFunction {
public:
    struct Generator {
        const char* name;
        const char* className;
    };
    // Plain rows make their behaviour from id and group only: no generator, list, curve or weights.
    BBCreateFunction(const char* behaviourClass, std::vector<Generator> generators, bool plain = false)
        : mBehaviourClass(behaviourClass), mGenerators(std::move(generators)), mPlain(plain) {}
    virtual ~BBCreateFunction() = default;

    bool hasMaker() const;
    // The behaviour, or null when it cannot be made (a failed generator leaves it without one).
    virtual BotBehaviour* create(int behaviourId, const std::string& generatorName, int group,
        const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights) const;

    const char* getBehaviourClass() const { return mBehaviourClass; }

private:
    PlanGenerator* makeGenerator(const std::string& name, int behaviourId) const;

    const char* mBehaviourClass;
    std::vector<Generator> mGenerators;
    bool mPlain;
};

// The 21 type names with their rows, in registration order.
struct BBCreateRow {
    const char* typeName;
    BBCreateFunction function;
};
const std::vector<BBCreateRow>& bbCreateRows();

}  // namespace quor::gw::ai
