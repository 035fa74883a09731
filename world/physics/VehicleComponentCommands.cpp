// The console commands of the vehicle-component templates: each row acts on the active template when it
// is of the row's template class, and Sound.startEngines on the engines' class-wide switch.
#include "world/physics/VehicleComponentCommands.h"

#include "core/VectorConsole.h"
#include "world/physics/EngineTemplate.h"
#include "world/physics/FloatingBundleTemplate.h"
#include "world/physics/LandingGearTemplate.h"
#include "world/physics/SpringTemplate.h"
#include "world/physics/WingTemplate.h"
#include "world/template/SettingConsole.h"

#include <istream>
#include <string>

namespace quor::tal2::console {

// Gives the console a printable name for the enum, which the heat bar commands below take and
// return.
template <>
struct TypeName<world::heatBarType> {
    static constexpr const char* value = "heatBarType";
};
// Never fails: a word it does not know is red.
template <>
struct Text<world::heatBarType> {
    // The enum's own stream operator turns the word into a value. The stream's state is not looked
    // at afterwards, so the caller gets true for every input.
    static bool read(const std::string& text, world::heatBarType& value) {
        InputText input(text);
        input.stream() >> value;
        return true;
    }
    // Output is the enumerator's number, whereas reading goes through the enum's stream operator.
    static void write(std::ostream& out, world::heatBarType value) { out << static_cast<int>(value); }
};

}  // namespace quor::tal2::console

