#pragma once
// The menu framework's run-time classes: one class object per class, in one list sorted by short name, so
// that a menu object file can name a class as text and the loader can find and create it.
#include <cstddef>

namespace quor::vyne {

class RuntimeObject;

class RuntimeClass {
public:
    explicit RuntimeClass(const char* name);
    RuntimeClass(const RuntimeClass&) = delete;
    RuntimeClass& operator=(const RuntimeClass&) = delete;
    virtual ~RuntimeClass() = default;

    virtual RuntimeClass* parentClass() const { return nullptr; }
    virtual RuntimeObject* create() const { return nullptr; }
    virtual const char* description() const { return nullptr; }
    virtual void increaseClassInstance() {}
    virtual void decreaseClassInstance() {}
    virtual int classInstanceCount() const { return 0; }
    virtual int classInstanceSize() const { return 0; }

    const char* name() const { return mName; }
    const char* shortName() const { return mName + mShortOffset; }
    RuntimeClass* next() const { return mNext; }

    // True when other is null, this class, or an ancestor of it.
    bool is(const RuntimeClass* other) const;
    static RuntimeClass* firstClass(const RuntimeClass* filter);
    RuntimeClass* nextClass(const RuntimeClass* filter) const;
    // A full-name match wins over a short-name match; among equal short names the earliest registered.
    static RuntimeClass* findClass(const char* name);

private:
    const char* mName;
    int mShortOffset;
    RuntimeClass* mNext = nullptr;
};

// The class object of T, whose nearest ancestor with a class object of its own is Base's.
template <class T, class Base>
class ClassTemplate final : public RuntimeClass {
public:
    explicit ClassTemplate(const char* name) : RuntimeClass(name) {}
    RuntimeClass* parentClass() const override { return Base::absoluteClass(); }
    RuntimeObject* create() const override { return new T(); }
    void increaseClassInstance() override { ++mInstanceCount; }
    void decreaseClassInstance() override { --mInstanceCount; }
    int classInstanceCount() const override { return mInstanceCount; }
    int classInstanceSize() const override { return static_cast<int>(sizeof(T)); }

private:
    int mInstanceCount = 0;
};

}  // namespace quor::vyne

// In a class body: the class's own class object and the virtuals that answer with it.
#define VYNE_CLASS(T)                                                                    \
public:                                                                                  \
    static ::quor::vyne::RuntimeClass* absoluteClass();                                  \
    ::quor::vyne::RuntimeClass* actualClass() const override { return absoluteClass(); } \
    int memorySize() const override { return static_cast<int>(sizeof(T)); }              \
    void kill() override { delete this; }

// In the class's source: its class object, built and registered on first use.
#define VYNE_DEFINE_CLASS(T, Base, name)                           \
    ::quor::vyne::RuntimeClass* T::absoluteClass() {               \
        static ::quor::vyne::ClassTemplate<T, Base> s_class(name); \
        return &s_class;                                           \
    }
