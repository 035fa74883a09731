/*
 * Runs the life of a menu framework: init builds the shared parts, load fetches an object and may
 * make it the start node, update and paint drive the nodes and the pointer, and exit takes
 * everything down. Input calls go to the pointer, while postMessage feeds the queue that update
 * empties. During a load, the two cache streams decide where createObjectIStream reads from.
 * Without init there is no name directory, so nothing can be registered, and posted messages are
 * dropped.
 */
#include "menu/System.h"

#include "menu/CachedIStream.h"
#include "menu/EffectPipe.h"
#include "menu/Iterator.h"
#include "menu/Message.h"
#include "menu/NameLink.h"
#include "menu/Node.h"
#include "menu/NodeGraph.h"
#include "menu/OStream.h"
#include "menu/Pointer.h"
#include "menu/Stream.h"
#include "menu/Style.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(System, Object, "quor::vyne::System")

namespace {

// The spare messages a System keeps beyond the first.
constexpr int kSpareMessages = 10;

}  // namespace

System::System(float width, float height) {
    mClipRect.position.x = -width * 0.5f;
    mClipRect.position.y = -height * 0.5f;
    mClipRect.size.x = width;
    mClipRect.size.y = height;
}

// The pointer and the start node are not released here but in exit, which must run first, while
// the system is still whole. Within a destructor the virtual stream hooks called by deleteCaches
// resolve to this class's own versions, not to an override.
System::~System() {
    delete mNameTree;
    delete mMessageManager;
    deleteCaches();
}

bool System::init() {
    if (!mNameTree)
        mNameTree = new NameTree();
    // Needs the name directory made just above, since registering adds the style to it. On failure
    // the style still belongs to this method, which therefore kills it.
    if (!mSystemStyle) {
        auto* style = new Style("System", 0);
        if (!(mSystemStyle = registerStyle(style, nullptr)))
            style->kill();
    }
    if (!mMessageManager)
        mMessageManager = new MessageManager(kSpareMessages);
    if (!mPointer)
        Object::create(*this, mPointer, Pointer::absoluteClass());
    return true;
}

// The member is emptied before the pointer is released, so code reached from the release finds no
// half-dead pointer. The local is needed because clear takes a reference to an Object pointer. The
// system style is only forgotten at the end: the directory owned it. With the members null again,
// init can rebuild them.
bool System::exit() {
    Object* held = mPointer;
    mPointer = nullptr;
    Object::clear(*this, held);
    Node::clear(*this, mFirstNode);
    if (mNameTree) {
        mNameTree->deleteAll(*this);
        delete mNameTree;
        mNameTree = nullptr;
    }
    delete mMessageManager;
    mMessageManager = nullptr;
    mSystemStyle = nullptr;
    return true;
}

void System::setSize(float width, float height) {
    Coordinate2 oldSize = mClipRect.size;
    mClipRect.position.x = -width * 0.5f;
    mClipRect.position.y = -height * 0.5f;
    mClipRect.size.x = width;
    mClipRect.size.y = height;
    Coordinate2 newSize = mClipRect.size;
    onSetSize(oldSize, newSize);
}

bool System::update(float seconds) {
    if (!onPreUpdate(seconds))
        return false;
    mMode.update(*this, nullptr, nullptr, mClipRect, seconds, true, true);
    if (mFirstNode && !mFirstNode->iterateUpdate(*this, mMode, mClipRect, seconds))
        return false;
    // Runs after the nodes have updated and before the pointer does, so a message posted from the
    // pointer's update or from onPostUpdate waits for the next call. If a node stops the update,
    // the queue is left untouched.
    if (mMessageManager)
        mMessageManager->processMessages(*this);
    if (!Pointer::update(*this, mPointer, seconds))
        return false;
    return onPostUpdate(seconds);
}

// The flag is reset to false rather than to its former value, so these calls must not be nested.
bool System::updateUnread(float seconds) {
    mInputUnread = true;
    const bool updated = update(seconds);
    mInputUnread = false;
    return updated;
}

bool System::paint() {
    onPrePaint();
    if (mFirstNode) {
        EffectPipe root;
        mFirstNode->iteratePaint(*this, mMode, mClipRect, nullptr, root);
    }
    // Comes after the nodes so that the pointer lies on top of them; if it fails, onPostPaint is
    // not called.
    if (!Pointer::paint(*this, mPointer))
        return false;
    onPostPaint();
    return true;
}

