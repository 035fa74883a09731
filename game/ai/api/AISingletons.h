#pragma once
// The AI module's singletons besides the settings and the template managers: the information records, the
// console facade, the behaviour manager and the smart function container. The AI module creates each into
// its slot from its singleton list; AI.kill deletes the first three again (the facade takes the AI main
// object with it) and AI.reset makes them anew, while the smart function container stays. Each class comes
// with its own part of the AI; until then its slot stays empty.
#include "core/IBase.h"
#include "game/ai/api/InformationType.h"

#include <string>

namespace quor::gw::ai {

inline constexpr unsigned int IID_IInformationManager = 9990015;
inline constexpr unsigned int IID_IAIConsole = 9990016;
inline constexpr unsigned int IID_IBotBehaviourManager = 9990017;
inline constexpr unsigned int IID_ISmartFunctionContainer = 9990018;

class BotBehaviour;
class IAIObject;

// One information record: the AI object it describes, whether it has a unit view, and the kinds of object
// it knows it to be.
class IInformation {
public:
    virtual IAIObject* getAIObject() = 0;
    virtual bool hasUnitView() = 0;
    virtual bool isOfType(InformationType) { return false; }

protected:
    ~IInformation() = default;
};

// The table of information records the bots keep about world objects.
class IInformationManager : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IInformationManager;

    // The record of a handle (low 16 bits the slot plus one, high 16 bits its generation); null for 0, a
    // stale handle or one outside the table.
    virtual IInformation* getInformation(unsigned int) { return nullptr; }

protected:
    ~IInformationManager() = default;
};

// The AI console facade; its destruction deletes the AI main object.
class IAIConsole : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IAIConsole;

protected:
    ~IAIConsole() = default;
};

// The bots' behaviours by name.
class IBotBehaviourManager : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IBotBehaviourManager;

    // Forgets every behaviour name and urgency curve.
    virtual void reset() = 0;
    // Names a behaviour index; the name of an index (empty when out of range), and the index of a name (-1
    // when unknown).
    virtual void setBehaviourName(int, const std::string&) {}
    virtual std::string getBehaviourName(int) { return std::string(); }
    virtual int getBehaviourId(const std::string&) { return -1; }
    // A behaviour of the registered kind behaviourType for the named behaviour, its plan variant, parameter,
    // the bit numbers set in bitMask, the named urgency curve and the weights; null with the reason in
    // message.
    virtual BotBehaviour* create(const std::string& /*behaviourName*/, const std::string& /*behaviourType*/,
        const std::string& /*planName*/, int /*parameter*/, int /*bitMask*/, const std::string& /*urgeCurve*/,
        float* /*weights*/, std::string& /*message*/) {
        return nullptr;
    }
    // Stores a named urgency curve (a later one of the name replaces it); the manager's confirmation.
    virtual std::string createUCConstant(const std::string&, float) { return std::string(); }
    virtual std::string createUCLinear(const std::string&, float, float) { return std::string(); }
    virtual std::string createUCXInverse(const std::string&, float, float, float, float) { return std::string(); }

protected:
    ~IBotBehaviourManager() = default;
};

// The smart queries the console offers.
class ISmartFunctionContainer : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_ISmartFunctionContainer;

protected:
    ~ISmartFunctionContainer() = default;
};

extern IInformationManager* informationManager;
extern IAIConsole* aiConsole;
extern IBotBehaviourManager* botBehaviourManager;
extern ISmartFunctionContainer* smartFunctionContainer;

// The information slot's table as the AI's own class, for the AI objects that place their records; null
// when the slot is empty or holds another class.
class InformationManager;
InformationManager* informationManagerImpl();

// The record of a handle; null for 0 and whenever there is no information manager.
inline IInformation* getInformationOf(unsigned int handle) {
    return informationManager && handle != 0 ? informationManager->getInformation(handle) : nullptr;
}

}  // namespace quor::gw::ai
