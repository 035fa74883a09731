#include <string>

#include "menu/EffectPipe.h"
#include "menu/NavigateAction.h"
#include "menu/NavigateTree.h"
#include "menu/NavigateViewNode.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

class CountingAction : public Action {
public:
    bool onEvent(System&, Rectangle&, Mode&, EventData&) override {
        ++runs;
        return false;
    }
    int runs = 0;
};

// Main with the children Options (over Sound and Video) and Credits; Main's current child is Options,
// Options' is Sound.
class Navigate : public Framework {
protected:
    void TearDown() override {
        Object* held = tree;
        Object::clear(system, held);
        Framework::TearDown();
    }
    NavigateTreeObject* add(TreeObject* parent, TreeObject* previous, const char* description) {
        NavigateTreeObject* made = addTreeObject(*tree, parent, previous);
        made->description = new StringData(description);
        return made;
    }
    std::vector<PaintedQuad> paint() {
        system.painted.clear();
        EffectPipe root;
        view.onPaint(system, system.mode(), area, &area, root);
        return system.painted;
    }
    static std::string text(const std::vector<PaintedQuad>& quads) {
        std::string out;
        for (const PaintedQuad& q : quads)
            if (!q.picture)
                out += static_cast<char>(q.handle);
        return out;
    }
    // The characters drawn yellow, and how many underlines.
    static std::string lit(const std::vector<PaintedQuad>& quads, int& underlines) {
        std::string out;
        underlines = 0;
        for (const PaintedQuad& q : quads) {
            const bool yellow = q.data.vertices[0].color.blue == 0.0f;
            if (q.picture)
                underlines += yellow ? 1 : 0;
            else if (yellow)
                out += static_cast<char>(q.handle);
        }
        return out;
    }
    bool run(Action& action) {
        EventData e(EVENT_BUTTON_PRESS, 0, 1, 1);
        return action.onEvent(system, system.clipRect(), system.mode(), e);
    }

    NavigateTree* tree = new NavigateTree();
    NavigateTreeObject* main = add(nullptr, nullptr, "Main");
    NavigateTreeObject* options = add(main, nullptr, "Options");
    NavigateTreeObject* credits = add(main, options, "Credits");
    NavigateTreeObject* sound = add(options, nullptr, "Sound");
    NavigateTreeObject* video = add(options, sound, "Video");
    Rectangle area{{0, 0}, {800, 40}, 0};
    NavigateViewNode view;
};

TEST_F(Navigate, TheViewShowsThePathWithTheFocusYellowAndUnderlined) {
    view.tree = tree;
    struct Case {
        TreeObject* focus;
        const char* lit;
        int underlines;
    };
    for (const Case c : {Case{main, "Main", 1}, Case{options, "Options", 1}, Case{sound, "Sound", 1}}) {
        tree->setFocusObject(c.focus);
        const auto quads = paint();
        EXPECT_EQ(text(quads), "Main - Options - Sound");
        int underlines = 0;
        EXPECT_EQ(lit(quads, underlines), c.lit);
        EXPECT_EQ(underlines, c.underlines);
    }
    // Centred: 22 characters of 10 in 800.
    tree->setFocusObject(main);
    const auto quads = paint();
    EXPECT_EQ(quads[0].data.vertices[0].x, 290.0f + RecordingSystem::kBefore);
    EXPECT_EQ(quads.back().data.vertices[0].y, RecordingSystem::kLineHeight + 1);
    EXPECT_EQ(quads.back().data.vertices[1].x, 330.0f);
}

TEST_F(Navigate, EmptyAndShortDescriptionsAndLongTexts) {
    view.tree = tree;
    tree->setFocusObject(main);
    static_cast<StringData*>(options->description)->set(system, "");
    EXPECT_EQ(text(paint()), "Main - Sound");

    static_cast<StringData*>(main->description)->set(system, "M");
    int underlines = 0;
    EXPECT_EQ(lit(paint(), underlines), "M");
    EXPECT_EQ(underlines, 0);

    const std::string longText(600, 'x');
    static_cast<StringData*>(main->description)->set(system, longText.c_str());
    EXPECT_EQ(text(paint()), std::string(511, 'x'));

    static_cast<StringData*>(main->description)->set(system, "Main");
    system.paintAnswer = false;
    EXPECT_EQ(paint().size(), 1u);
}

TEST_F(Navigate, TheViewPaintsNothingWithoutATreeAndKeepsItsFocusCopyWhileHiding) {
    EXPECT_TRUE(paint().empty());
    view.tree = tree;
    tree->setFocusObject(options);
    view.onUpdate(system, system.mode(), area, 0.1f);
    EXPECT_EQ(view.focusCopy(), options);
    view.onPreHide(system, area, system.mode());
    tree->setFocusObject(main);
    view.onUpdate(system, system.mode(), area, 0.1f);
    EXPECT_EQ(view.focusCopy(), options);
    view.onPostHide(system, area, system.mode());
    view.onUpdate(system, system.mode(), area, 0.1f);
    EXPECT_EQ(view.focusCopy(), main);
}

TEST_F(Navigate, SiblingActionsMoveTheCurrentChildWithoutWrapping) {
    auto* third = add(main, credits, "Quit");
    tree->setFocusObject(main);
    NavigateNextSiblingAction next;
    next.tree = tree;
    EXPECT_FALSE(run(next));
    EXPECT_EQ(main->child, credits);  // the first of three: the second
    run(next);
    run(next);
    EXPECT_EQ(main->child, third);

    NavigateSiblingIndexAction index;
    index.tree = tree;
    index.index = 2;
    tree->setFocusObject(options);
    run(index);  // Options has two children
    EXPECT_EQ(options->child, sound);
}

TEST_F(Navigate, RunActionsRunTheFocusActionOnlyWhereTheyShould) {
    CountingAction onSound, onMain;
    sound->action = &onSound;
    main->action = &onMain;
    sound->child = nullptr;

    NavigateChildAndRunAction childAndRun;
    childAndRun.tree = tree;
    tree->setFocusObject(sound);  // no current child
    run(childAndRun);
    EXPECT_EQ(onSound.runs, 0);
    tree->setFocusObject(options);
    run(childAndRun);
    EXPECT_EQ(tree->focus(), sound);
    EXPECT_EQ(onSound.runs, 1);

    NavigateRunAndChildAction runAndChild;
    runAndChild.tree = tree;
    run(runAndChild);
    EXPECT_EQ(onSound.runs, 2);
    EXPECT_EQ(tree->focus(), sound);

    NavigateParentAndRunAction parentAndRun;
    parentAndRun.tree = tree;
    tree->setFocusObject(options);
    run(parentAndRun);
    EXPECT_EQ(tree->focus(), main);
    EXPECT_EQ(onMain.runs, 1);
    run(parentAndRun);  // no parent: nothing runs
    EXPECT_EQ(onMain.runs, 1);
    sound->action = nullptr;
    main->action = nullptr;
}

TEST_F(Navigate, ATreeThatIsNotANavigateTreeIsLeftAlone) {
    Tree plain;
    NavigateRunAction runAction;
    runAction.tree = &plain;
    EXPECT_FALSE(run(runAction));
    NavigateChildAction child;
    EXPECT_FALSE(run(child));  // no tree at all
}

}  // namespace
}  // namespace quor::vyne::test