bool System::pointerMove(float x, float y) { return Pointer::move(*this, mPointer, x, y); }

bool System::buttonPress(int button, int inputIndex, int repeatCount) {
    return Pointer::buttonPress(*this, mPointer, button, inputIndex, repeatCount);
}

bool System::buttonRelease(int button, int inputIndex) {
    return Pointer::buttonRelease(*this, mPointer, button, inputIndex);
}

bool System::unicodePress(int character, int inputIndex, int repeatCount) {
    return Pointer::unicodePress(*this, mPointer, character, inputIndex, repeatCount);
}

bool System::unicodeRelease(int character, int inputIndex) {
    return Pointer::unicodeRelease(*this, mPointer, character, inputIndex);
}

void System::postMessage(int type, int inputIndex, float value, float repeatCount, float extra) {
    if (mMessageManager)
        mMessageManager->postMessage(*this, Message(type, inputIndex, value, repeatCount, extra));
}

bool System::onRegister(System& system, Stream& stream) {
    return Object::onRegister(system, stream) && stream.streamInt(mLockCount, "Lock count") &&
           stream.streamTyped(system, mPointer, "Pointer", Pointer::absoluteClass()) &&
           stream.streamNode(system, mFirstNode, "Start node", nullptr);
}

void System::deleteIStream(IStream* stream) {
    if (stream)
        stream->kill();
}

void System::deleteOStream(OStream* stream) {
    if (stream)
        stream->kill();
}

void System::deleteCaches() {
    deleteIStream(mCacheIn);
    deleteOStream(mCacheOut);
    mCacheIn = nullptr;
    mCacheOut = nullptr;
}

// Each event type gets a full pass of its own, so the pre-wait pass is over before the pre-show
// pass begins.
void System::showStartNode() {
    for (int type : {EVENT_PRE_WAIT_SHOW, EVENT_PRE_SHOW, EVENT_POST_SHOW}) {
        EventIterator show(0, EventData(type));
        show.iterate(*this, mFirstNode, mClipRect, mMode);
    }
}

bool System::load(const char* name, const char* cacheName) {
    if (cacheName) {
        // An existing cache is tried first and replayed; only when it can't be opened is a new one
        // created for recording. Thus one load sets at most one of the two streams.
        if ((mCacheIn = createIStream(cacheName)) != nullptr) {
            printf("Vyne: Using cache file '%s' for loading\r\n", cacheName);
        } else if ((mCacheOut = createOStream(cacheName)) != nullptr) {
            printf("Vyne: Creating cache file '%s'\r\n", cacheName);
        } else {
            printf("Vyne: Cannot create cache file '%s', using standard reading\r\n", cacheName);
        }
    }
    Object* loaded = nullptr;
    const bool ok = Object::loadNewStream(*this, loaded, name);
    bool shown = true;
    Node* node = mFirstNode ? nullptr : classCast<Node>(loaded);
    if (node && NodeGraph::hasCycle(node)) {
        // Named nodes can refer back along their own chain; the passes over such a graph would never end.
        printf("Vyne: Error: Loading: the nodes of '%s' lead back to themselves\r\n", name);
        node = nullptr;
        shown = false;
    }
    if (node) {
        mFirstNode = node;
        showStartNode();
    } else if (loaded && !loaded->name()) {
        // A loaded object without a name belongs to no one else.
        Object::clear(*this, loaded);
    }
    // This first update runs while the caches are still open, so whatever it loads through
    // createObjectIStream is recorded or replayed too.
    const bool updated = update(0.0f);
    deleteCaches();
    return ok && shown && updated;
}

// When recording, the real source is wrapped together with the cache. When replaying, the name is
// not used, so objects must be requested in the order in which they were recorded.
IStream* System::createObjectIStream(const char* name) {
    if (mCacheOut) {
        IStream* source = createIStream(name);
        return source ? new OutputIStream(source, mCacheOut) : nullptr;
    }
    if (mCacheIn)
        return new CachedIStream(mCacheIn);
    return createIStream(name);
}

void registerSystemClasses() { System::absoluteClass(); }

}  // namespace quor::vyne
