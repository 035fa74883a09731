#pragma once
// The AI's registry of behaviour kinds: it makes a behaviour with its plan generator by type name, names the
// behaviour ids, and keeps the named urge curves behaviours are made with. It owns the curves, also those a
// later curve of the same name replaced, until reset; the caller of create owns the new behaviour, and the
// settings' generator table its generator. The AI module keeps the one instance in botBehaviourManager.
#include "core/RefCounted.h"
#include "game/ai/api/AISingletons.h"

#include <map>
#include <string>
#include <vector>

namespace quor::gw::ai {

class BBCreateFunction;
class UrgeCurve;

// The manager's class for the class registry's singleton rows.
inline constexpr unsigned int CID_BotBehaviourManager = 9990027;

class BotBehaviourManager : public quor::tal2::RefCounted<IBotBehaviourManager> {
public:
    // Registers the type names; no names, ids or curves.
    BotBehaviourManager();
    ~BotBehaviourManager() override;
    BotBehaviourManager(const BotBehaviourManager&) = delete;
    BotBehaviourManager& operator=(const BotBehaviourManager&) = delete;
    // The class factory of CID_BotBehaviourManager.
    static quor::tal2::IBase* classFactory(unsigned int iid, quor::tal2::IBase* outer);

    // Names an id below the settings' number of behaviours (the names table then ends at it); any other
    // index is ignored.
    void setBehaviourName(int index, const std::string& name) override;
    std::string getBehaviourName(int index) override;
    int getBehaviourId(const std::string& name) override;
    // A behaviour of the type for the named id, with the generator of that name when the type knows it, the
    // bit numbers of mask as its parameter list, the named curve (or none) and the weights; null with the
    // reason in error.
    BotBehaviour* create(const std::string& behaviourName, const std::string& typeName,
        const std::string& generatorName, int group, int mask, const std::string& curveName, float* weights,
        std::string& error) override;

    std::string createUCConstant(const std::string& name, float c) override;
    std::string createUCLinear(const std::string& name, float k, float m) override;
    std::string createUCXInverse(const std::string& name, float a, float b, float c, float d) override;
    // The curve of the name, or null.
    UrgeCurve* getUrgeCurve(const std::string& name) const;

    // Forgets the names and ids and deletes every curve; the types stay registered.
    void reset() override;

private:
    void storeCurve(const std::string& name, UrgeCurve* curve);

    std::map<std::string, const BBCreateFunction*> mCreateFunctions;
    std::map<std::string, int> mBehaviourIds;
    std::map<std::string, UrgeCurve*> mCurves;
    std::vector<UrgeCurve*> mReplacedCurves;
    std::vector<std::string> mBehaviourNames;
};

}  // namespace quor::gw::ai