namespace quor::tal2::world {
namespace {

using namespace console;

// A float property straight on a setting.
template <class Rows, auto Field>
ConsoleRow floatField() {
    // Name, getter and setter all come from the one member pointer, so they cannot drift apart.
    // Field is a template argument, which lets the lambdas work without captures. Rows::settings()
    // is called inside them, at the time the command runs, so the row follows the template that is
    // active then and not the one active when the table was built.
    return Rows::onTemplate(property(
        Rows::template nameOf<Field>(), [] { return Rows::settings()->*Field; },
        [](float value) { Rows::settings()->*Field = value; }));
}
// A method that writes one float or vector setting.
template <class Rows, auto Field>
ConsoleRow floatSetter() {
    // A method with one argument and no getter: the console can set the value through this row but
    // not read it back. Use floatField where reading is needed too.
    return Rows::onTemplate(
        method(Rows::template nameOf<Field>(), [](float value) { Rows::settings()->*Field = value; }));
}
template <class Rows, auto Field>
ConsoleRow vectorSetter() {
    // Write-only like floatSetter. The argument at index 0 is given its type name explicitly.
    return Rows::onTemplate(method(Rows::template nameOf<Field>(), [](const Vec3& value) {
        Rows::settings()->*Field = value;
    })).argType(0, "Math::Vec3");
}

using E = EngineTemplate;
using ES = EngineSettings;
using EngineRows = SettingConsole<E, CID_EngineTemplate, engineSettingRows, &E::engineSettings>;
using SS = SpringSettings;
using SpringRows =
    SettingConsole<SpringTemplate, CID_SpringTemplate, springSettingRows, &SpringTemplate::springSettings>;
using FS = FloatingBundleSettings;
using FloatingRows = SettingConsole<FloatingBundleTemplate, CID_FloatingBundleTemplate, floatingBundleSettingRows,
    &FloatingBundleTemplate::floatingSettings>;
using GS = LandingGearSettings;
using GearRows = SettingConsole<LandingGearTemplate, CID_LandingGearTemplate, landingGearSettingRows,
    &LandingGearTemplate::gearSettings>;
using W = WingTemplate;
using WS = WingSettings;
using WingRows = SettingConsole<W, CID_WingTemplate, wingSettingRows, &W::wingSettings>;

// For the engine rows that need more than a plain float field: those calling a setter of the
// template, and those whose setting has another type. The lambdas use the result without a null
// test and rely on onTemplate to run them only when the active template is an engine.
E* engine() { return activeTemplateOf<E, CID_EngineTemplate>(); }
// The same for wings, and with the same reliance on onTemplate.
W* wing() { return activeTemplateOf<W, CID_WingTemplate>(); }

}  // namespace

// The table is built on the first call and the same one is returned from then on. The order of its
// entries matters: SetConsoleClassDefaults names the console class for the rows after it, so a new
// template command belongs before the "Sound" entry and startEngines has to stay behind it.
// Settings with a setter of their own, such as the engine type, the number of gears and the lift
// to regulate to, go through that setter; writing the field directly would bypass what the setter
// does besides. startEngines is bound to a static member of Engine and so needs no active
// template.
const ConsoleTable& vehicleComponentCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        EngineRows::onTemplate(property(
            EngineRows::nameOf<&ES::mEngineType>(), [] { return engine()->mEngineType; },
            [](int type) { engine()->setEngineType(type); })),
        floatField<EngineRows, &ES::mTorque>(),
        floatField<EngineRows, &ES::mDifferential>(),
        EngineRows::onTemplate(property(
            EngineRows::nameOf<&ES::mNumberOfGears>(), [] { return engine()->mNumberOfGears; },
            [](int gears) { engine()->setNumberOfGears(gears); })),
        floatField<EngineRows, &ES::mGearUp>(),
        floatField<EngineRows, &ES::mGearDown>(),
        floatField<EngineRows, &ES::mGearChangeTime>(),
        floatField<EngineRows, &ES::mNoPropellerEffectAtSpeed>(),
        floatField<EngineRows, &ES::mHeatIncrement>(),
        floatField<EngineRows, &ES::mCoolingFactor>(),
        EngineRows::onTemplate(property(
            EngineRows::nameOf<&ES::mInverseHeatBar>(), [] { return engine()->mInverseHeatBar; },
            [](bool inverse) { engine()->mInverseHeatBar = inverse; })),
        EngineRows::onTemplate(method("setHeatBarType", [](heatBarType type) { engine()->mHeatBarType = type; })),
        EngineRows::onTemplate(method("getHeatBarType", [] { return engine()->mHeatBarType; })),
        vectorSetter<SpringRows, &SS::mPositionalFixation>(),
        vectorSetter<SpringRows, &SS::mAxisFixation>(),
        floatField<SpringRows, &SS::mStrength>(),
        floatField<SpringRows, &SS::mDamping>(),
        floatSetter<FloatingRows, &FS::mWaterHeight>(),
        floatSetter<FloatingRows, &FS::mDragModifier>(),
        floatSetter<FloatingRows, &FS::mHullHeight>(),
        floatSetter<FloatingRows, &FS::mFloatMaxLift>(),
        floatSetter<FloatingRows, &FS::mFloatMinLift>(),
        floatField<GearRows, &GS::mGearDownHeight>(),
        floatField<GearRows, &GS::mGearUpHeight>(),
        floatField<GearRows, &GS::mGearDownEngineInput>(),
        floatField<GearRows, &GS::mGearUpEngineInput>(),
        WingRows::onTemplate(method("listTemplates", [] { return wing()->listTemplates(); })),
        floatSetter<WingRows, &WS::mPitchOffset>(),
        vectorSetter<WingRows, &WS::mPositionOffset>(),
        floatSetter<WingRows, &WS::mWingLift>(),
        floatSetter<WingRows, &WS::mFlapLift>(),
        // Switches the regulation on as well.
        WingRows::onTemplate(
            method(WingRows::nameOf<&WS::mRegulateToLift>(), [](float lift) { wing()->setRegulateToLift(lift); })),
        floatSetter<WingRows, &WS::mWingToRegulatorRatio>(),
        SetConsoleClassDefaults("Sound", 2),
        property("startEngines", &Engine::m_alwaysPlaySound),
    };
    return table;
}

}  // namespace quor::tal2::world
