// The engine side's effects on a started engine menu system, read back as the vertex colours the renderer
// was handed, and the locale strings read from the system's locale source.
#include "core/RefCounted.h"
#include "menu/EffectPipe.h"
#include "menu/MenuClasses.h"
#include "menu/ValueData.h"
#include "menu/engine/EngineClasses.h"
#include "menu/engine/EngineEffects.h"
#include "menu/engine/LocaleStringData.h"
#include "tests/menu/engine/Tal2SystemFixture.h"
#include "tests/support/menu/RecordingSystem.h"

#include <cmath>
#include <limits>
#include <map>

namespace tarvos::test {
namespace {

using quor::tal2::menu::quadDrawer;
using quor::vyne::EffectPipe;
using quor::vyne::FloatData;
using quor::vyne::HideDisableEffect;
using quor::vyne::LocaleStringData;
using quor::vyne::VariableColorEffect;

class EngineEffectsTest : public Tal2SystemTest {
protected:
    // The colour bytes of each quad drawn from a red quad painted through the effect with the link's enable
    // value.
    std::vector<std::vector<unsigned int>> drawnColours(quor::vyne::Effect& effect, float enableValue = 1) {
        quor::tal2::menu::Tal2System& system = start();
        // The effect takes part only through a pipe linked below a root, and the enable value sits
        // on that link, not on the effect.
        EffectPipe root;
        EffectPipe link(&root, &effect, 1);
        link.enableValue = enableValue;
        // quadDrawer is shared by the whole program, so states left by an earlier paint must not
        // reach this one.
        quadDrawer.resetStates();
        quor::vyne::PaintData data = quad(10, 10, 20, 20, {1, 0, 0, 1});
        EXPECT_TRUE(link.picturePaint(system, 0, data));
        // Painted quads are collected first; the flush hands them to the renderer, and without it
        // there would be no draws to read.
        quadDrawer.flush();
        std::vector<std::vector<unsigned int>> colours;
        for (const auto& draw : renderer->draws)
            colours.push_back(colourBytes(&draw[0]));
        // Tests call this several times on one renderer. Leftover draws would be counted again in
        // the next call.
        renderer->draws.clear();
        return colours;
    }
};

TEST_F(EngineEffectsTest, AVariableColourSetsEveryCornerFromItsDataEachOneWhenNotSet) {
    FloatData half(0.5f);
    VariableColorEffect alphaOnly(nullptr, nullptr, nullptr, &half);
    // Channels without data read as 1, and 0.5 * 255 = 127.5 is cut to 0x7F. Green and blue come
    // out as 0xFF although the quad was painted red, so the effect replaces the colour and does
    // not multiply it.
    EXPECT_EQ(drawnColours(alphaOnly), (std::vector<std::vector<unsigned int>>{{0xFF, 0xFF, 0xFF, 0x7F}}));
    FloatData red(1), green(0.5f), blue(0.25f), alpha(1);
    VariableColorEffect all(&red, &green, &blue, &alpha);
    // 0.25 * 255 = 63.75 is cut to 0x3F; rounding would give 0x40.
    EXPECT_EQ(drawnColours(all), (std::vector<std::vector<unsigned int>>{{0xFF, 0x7F, 0x3F, 0xFF}}));
}

TEST_F(EngineEffectsTest, HideDisableSwallowsQuadsOnlyAtAnEnableValueOfExactlyZero) {
    HideDisableEffect hide;
    EXPECT_TRUE(drawnColours(hide, 0).empty());
    // Even 0.01 must let the quad through: the value is a switch here, not a fade or a threshold.
    for (float enable : {0.01f, 0.5f, 1.0f})
        EXPECT_EQ(drawnColours(hide, enable).size(), 1u) << enable;
}

// Answers the texts it knows and counts the questions.
class Locale final : public quor::tal2::RefCounted<quor::tal2::menu::ILocaleSource> {
public:
    std::wstring getLocaleString(unsigned int id) override {
        ++asked;
        // find keeps an unknown id from being added to the map, and such an id answers with an
        // empty text.
        auto found = texts.find(id);
        return found == texts.end() ? std::wstring() : found->second;
    }
    std::map<unsigned int, std::wstring> texts;
    int asked = 0;
};

std::wstring textOf(quor::vyne::System& system, quor::vyne::Data& data) {
    std::wstring text;
    // A character of 0 ends the text, so this relies on character() answering 0 past the end.
    for (int i = 0; int c = data.character(system, i); ++i)
        text += static_cast<wchar_t>(c);
    return text;
}

TEST_F(EngineEffectsTest, ALocaleStringSetsItsIdByRoundingInsideTheIdsRange) {
    quor::tal2::menu::Tal2System& system = start();
    LocaleStringData data;
    // Converting a NaN or an out-of-range float to unsigned is undefined in C++, so the id must be
    // bounded first. NaN and negatives give 0, and values that are too large give the highest id.
    const struct {
        float number;
        unsigned int id;
    } kCases[] = {{2.6f, 3}, {2.4f, 2}, {std::nanf(""), 0}, {-5.0f, 0}, {-std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::infinity(), 4294967295u}, {1e20f, 4294967295u}};
    for (const auto& c : kCases) {
        ASSERT_TRUE(data.set(system, c.number));
        EXPECT_EQ(data.stringId(), c.id) << c.number;
        // The highest id has no exact float, so both sides are compared after the same conversion,
        // which gives 4294967296.
        EXPECT_FLOAT_EQ(data.value(system), static_cast<float>(c.id)) << c.number;
    }
    data.set(system, "7");
    EXPECT_EQ(data.stringId(), 7u);
    // The cast picks the text overload. The id was 7 just before, so 0 shows that a null text
    // resets it.
    data.set(system, static_cast<const char*>(nullptr));
    EXPECT_EQ(data.stringId(), 0u);
}

TEST_F(EngineEffectsTest, ALocaleStringFetchesItsTextOnceUntilInvalidatedOrSetAgain) {
    quor::tal2::menu::Tal2System& system = start();
    quor::tal2::SmartPtr<Locale> locale(new Locale());
    locale->texts = {{3, L"Start"}, {4, L"\u00C9nde"}};
    LocaleStringData data(3);
    // This first read finds no source, and its empty result is kept like any fetched text. That is
    // why the next read is still empty although the source is set by then.
    EXPECT_EQ(textOf(system, data), L"") << "without a locale source";
    system.localeSource = quor::tal2::addRefed<quor::tal2::menu::ILocaleSource>(locale.get());
    EXPECT_EQ(textOf(system, data), L"") << "kept until invalidated";
    data.invalidate();
    EXPECT_EQ(textOf(system, data), L"Start");
    const int asked = locale->asked;
    // "Start" has indices 0 to 4. The read at 5, past the end, and the one at -1 both answer 0,
    // and none of the three asks the source again.
    EXPECT_EQ(data.character(system, 4), 't');
    EXPECT_EQ(data.character(system, 5), 0);
    EXPECT_EQ(data.character(system, -1), 0);
    EXPECT_EQ(locale->asked, asked);
    data.set(system, 4.0f);
    // Setting the id drops the kept text without a call to invalidate. The character comes back as
    // its full code 0xC9, not as a negative byte.
    EXPECT_EQ(data.character(system, 0), 0xC9);
    data.set(system, 99.0f);
    EXPECT_EQ(textOf(system, data), L"") << "an unknown id";
}

TEST_F(EngineEffectsTest, ALocaleStringOnASystemThatIsNotTheEnginesReadsEmpty) {
    quor::vyne::test::RecordingSystem plain;
    LocaleStringData data(3);
    // The locale source belongs to Tal2System. On another kind of system the data has nowhere to
    // ask and must read as empty rather than fail.
    EXPECT_EQ(data.character(plain, 0), 0);
}

TEST_F(EngineEffectsTest, TheEffectsAndALocaleStringSaveLoadAndSaveAgainToTheSameBytes) {
    // Loading creates objects from their registered classes, so the registrations come before any
    // stream is read.
    quor::vyne::registerMenuClasses();
    quor::tal2::menu::registerEngineMenuClasses();
    quor::vyne::test::registerTestClasses();
    quor::vyne::test::RecordingSystem first;
    auto* menu = new quor::vyne::test::TestOwner();
    menu->setName("Menu");
    ASSERT_TRUE(first.registerObject(menu, nullptr));
    // The id lies above 2147483647, so treating it as signed on the way through the file would
    // show. The two null channels must survive as null too.
    auto* tint = new VariableColorEffect(new LocaleStringData(4000000000u), nullptr, nullptr, new FloatData(0.5f));
    menu->child = tint;
    auto* hiding = new quor::vyne::test::TestOwner();
    hiding->setName("Hiding");
    ASSERT_TRUE(first.registerObject(hiding, nullptr));
    hiding->child = new HideDisableEffect();
    ASSERT_TRUE(first.saveNamedObjects());

    quor::vyne::test::RecordingSystem second;
    // The second system sees nothing but the files the first one wrote, so whatever it loads comes
    // from the saved bytes.
    second.files = first.files;
    quor::vyne::Object* loaded = nullptr;
    ASSERT_TRUE(quor::vyne::Object::loadNewStream(second, loaded, "Menu"));
    auto* owner = quor::vyne::classCast<quor::vyne::test::TestOwner>(loaded);
    ASSERT_NE(owner, nullptr);
    auto* effect = quor::vyne::classCast<VariableColorEffect>(owner->child);
    ASSERT_NE(effect, nullptr);
    auto* id = quor::vyne::classCast<LocaleStringData>(effect->red);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->stringId(), 4000000000u);
    EXPECT_EQ(effect->green, nullptr);
    ASSERT_NE(effect->alpha, nullptr);
    EXPECT_FLOAT_EQ(effect->alpha->value(second), 0.5f);
    quor::vyne::Object* other = nullptr;
    ASSERT_TRUE(quor::vyne::Object::loadNewStream(second, other, "Hiding"));
    auto* hidingOwner = quor::vyne::classCast<quor::vyne::test::TestOwner>(other);
    ASSERT_NE(hidingOwner, nullptr);
    EXPECT_NE(quor::vyne::classCast<HideDisableEffect>(hidingOwner->child), nullptr);
    // Both objects are loaded by now. The second system began with copies of the files, so an
    // object left unloaded could match without having been written again.
    ASSERT_TRUE(second.saveNamedObjects());
    EXPECT_EQ(second.files, first.files);
}

}  // namespace
}  // namespace tarvos::test
