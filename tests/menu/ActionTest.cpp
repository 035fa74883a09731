#include "menu/Action.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "menu/SoundAction.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Sets its data to 1 and, as the variable actions do, does not consume the event.
class SetAction : public Action {
public:
    explicit SetAction(Data* target) : mTarget(target) {}
    bool onEvent(System& system, Rectangle&, Mode&, EventData&) override {
        mTarget->set(system, 1.0f);
        return false;
    }

private:
    Data* mTarget;
};

// A host class offering menu functions.
struct Host {
    bool refuse() {
        ++calls;
        return false;
    }
    bool accept() {
        ++calls;
        return true;
    }
    int calls = 0;
};

class Actions : public Framework {
protected:
    bool run(Action& action, EventData event = EventData(EVENT_BUTTON_PRESS, 1, 1, 1)) {
        return action.onEvent(system, system.clipRect(), system.mode(), event);
    }
};

TEST_F(Actions, AListRunsUpToTheFirstConsumerAndAnEmptyOneConsumesNothing) {
    FloatData first, second;
    SetAction setFirst(&first), setSecond(&second);
    RemoveEventAction remove;
    ActionListAction list;
    EXPECT_FALSE(run(list));
    for (Action* a : {static_cast<Action*>(&setFirst), static_cast<Action*>(&remove), static_cast<Action*>(&setSecond)})
        ASSERT_TRUE(list.actions().appendObject(system, a));
    EXPECT_TRUE(run(list));
    EXPECT_EQ(first.value(system), 1.0f);
    EXPECT_EQ(second.value(system), 0.0f);
    // The list does not own its actions (these live on the stack): only the elements go.
    while (list.actions().firstHandle())
        list.actions().remove(system, list.actions().firstHandle());
}

TEST_F(Actions, ASplitRunsBothHalvesWhateverTheFirstAnswers) {
    FloatData target;
    RemoveEventAction remove;
    SetAction set(&target);
    const struct {
        Action* first;
        Action* second;
        bool answer;
    } cases[] = {{&remove, &set, true}, {&set, &remove, true}, {&set, &set, false}, {nullptr, nullptr, false},
        {nullptr, &remove, true}};
    for (const auto& c : cases) {
        target.set(system, 0.0f);
        SplitAction split;
        split.action1 = c.first;
        split.action2 = c.second;
        EXPECT_EQ(run(split), c.answer);
        EXPECT_EQ(target.value(system), c.first == &set || c.second == &set ? 1.0f : 0.0f);
    }
}

TEST_F(Actions, CallingAFunctionNeverConsumesAndTheVariableKindWritesItsAnswer) {
    Host host;
    MemberFunction<Host> refuse("Refuse", &host, &Host::refuse);
    MemberFunction<Host> accept("Accept", &host, &Host::accept);
    FloatData result(5.0f);
    CallFunctionVariableAction action;
    action.resultData = &result;
    EXPECT_FALSE(run(action));
    EXPECT_EQ(result.value(system), 5.0f);  // no function: untouched
    action.function = &refuse;
    EXPECT_FALSE(run(action));
    EXPECT_EQ(result.value(system), 0.0f);
    action.function = &accept;
    EXPECT_FALSE(run(action));
    EXPECT_EQ(result.value(system), 1.0f);
    CallFunctionAction plain;
    plain.function = &accept;
    EXPECT_FALSE(run(plain));
    EXPECT_EQ(host.calls, 3);
}

TEST_F(Actions, TheLastInputIndexCountsFromZeroAndIgnoresTheFrameworksOwnEvents) {
    FloatData index(-1.0f);
    LastInputIndexAction action;
    action.lastInputIndex = &index;
    EXPECT_FALSE(run(action, EventData(EVENT_BUTTON_PRESS, 3, 1, 1)));
    EXPECT_EQ(index.value(system), 2.0f);
    EXPECT_FALSE(run(action, EventData(EVENT_BUTTON_PRESS, 0, 1, 1)));
    EXPECT_EQ(index.value(system), 2.0f);
}

