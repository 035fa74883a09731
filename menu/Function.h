#pragma once
// A named command that menu content runs; the host binds its own as kinds of this. One made from a menu
// file only logs its calls.
#include "menu/Object.h"

namespace quor::vyne {

class Function : public Object {
    VYNE_CLASS(Function)

public:
    explicit Function(const char* name = nullptr);
    ~Function() override;

    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    virtual bool call(System& system);

private:
    char* mName;
};

class Action;

// Runs its action with a Select press when called; answers true whatever the action did.
class ActionFunction : public Function {
    VYNE_CLASS(ActionFunction)

public:
    ActionFunction() = default;
    ActionFunction(const char* name, Action* action) : Function(name), mAction(action) {}
    bool call(System& system) override;
    bool onStream(System& system, Stream& stream) override;
    Action* action() const { return mAction; }

private:
    Action* mAction = nullptr;
};

// A function bound to a host object's member; the host object is not owned. Its class and streaming are
// Function's: it is never made by class name.
template <class T>
class MemberFunction : public Function {
public:
    using Method = bool (T::*)();
    MemberFunction(const char* name, T* object, Method method) : Function(name), mObject(object), mMethod(method) {}
    bool call(System&) override { return (mObject->*mMethod)(); }
    int memorySize() const override { return static_cast<int>(sizeof(MemberFunction)); }
    void kill() override { delete this; }

private:
    T* mObject;
    Method mMethod;
};

void registerFunctionClasses();

}  // namespace quor::vyne
