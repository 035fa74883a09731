#pragma once
// The root object of one running menu framework, as far as files and streams reach it: the name directory,
// messages, the platform's stream hooks, the object stream with its cache, and the handle hooks.
#include "menu/Object.h"

namespace quor::vyne {

class NameTree;

class System : public Object {
    VYNE_CLASS(System)

public:
    System() : System(0.0f, 0.0f) {}
    System(float width, float height);
    ~System() override;

    virtual bool init();
    virtual bool exit();

    virtual OStream* infoOStream() { return nullptr; }
    virtual IStream* createIStream(const char* /*name*/) { return nullptr; }
    virtual OStream* createOStream(const char* /*name*/) { return nullptr; }
    virtual void deleteIStream(IStream* stream);
    virtual void deleteOStream(OStream* stream);
    virtual int fontHandle(const char* /*name*/) { return 0; }
    virtual const char* fontName(int /*font*/) { return nullptr; }
    virtual int pictureHandle(const char* /*name*/) { return 0; }
    virtual const char* pictureName(int /*picture*/) { return nullptr; }
    virtual int soundHandle(const char* /*name*/) { return 0; }
    virtual const char* soundName(int /*sound*/) { return nullptr; }

    // Formats into 1024 bytes (longer texts are cut) and writes to infoOStream, when there is one.
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

    Object* registerObject(Object* object, const char* path);
    // Loads the named object; with a cache name the whole load is recorded into or replayed from it.
    bool load(const char* name, const char* cacheName);
    IStream* createObjectIStream(const char* name);

    bool setObjectName(Object* object, const char* path);
    bool isNameableObject(Object* object);
    Object* findNamedObject(const char* path);
    bool removeNamedObject(Object* object);
    // The object's full name (directory path and name joined with "/"); false and empty when absent.
    bool copyObjectFullName(Object* object, char* buffer, int size);
    bool saveNamedObjects();
    NameTree* nameTree() const { return mNameTree; }

    // Record nesting while loading or saving, bounded so damaged files (and the objects they made, which may
    // hold themselves) cannot exhaust the stack.
    int& recordDepth() { return mRecordDepth; }

private:
    float mWidth;
    float mHeight;
    NameTree* mNameTree = nullptr;
    IStream* mCacheIn = nullptr;
    OStream* mCacheOut = nullptr;
    int mRecordDepth = 0;
};

void registerSystemClasses();

}  // namespace quor::vyne
