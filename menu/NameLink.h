#pragma once
// The name directory: a tree of directory links whose leaves are links to named objects. Each directory
// lists its sub-directories first, then its objects, each kind sorted by name.
#include "menu/Memory.h"

namespace quor::vyne {

class Object;
class System;
class Stream;

class NameLink : public Memory {
public:
    NameLink() = default;
    NameLink(const NameLink&) = delete;
    NameLink& operator=(const NameLink&) = delete;
    virtual ~NameLink();

    virtual const char* text() const { return nullptr; }
    virtual bool setText(const char* /*text*/) { return false; }
    virtual Object* object() const { return nullptr; }
    virtual void setObject(Object* /*object*/) {}
    virtual bool isDirectory() const { return false; }
    virtual NameLink* childLink() const { return nullptr; }
    virtual void setChildLink(NameLink* /*link*/) {}
    virtual bool save(System& system);
    virtual bool exists(Object* object);
    virtual bool addObject(System&, Object*, const char*) { return false; }
    virtual NameLink* addDirectory(System&, const char*) { return nullptr; }
    virtual bool removeObject(System& system, Object* object);
    virtual bool removeDirectory(System& system, NameLink* directory);
    virtual bool clearAll(System& system);
    virtual bool deleteAll(System& system);
    virtual Object* findObjectHierarchical(System&, const char*) { return nullptr; }
    virtual NameLink* findObjectLinkHierarchical(System& system, Object* object);
    virtual NameLink* findLink(const char*) { return nullptr; }
    virtual NameLink* findObjectDirectory(Object*) { return nullptr; }
    // Append within size; false (buffer cut back) when the object is not below this link or does not fit.
    virtual bool copyObjectFullName(Object* object, char* buffer, int size);
    virtual bool copyPath(NameLink* link, char* buffer, int size);
    virtual bool streamAll(System& system, Stream& stream);

    NameLink* next() const { return mNext; }
    void setNext(NameLink* next) { mNext = next; }

    static const char* pathSeparator(const char* text);

protected:
    // Appends text within size (counting the terminator); false when it does not fit.
    static bool append(char* buffer, int size, const char* text);
    // Byte order; a missing text sorts as empty.
    static int compareNames(const char* a, const char* b);

private:
    NameLink* mNext = nullptr;
};

class ObjectLink : public NameLink {
public:
    explicit ObjectLink(Object* object) : mObject(object) {}

    const char* text() const override;
    bool setText(const char* text) override;
    Object* object() const override { return mObject; }
    void setObject(Object* object) override { mObject = object; }
    bool save(System& system) override;
    bool exists(Object* object) override;
    bool clearAll(System& system) override;
    bool deleteAll(System& system) override;
    Object* findObjectHierarchical(System& system, const char* path) override;
    NameLink* findObjectLinkHierarchical(System& system, Object* object) override;
    bool copyObjectFullName(Object* object, char* buffer, int size) override;
    bool copyPath(NameLink* link, char* buffer, int size) override;
    bool streamAll(System& system, Stream& stream) override;

private:
    Object* mObject;
};

class DirectoryLink : public NameLink {
public:
    explicit DirectoryLink(const char* text);
    ~DirectoryLink() override;

    const char* text() const override { return mText; }
    bool setText(const char* text) override;
    bool isDirectory() const override { return true; }
    NameLink* childLink() const override { return mChild; }
    void setChildLink(NameLink* link) override { mChild = link; }
    bool save(System& system) override;
    bool exists(Object* object) override;
    bool addObject(System& system, Object* object, const char* path) override;
    NameLink* addDirectory(System& system, const char* path) override;
    bool removeObject(System& system, Object* object) override;
    bool removeDirectory(System& system, NameLink* directory) override;
    bool clearAll(System& system) override;
    bool deleteAll(System& system) override;
    Object* findObjectHierarchical(System& system, const char* path) override;
    NameLink* findObjectLinkHierarchical(System& system, Object* object) override;
    NameLink* findLink(const char* text) override;
    NameLink* findObjectDirectory(Object* object) override;
    bool copyObjectFullName(Object* object, char* buffer, int size) override;
    bool copyPath(NameLink* link, char* buffer, int size) override;
    bool streamAll(System& system, Stream& stream) override;

private:
    // Unlinks target from this subtree and deletes that link alone (with what is below it).
    bool unlink(System& system, NameLink* target);
    void insert(NameLink* link);

    NameLink* mChild = nullptr;
    char* mText = nullptr;
};

class NameTree : public DirectoryLink {
public:
    NameTree() : DirectoryLink(nullptr) {}

    // Empties every named object first, so none refers to another when they are destroyed.
    bool deleteAll(System& system) override;
    bool copyObjectFullName(Object* object, char* buffer, int size) override;
    bool copyPath(NameLink* link, char* buffer, int size) override;
};

}  // namespace quor::vyne
