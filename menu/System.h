#pragma once
// The root object of one running menu framework: it owns the name directory, the system style, the pointer,
// the message queue and the start node, and the host drives the menus through it. Everything that touches
// the platform is a virtual hook that the base answers as not available.
#include "menu/Mode.h"
#include "menu/Object.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class NameTree;
class Node;
class Pointer;
class Style;
class Data;
class Function;
class MessageManager;

struct CharacterMetrics {
    float before = 0, width = 0, after = 0, height = 0, ascent = 0;
};

class System : public Object {
    VYNE_CLASS(System)

public:
    System() : System(0.0f, 0.0f) {}
    System(float width, float height);
    ~System() override;

    virtual bool init();
    virtual bool exit();
    virtual void setSize(float width, float height);
    virtual bool update(float seconds);
    // An update between two reads of the input (a load screen's, within one game frame): what is held of the
    // last input read neither presses nor repeats for the time it steps.
    bool updateUnread(float seconds);
    bool inputUnread() const { return mInputUnread; }
    virtual bool paint();
    virtual bool pointerMove(float x, float y);
    virtual OStream* infoOStream() { return nullptr; }
    virtual IStream* createIStream(const char* /*name*/) { return nullptr; }
    virtual OStream* createOStream(const char* /*name*/) { return nullptr; }
    virtual void deleteIStream(IStream* stream);
    virtual void deleteOStream(OStream* stream);
    virtual bool setPointerPosition(float& /*x*/, float& /*y*/) { return true; }
    virtual bool charPaint(int /*character*/, int /*font*/, PaintData& /*data*/) { return false; }
    virtual bool charMetrics(int /*character*/, int /*font*/, CharacterMetrics& /*metrics*/) { return false; }
    virtual float charKerning(int /*first*/, int /*second*/, int /*font*/) { return 0; }
    virtual float fontHeight(int /*font*/) { return 0; }
    virtual int fontHandle(const char* /*name*/) { return 0; }
    virtual const char* fontName(int /*font*/) { return nullptr; }
    // Display pixels per menu unit of a font other than the default one (0).
    virtual float loadedFontRatio(int /*font*/) { return 1.0f; }
    virtual bool picturePaint(int /*picture*/, PaintData& /*data*/) { return false; }
    virtual int pictureHandle(const char* /*name*/) { return 0; }
    virtual const char* pictureName(int /*picture*/) { return nullptr; }
    virtual float pictureWidth(int /*picture*/) { return 0; }
    virtual float pictureHeight(int /*picture*/) { return 0; }
    virtual bool soundPlay(int /*sound*/, float /*volume*/) { return false; }
    virtual int soundHandle(const char* /*name*/) { return 0; }
    virtual const char* soundName(int /*sound*/) { return nullptr; }
    virtual void onPrePaint() {}
    virtual void onPostPaint() {}
    virtual bool onPreUpdate(float /*seconds*/) { return true; }
    virtual bool onPostUpdate(float /*seconds*/) { return true; }
    virtual void onSetSize(Coordinate2& /*oldSize*/, Coordinate2& /*newSize*/) {}

    bool onRegister(System& system, Stream& stream) override;

    // Display pixels per menu unit of the font's glyphs, which styles snap their pens to. The default font is
    // taken as unscaled: a style cannot learn which font it stands for.
    float fontRatio(int font) { return font == 0 ? 1.0f : loadedFontRatio(font); }

    // Formats into 1024 bytes (longer texts are cut) and writes to infoOStream, when there is one.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The directory owns what it registers; null (and the caller keeps the object) on failure.
    Object* registerObject(Object* object, const char* path);
    Data* registerData(Data* data, const char* path);
    Style* registerStyle(Style* style, const char* path);
    Function* registerFunction(Function* function, const char* path);
    // Loads the named object; with a cache name the whole load is recorded into or replayed from it. The
    // first node loaded becomes the start node and is shown.
    bool load(const char* name, const char* cacheName);
    IStream* createObjectIStream(const char* name);

    // Input is queued through the pointer and delivered at the next update.
    bool buttonPress(int button, int inputIndex, int repeatCount);
    bool buttonRelease(int button, int inputIndex);
    bool unicodePress(int character, int inputIndex, int repeatCount);
    bool unicodeRelease(int character, int inputIndex);
    void postMessage(int type, int inputIndex, float value, float repeatCount, float extra);

    bool setObjectName(Object* object, const char* path);
    bool isNameableObject(Object* object);
    Object* findNamedObject(const char* path);
    bool removeNamedObject(Object* object);
    // The object's full name (directory path and name joined with "/"); false and empty when absent.
    bool copyObjectFullName(Object* object, char* buffer, int size);
    bool saveNamedObjects();
    NameTree* nameTree() const { return mNameTree; }

    Style* systemStyle() const { return mSystemStyle; }
    Node*& firstNode() { return mFirstNode; }
    Mode& mode() { return mMode; }
    Rectangle& clipRect() { return mClipRect; }
    Pointer*& pointer() { return mPointer; }
    Coordinate2& pointerPosition() { return mPointerPosition; }
    Coordinate2& pointerOldPosition() { return mPointerOldPosition; }
    MessageManager* messageManager() const { return mMessageManager; }
    int focusLockCount() const { return mLockCount; }
    void increaseLockCount() { ++mLockCount; }
    // Stops at 0: below it no Mode could ever change focus again.
    void decreaseLockCount() {
        if (mLockCount > 0)
            --mLockCount;
    }

    // Record nesting while loading or saving, bounded so damaged files (and the objects they made, which may
    // hold themselves) cannot exhaust the stack.
    int& recordDepth() { return mRecordDepth; }

private:
    void showStartNode();
    void deleteCaches();

    Rectangle mClipRect;
    Node* mFirstNode = nullptr;
    Pointer* mPointer = nullptr;
    Style* mSystemStyle = nullptr;
    Mode mMode{Mode::FOCUS, Mode::FOCUS, true};
    int mLockCount = 0;
    NameTree* mNameTree = nullptr;
    Coordinate2 mPointerPosition;
    Coordinate2 mPointerOldPosition;
    MessageManager* mMessageManager = nullptr;
    IStream* mCacheIn = nullptr;
    OStream* mCacheOut = nullptr;
    int mRecordDepth = 0;
    bool mInputUnread = false;
};

void registerSystemClasses();

}  // namespace quor::vyne