TEST_F(Actions, ASoundActionPlaysItsSoundAtItsVolumeAndSoundZeroPlaysNothing) {
    RecordingSystem sounds;
    const int click = sounds.soundHandle("click");
    VolumedSoundAction* action = nullptr;
    ASSERT_TRUE(Object::create(sounds, action, VolumedSoundAction::absoluteClass()));
    EventData press(EVENT_BUTTON_PRESS, 1, 1, 1);
    EXPECT_FALSE(action->onEvent(sounds, sounds.clipRect(), sounds.mode(), press));
    EXPECT_TRUE(sounds.played.empty());
    action->sound = click;
    EXPECT_FALSE(action->onEvent(sounds, sounds.clipRect(), sounds.mode(), press));
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0], std::make_pair(click, 1.0f));
    action->volume = 0.25f;
    action->onEvent(sounds, sounds.clipRect(), sounds.mode(), press);
    EXPECT_EQ(sounds.played.back(), std::make_pair(click, 0.25f));
    // The base System plays nothing.
    EXPECT_FALSE(System().soundPlay(7, 1.0f));
    Object* held = action;
    Object::clear(sounds, held);
}

using Functions = Actions;

TEST_F(Functions, ABaseFunctionLogsItsCallOnlyWhenNamed) {
    Function unnamed;
    EXPECT_TRUE(unnamed.call(system));
    EXPECT_TRUE(system.lines().empty());
    Function named("Exit");
    EXPECT_TRUE(named.call(system));
    EXPECT_TRUE(system.printedContains("Vyne: FunctionCall: Exit"));
    named.setName("Quit");
    EXPECT_STREQ(named.name(), "Quit");
}

TEST_F(Functions, AnActionFunctionRunsItsActionWithASelectPressAndAnswersTrue) {
    ActionFunction none("None", nullptr);
    EXPECT_TRUE(none.call(system));
    FloatData input(-1.0f), target;
    LastInputIndexAction last;
    last.lastInputIndex = &input;
    SetAction set(&target);
    RemoveEventAction remove;
    for (Action* action : {static_cast<Action*>(&remove), static_cast<Action*>(&set), static_cast<Action*>(&last)}) {
        ActionFunction function("Run", action);
        EXPECT_TRUE(function.call(system));
    }
    EXPECT_EQ(target.value(system), 1.0f);
    EXPECT_EQ(input.value(system), -1.0f);  // the Select press comes from the framework: input index 0
}

TEST_F(Functions, AMemberFunctionAnswersWhatItsMethodAnswers) {
    Host host;
    MemberFunction<Host> refuse("Refuse", &host, &Host::refuse);
    MemberFunction<Host> accept("Accept", &host, &Host::accept);
    EXPECT_FALSE(refuse.call(system));
    EXPECT_TRUE(accept.call(system));
    EXPECT_EQ(host.calls, 2);
    EXPECT_EQ(refuse.actualClass(), Function::absoluteClass());
}

TEST_F(Functions, AFileReachesTheRegisteredFunctionOrMakesALoggingPlaceholder) {
    for (bool registered : {true, false}) {
        RecordingSystem writer;
        auto* placeholder = new Function("SendRadioMessage");
        ASSERT_TRUE(writer.registerFunction(placeholder, "Radio"));
        auto* action = new CallFunctionAction();
        action->function = placeholder;

        RecordingSystem reader;
        Host host;
        auto* bound = new MemberFunction<Host>("SendRadioMessage", &host, &Host::accept);
        if (registered) {
            ASSERT_TRUE(reader.registerFunction(bound, "Radio"));
        }
        Object* loaded = nullptr;
        {
            auto* holder = new TestOwner();
            holder->setName("Holder");
            ASSERT_TRUE(writer.registerObject(holder, nullptr));
            holder->child = action;
            ASSERT_TRUE(writer.saveNamedObjects());
            reader.files = writer.files;
            ASSERT_TRUE(Object::loadNewStream(reader, loaded, "Holder"));
        }
        auto* read = classCast<CallFunctionAction>(classCast<TestOwner>(loaded)->child);
        ASSERT_NE(read, nullptr);
        ASSERT_NE(read->function, nullptr);
        EXPECT_EQ(read->function == bound, registered);
        EventData press(EVENT_BUTTON_PRESS, 1, 1, 1);
        read->onEvent(reader, reader.clipRect(), reader.mode(), press);
        EXPECT_EQ(host.calls, registered ? 1 : 0);
        EXPECT_EQ(reader.printedContains("Vyne: FunctionCall: SendRadioMessage"), !registered);
        if (!registered)
            delete bound;
    }
}

}  // namespace
}  // namespace quor::vyne::test
