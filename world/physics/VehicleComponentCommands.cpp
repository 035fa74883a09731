// The console commands of the vehicle-component templates: each row acts on the active template when it
// is of the row's template class, and Sound.startEngines on the engines' class-wide switch.
#include "world/physics/VehicleComponentCommands.h"

#include "core/VectorConsole.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/WingTemplate.h"
#include "world/template/ActiveTemplate.h"

#include <istream>
#include <string>

namespace quor::tal2::world {
namespace {

// A float result in the stream's default form (six significant digits: 1234567 reads "1.23457e+06");
// read whole like any float argument.
struct SixDigits {
    float value = 0;
};

}  // namespace
}  // namespace quor::tal2::world

namespace quor::tal2::console {

template <>
struct TypeName<world::SixDigits> {
    static constexpr const char* value = "float";
};
template <>
struct Text<world::SixDigits> {
    static bool read(const std::string& text, world::SixDigits& value) { return Text<float>::read(text, value.value); }
    static void write(std::ostream& out, const world::SixDigits& value) { out << value.value; }
};

template <>
struct TypeName<world::heatBarType> {
    static constexpr const char* value = "heatBarType";
};
// Never fails: a word it does not know is red.
template <>
struct Text<world::heatBarType> {
    static bool read(const std::string& text, world::heatBarType& value) {
        InputText input(text);
        input.stream() >> value;
        return true;
    }
    static void write(std::ostream& out, world::heatBarType value) { out << static_cast<int>(value); }
};

}  // namespace quor::tal2::console

namespace quor::tal2::world {
namespace {

using namespace console;

template <class T, unsigned int C>
T* active() {
    return activeTemplateOf<T, C>();
}

// A float property straight on a field of the active template of class C.
template <class T, unsigned int C, auto Field>
ConsoleRow floatField(const char* name) {
    return onActive<T, C>(property(
        name, [] { return SixDigits{active<T, C>()->*Field}; },
        [](const SixDigits& value) { active<T, C>()->*Field = value.value; }));
}
// A float property through the template's getter and setter.
template <class T, unsigned int C, auto Get, auto Set>
ConsoleRow floatProperty(const char* name) {
    return onActive<T, C>(property(
        name, [] { return SixDigits{(active<T, C>()->*Get)()}; },
        [](const SixDigits& value) { (active<T, C>()->*Set)(value.value); }));
}
// A method that writes one float field, or calls one float setter.
template <class T, unsigned int C, auto Field>
ConsoleRow floatSetter(const char* name) {
    return onActive<T, C>(method(name, [](float value) { active<T, C>()->*Field = value; }));
}
template <class T, unsigned int C, auto Set>
ConsoleRow floatCall(const char* name) {
    return onActive<T, C>(method(name, [](float value) { (active<T, C>()->*Set)(value); }));
}
template <class T, unsigned int C, auto Field>
ConsoleRow vectorSetter(const char* name) {
    return onActive<T, C>(method(name, [](const Vec3& value) {
        active<T, C>()->*Field = value;
    })).argType(0, "Math::Vec3");
}

using E = EngineTemplate;
constexpr unsigned int kE = CID_EngineTemplate;
using S = SpringTemplate;
constexpr unsigned int kS = CID_SpringTemplate;
using F = FloatingBundleTemplate;
constexpr unsigned int kF = CID_FloatingBundleTemplate;
using G = LandingGearTemplate;
constexpr unsigned int kG = CID_LandingGearTemplate;
using W = WingTemplate;
constexpr unsigned int kW = CID_WingTemplate;

}  // namespace

const ConsoleTable& vehicleComponentCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<E, kE>(property(
            "engineType", [] { return active<E, kE>()->getEngineType(); },
            [](int type) { active<E, kE>()->setEngineType(type); })),
        floatField<E, kE, &E::mTorque>("torque"),
        floatField<E, kE, &E::mDifferential>("differential"),
        onActive<E, kE>(property(
            "numberOfGears", [] { return active<E, kE>()->getNumberOfGears(); },
            [](int gears) { active<E, kE>()->setNumberOfGears(gears); })),
        floatField<E, kE, &E::mGearUp>("gearUp"),
        floatField<E, kE, &E::mGearDown>("gearDown"),
        floatField<E, kE, &E::mGearChangeTime>("gearChangeTime"),
        floatField<E, kE, &E::mNoPropellerEffectAtSpeed>("noPropellerEffectAtSpeed"),
        floatField<E, kE, &E::mHeatIncrement>("heatIncrement"),
        floatField<E, kE, &E::mCoolingFactor>("coolingFactor"),
        onActive<E, kE>(property(
            "inverseHeatBar", [] { return active<E, kE>()->mInverseHeatBar; },
            [](bool inverse) { active<E, kE>()->mInverseHeatBar = inverse; })),
        onActive<E, kE>(method("setHeatBarType", [](heatBarType type) { active<E, kE>()->mHeatBarType = type; })),
        onActive<E, kE>(method("getHeatBarType", [] { return active<E, kE>()->mHeatBarType; })),
        vectorSetter<S, kS, &S::mPositionalFixation>("setPositionalFixation"),
        vectorSetter<S, kS, &S::mAxisFixation>("setAxisFixation"),
        floatProperty<S, kS, &S::getStrength, &S::setStrength>("strength"),
        floatProperty<S, kS, &S::getDamping, &S::setDamping>("damping"),
        floatCall<F, kF, &F::setWaterHeight>("setWaterHeight"),
        floatCall<F, kF, &F::setDragModifier>("setDragModifier"),
        floatCall<F, kF, &F::setHullHeight>("setHullHeight"),
        floatCall<F, kF, &F::setFloatMaxLift>("setFloatMaxLift"),
        floatCall<F, kF, &F::setFloatMinLift>("setFloatMinLift"),
        floatField<G, kG, &G::mGearDownHeight>("gearDownHeight"),
        floatField<G, kG, &G::mGearUpHeight>("gearUpHeight"),
        floatField<G, kG, &G::mGearDownEngineInput>("gearDownEngineInput"),
        floatField<G, kG, &G::mGearUpEngineInput>("gearUpEngineInput"),
        onActive<W, kW>(method("listTemplates", [] { return active<W, kW>()->listTemplates(); })),
        floatSetter<W, kW, &W::mPitchOffset>("setPitchOffset"),
        vectorSetter<W, kW, &W::mPositionOffset>("setPositionOffset"),
        floatSetter<W, kW, &W::mWingLift>("setWingLift"),
        floatSetter<W, kW, &W::mFlapLift>("setFlapLift"),
        floatCall<W, kW, &W::setRegulateToLift>("setRegulateToLift"),
        floatCall<W, kW, &W::setWingToRegulatorRatio>("setWingToRegulatorRatio"),
        SetConsoleClassDefaults("Sound", 2),
        property("startEngines", &Engine::m_alwaysPlaySound),
    };
    return table;
}

}  // namespace quor::tal2::world
