// One frame of a 1,000-node menu tree (250 areas with a Mode of their own, each over three leaves painting a
// picture, then a path node showing a page of action, effect, chain, tabstop and widget nodes) on the recording System:
// its update and paint passes against a plain recursive walk that calls the same update and paint handlers of every
// node.
#include <benchmark/benchmark.h>

#include "menu/Action.h"
#include "menu/ActionNode.h"
#include "menu/ChainNodes.h"
#include "menu/ClipEffect.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/EffectPipe.h"
#include "menu/MotionEffect.h"
#include "menu/PathNode.h"
#include "menu/EditNode.h"
#include "menu/NavigateViewNode.h"
#include "menu/SliderNode.h"
#include "menu/SplitNode.h"
#include "menu/TransformNode.h"
#include "menu/Tabstop.h"
#include "menu/ValueData.h"
#include "menu/Iterator.h"
#include "menu/MenuClasses.h"
#include "menu/Mode.h"
#include "menu/Node.h"
#include "menu/Stream.h"
#include "tests/support/menu/RecordingSystem.h"

using namespace quor::vyne;

namespace {

// A node with almost no work of its own: it adds up time and paints its rectangle as one quad, so
// that the cost of reaching it shows in the timings.
class Leaf : public Node {
public:
    bool onUpdate(System&, Mode&, Rectangle&, float seconds) override {
        mTime += seconds;
        return true;
    }
    void onPaint(System& system, Mode&, Rectangle& r, Rectangle* clip, EffectPipe& pipe) override {
        PaintData data;
        data.clipRect = clip;
        const Color white(1, 1, 1, 1);
        // The corners run round the rectangle from its position: the origin, then across x, then
        // the far corner, then back along y.
        data.vertices[0].set(r.position.x, r.position.y, r.depth, white);
        data.vertices[1].set(r.position.x + r.size.x, r.position.y, r.depth, white);
        data.vertices[2].set(r.position.x + r.size.x, r.position.y + r.size.y, r.depth, white);
        data.vertices[3].set(r.position.x, r.position.y + r.size.y, r.depth, white);
        // Painted through the pipe rather than straight on the system, so that effects set up
        // further up the tree can act on the quad.
        pipe.picturePaint(system, 1, data);
    }

private:
    float mTime = 0;
};

// Keeps a Mode for its child chain, wanting focus when its parent has it.
class Area : public Leaf {
public:
    Mode* mode() override { return &mMode; }
    void iterateIterator(System& system, Mode& mode, Rectangle& r, Iterator& iterator) override {
        // The children are visited under this area's own mode; the base call then carries on with
        // the mode that was passed in, since what follows the area belongs to the parent.
        iterator.iterateChild(system, child, r, mMode);
        Node::iterateIterator(system, mode, r, iterator);
    }
    bool iterateUpdate(System& system, Mode& mode, Rectangle& r, float seconds) override {
        // This area's mode is updated before the children, so they see this frame's state and not
        // the last one's. The last argument asks for focus once the parent's mode has reached
        // NORMAL.
        mMode.update(system, this, this, r, seconds, mode.inside(), mode.state() >= Mode::NORMAL);
        // A child that returns false ends the update here, before the base call.
        if (child && !child->iterateUpdate(system, mMode, r, seconds))
            return false;
        return Node::iterateUpdate(system, mode, r, seconds);
    }
    void iteratePaint(System& system, Mode& mode, Rectangle& r, Rectangle* clip, EffectPipe& pipe) override {
        // The child chain is painted ahead of the base call, and under mMode, the mode the update
        // pass left.
        if (child)
            child->iteratePaint(system, mMode, r, clip, pipe);
        Node::iteratePaint(system, mode, r, clip, pipe);
    }
    bool onStream(System& system, Stream& stream) override {
        // The base's fields come first in the stream, and the child is not touched if they fail.
        return Node::onStream(system, stream) && stream.streamChildNode(system, child, "Child node", nullptr);
    }
    Node* child = nullptr;

private:
    // Starts disabled and changes only through iterateUpdate, so an update has to run before a
    // paint can see any other state.
    Mode mMode{Mode::DISABLED, Mode::DISABLED, false};
};

// A path node over a page that paints its leaf through a stack of effects.
Node* buildPage() {
    auto* page = new NameNode("Page");
    // Points at the empty link where the next node goes. Each append fills that link and moves on
    // to the new node's own, so the nodes stay in the order they are added and the list is not
    // searched for its end.
    Node** tail = &page->nextNode(0);
    auto append = [&tail](Node* node) {
        *tail = node;
        tail = &node->nextNode(0);
    };
    auto* move = new MoveEffect();
    move->length = new FloatData(100);
    auto* split = new SplitEffect();
    split->effect1 = new ClipEffect();
    split->effect2 = new AlphaFadeEffect();
    append(new EffectNode(new MultiplyColorEffect(1, 0.5f, 0.5f, 1)));
    append(new VariableEffectNode(move));
    append(new NotFocusEffectNode(split));
    append(new NormalToFocusEffectNode(new RotateEffect(new FloatData(0.5f), nullptr)));
    append(new ClipNode());
    append(new CullNode());
    append(new DisableNode());
    append(new FocusNode());
    append(new RememberingTabstopManagerNode());
    append(new TabstopNode());
    auto* timeout = new TimeoutActionNode();
    timeout->action = new Action();
    append(timeout);
    append(new CullVariableActionNode());
    auto* slider = new SliderNode();
    slider->data = new FloatData(0.5f);
    slider->cursorNode = new Leaf();
    append(slider);
    auto* branch = new SplitNode();
    branch->splitNode = new Leaf();
    append(branch);
    append(new StickyNode());
    auto* transform = new TransformNode();
    transform->transformedNode = new Leaf();
    append(transform);
    append(new TranslateNode());
    append(new ZoomNode());
    auto* edit = new EditNode();
    edit->textData = new StringData("Player");
    append(edit);
    append(new NavigateViewNode());
    append(new Leaf());
    auto* path = new PathNode();
    // The page hangs on the path node's link 0, and the caller gets the path node, not the page.
    path->setNextNode(0, page);
    return path;
}

// Makes 250 areas of three leaves each, 250 x (1 + 3) = 1,000 nodes, with the path node and its
// page after the last area.
Node* buildTree() {
    Node* first = nullptr;
    Node** tail = &first;
    for (int i = 0; i < 250; ++i) {
        auto* area = new Area();
        // The same tail technique one level down: inner links the three leaves under this area
        // while the outer tail links the areas themselves.
        Node** inner = &area->child;
        for (int k = 0; k < 3; ++k) {
            auto* leaf = new Leaf();
            *inner = leaf;
            inner = &leaf->nextNode(0);
        }
        *tail = area;
        tail = &area->nextNode(0);
    }
    *tail = buildPage();
    return first;
}

// The same handlers, node by node, without passes, modes or messages.
void walk(System& system, Node* node, Mode& mode, Rectangle& r, EffectPipe& pipe) {
    // Siblings are followed in a loop and only an area's children by recursion, so the stack stays
    // shallow along 250 areas. Areas inherit the leaf's onPaint, so with their leaves they send
    // 250 x 4 = 1,000 quads before the page adds its own.
    for (; node; node = node->next()) {
        node->onUpdate(system, mode, r, 1.0f / 60);
        node->onPaint(system, mode, r, nullptr, pipe);
        // Only the areas hold children; a path node's page follows it as its next node.
        if (auto* area = dynamic_cast<Area*>(node))
            walk(system, area->child, mode, r, pipe);
    }
}

// The tree and system both benchmarks start from. Classes are registered before any node is made,
// and one update runs ahead of the timing so that the areas' modes have been through an update
// before the first timed frame.
struct Scene {
    Scene() {
        registerMenuClasses();
        system.firstNode() = buildTree();
        system.painted.reserve(1000);
        system.update(0.1f);
    }
    test::RecordingSystem system;
};

void BM_MenuFramePasses(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // Without this the recorded quads would pile up from frame to frame. Clearing keeps the
        // vector's capacity, so later frames need not allocate for it again.
        scene.system.painted.clear();
        benchmark::DoNotOptimize(scene.system.update(1.0f / 60));
        benchmark::DoNotOptimize(scene.system.paint());
    }
    // The list is cleared at the start of each pass, so this counts the last frame's quads and can
    // be set beside the other benchmark's.
    state.counters["quads"] = static_cast<double>(scene.system.painted.size());
}
BENCHMARK(BM_MenuFramePasses)->Unit(benchmark::kMicrosecond);

void BM_PlainHandlerWalk(benchmark::State& state) {
    Scene scene;
    // One mode stands in for all the nodes' modes and is never updated, which leaves the cost of
    // mode handling out of this side.
    Mode mode(Mode::FOCUS, Mode::FOCUS, true);
    EffectPipe root;
    for (auto _ : state) {
        scene.system.painted.clear();
        walk(scene.system, scene.system.firstNode(), mode, scene.system.clipRect(), root);
        // walk() returns nothing to hand to DoNotOptimize, so this makes the compiler treat its
        // memory writes as seen.
        benchmark::ClobberMemory();
    }
    state.counters["quads"] = static_cast<double>(scene.system.painted.size());
}
BENCHMARK(BM_PlainHandlerWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
