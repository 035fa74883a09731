#pragma once
// Declaring console bindings: each binding is one row of its module's table, and the registration
// order is the table order. A SetConsoleClassDefaults row opens a console object (its name and
// default access); the rows after it bind its members. Argument and result types come from the bound
// function's signature (see core/ConsoleValue.h for adding a type); trailing arguments given after
// the target are the defaults of omitted trailing arguments, so a method accepts from
// (arguments - defaults) to (arguments) values.
//
//   // In the module's own source file; the table is built on the first call, from init:
//   const ConsoleTable& coreCommands() {
//       using namespace console;
//       static const ConsoleTable table{
//           SetConsoleClassDefaults("Debug", 2),
//           method("turnOnAllDebug", [](int type) { turnOnAllDebug(DebugType(type)); }),
//           method("turnOnDebug", [](int type, const std::string& dir) { turnOnDebug(DebugType(type), dir); }),
//           property("outputLoadStats", on(&loadStat, &LoadStat::getOutput), on(&loadStat, &LoadStat::setOutput))
//               .dynamic(),                                        // the "debug" instance form
//           SetConsoleClassDefaults("Profiler", 1),
//           method("enable", on(&profiler, &Profiler::enable)).dynamic(),  // active while profiler != null
//           method("list", listEntries, std::string("all")),        // 0 or 1 argument
//           readProperty("count", [] { return count; }).access(3),
//       };
//       return table;
//   }
//   // the module's parts (core/ModuleBase.h) name the table; the module registers it while it runs
//   static const ConsoleObjectList& commands() { return coreCommands().objects(); }
//
// Targets: a free function or lambda (always active), or on(instance, &Class::member) where instance
// is a static object (&object, always active), a global pointer (&pointer, active while not null) or
// a function returning the active instance (active while it returns non-null); a property may also
// bind a variable (property("name", &variable)). Targets are copied bitwise: a lambda may capture a
// few pointers or numbers, not strings. Row modifiers: dynamic(), access(mask), activeWhen(condition),
// returnType(name), argType(index, name).
#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "core/ConsoleValue.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace quor::tal2::console {

// ---- signatures of bound functions

template <class... A>
struct ArgList {};

template <class R, class... A>
struct Signature {
    using Result = R;
    using Args = ArgList<A...>;
};

template <class MF>
struct MemberSignature;
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...)> : Signature<R, A...> {};
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...) const> : Signature<R, A...> {};
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...) noexcept> : Signature<R, A...> {};
template <class R, class C, class... A>
struct MemberSignature<R (C::*)(A...) const noexcept> : Signature<R, A...> {};

// A lambda or function object by its call operator; a function by its type.
template <class F>
struct CallSignature : MemberSignature<decltype(&F::operator())> {};
template <class R, class... A>
struct CallSignature<R (*)(A...)> : Signature<R, A...> {};
template <class R, class... A>
struct CallSignature<R (*)(A...) noexcept> : Signature<R, A...> {};

// ---- targets: what a binding calls, and whether it can be called now
//
// A binding keeps its target in a small buffer, copied bitwise, and reaches it through two plain
// function pointers (call and exists). So the binding classes are shared by all rows of one signature
// and a row adds only one small call thunk: large tables stay cheap to compile.

using ExistsFn = bool (*)(const void* target);

inline bool alwaysExists(const void*) { return true; }

template <class T>
T& targetAs(void* storage) {
    return *std::launder(static_cast<T*>(storage));
}
template <class T>
const T& targetAs(const void* storage) {
    return *std::launder(static_cast<const T*>(storage));
}

class TargetStorage {
public:
    static constexpr std::size_t kBytes = 32;

    template <class F>
    void store(const F& target) {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= kBytes && alignof(F) <= alignof(std::max_align_t),
                      "a console target is a function, a lambda capturing at most a few pointers or numbers, or on()");
        ::new (static_cast<void*>(mBytes)) F(target);
    }
    void* get() { return mBytes; }
    const void* get() const { return mBytes; }

private:
    alignas(std::max_align_t) unsigned char mBytes[kBytes];
};

template <class F>
struct FreeTarget {
    using Sig = CallSignature<F>;
    static ExistsFn existsFn() { return &alwaysExists; }
    template <class... A>
    decltype(auto) operator()(A&&... args) {
        return function(std::forward<A>(args)...);
    }
    F function;
};

template <class T>
struct StaticInstance {
    T* object;
    T* get() const { return object; }
};
template <class T>
struct GlobalPointer {
    T* const* pointer;
    T* get() const { return *pointer; }
};
template <class F>
struct ActiveInstance {
    F provider;
    auto get() const { return provider(); }
};

template <class S>
auto makeInstanceSource(S source) {
    if constexpr (std::is_pointer_v<S> && std::is_pointer_v<std::remove_pointer_t<S>>)
        return GlobalPointer<std::remove_pointer_t<std::remove_pointer_t<S>>>{source};
    else if constexpr (std::is_pointer_v<S> && std::is_class_v<std::remove_pointer_t<S>>)
        return StaticInstance<std::remove_pointer_t<S>>{source};
    else
        return ActiveInstance<S>{source};
}

// Whether the instance a source names exists; shared by every member bound through one source type.
template <class Source>
bool sourceExists(const void* storage) {
    return targetAs<Source>(storage).get() != nullptr;
}

template <class Source, class MF>
struct MemberTarget {
    using Sig = MemberSignature<MF>;
    // The source comes first, so sourceExists<Source> reads it at the start of the storage.
    static ExistsFn existsFn() { return &sourceExists<Source>; }
    template <class... A>
    decltype(auto) operator()(A&&... args) {
        return (source.get()->*member)(std::forward<A>(args)...);
    }
    Source source;
    MF member;
};

// A member function of an instance: a static object, a global pointer or an active-instance function.
template <class S, class MF>
auto on(S instance, MF member) {
    static_assert(std::is_member_function_pointer_v<MF>, "on() binds a member function");
    using Source = decltype(makeInstanceSource(instance));
    static_assert(std::is_standard_layout_v<MemberTarget<Source, MF>>);
    return MemberTarget<Source, MF>{makeInstanceSource(instance), member};
}

// A variable read or written by a property.
template <class T>
struct VariableGetter {
    using Sig = Signature<T>;
    static ExistsFn existsFn() { return &alwaysExists; }
    T operator()() { return *variable; }
    T* variable;
};
template <class T>
struct VariableSetter {
    using Sig = Signature<void, const T&>;
    static ExistsFn existsFn() { return &alwaysExists; }
    void operator()(const T& value) { *variable = value; }
    T* variable;
};

struct NoTarget {};

template <class T>
struct IsTarget : std::false_type {};
template <class F>
struct IsTarget<FreeTarget<F>> : std::true_type {};
template <class S, class MF>
struct IsTarget<MemberTarget<S, MF>> : std::true_type {};
template <class T>
struct IsTarget<VariableGetter<T>> : std::true_type {};
template <class T>
struct IsTarget<VariableSetter<T>> : std::true_type {};

template <class F>
auto asTarget(F f) {
    if constexpr (IsTarget<F>::value)
        return f;
    else
        return FreeTarget<F>{std::move(f)};
}

template <class R>
using StoredResult = std::conditional_t<std::is_void_v<R>, void, std::decay_t<R>>;

// The one function a row instantiates: calls its target with the converted arguments.
template <class Target, class Stored, class... V>
Stored invokeTarget(void* storage, const V&... args) {
    Target& target = targetAs<Target>(storage);
    if constexpr (std::is_void_v<Stored>)
        target(args...);
    else
        return target(args...);
}

// ---- the bindings

// Fields every row sets from the defaults in force when it is declared.
class Binding : public ConsoleObjectBaseImpl {
public:
    Binding(const char* member, int kind);

    void makeDynamic();
    void setAccess(unsigned int access) { mAccess = access; }
    void setActiveWhen(bool (*condition)()) { mActiveWhen = condition; }
    void setReturnTypeName(const char* name) { mReturnType = name; }
    void setArgTypeName(int index, const char* name);

protected:
    template <class... V>
    void declareArgs() {
        static_assert(sizeof...(V) <= kConsoleMaxArgs, "a binding takes at most ten arguments");
        int i = 0;
        ((mArgTypes[i] = argTypeName<V>(), mArgParseFlags[i] = std::is_same_v<V, std::string> ? 0 : -1, ++i), ...);
    }
    bool conditionHolds() const { return !mActiveWhen || mActiveWhen(); }

    // Reads argument index (from 1); text that does not read refuses the run, with the reader's own reason
    // when it has one (a static refusal(text) of its Text).
    template <class V>
    void readValue(int index, const std::string& text, V& value) {
        if (Text<V>::read(text, value))
            return;
        if constexpr (requires { std::string(Text<V>::refusal(text)); })
            argumentNotRead(index, Text<V>::refusal(text));
        else
            argumentNotRead(index);
    }

    template <class V>
    static const char* argTypeName() {
        constexpr const char* name = TypeName<V>::value;
        // The name "std::string" means "passed unchanged": only std::string may carry it.
        static_assert(std::is_same_v<V, std::string> == (std::string_view(name) == "std::string"));
        return name;
    }
    template <class Stored>
    static const char* resultTypeName() {
        if constexpr (std::is_void_v<Stored>)
            return "void";
        else
            return TypeName<Stored>::value;
    }

    bool (*mActiveWhen)() = nullptr;
};

struct NoResult {};

// How one call holds a converted argument: its own copy, but a text by reference.
template <class V>
using CallValue = std::conditional_t<std::is_same_v<V, std::string>, const std::string&, V>;

template <class V>
std::string resultText(const V& value, bool hasResult) {
    if (!hasResult)
        return std::string();
    std::ostringstream out;
    Text<V>::write(out, value);
    return out.str();
}
inline std::string resultText(const NoResult&, bool) { return std::string(); }

// A method with result Stored (void for none) and argument types V..., whatever it is bound to.
template <class Stored, class... V>
class MethodBinding final : public Binding {
    using Values = std::tuple<V...>;
    static constexpr int kArgCount = sizeof...(V);

public:
    using Invoke = Stored (*)(void* target, const V&... args);

    MethodBinding(const char* member, Invoke invoke, ExistsFn exists)
        : Binding(member, kConsoleMethod), mInvoke(invoke), mExists(exists) {
        mMinNoArgs = kArgCount;
        mMaxNoArgs = kArgCount;
        mReturnType = resultTypeName<Stored>();
        declareArgs<V...>();
    }

    // Made out of line, once per signature, so that rows do not each carry the constructor.
    [[gnu::noinline]] static MethodBinding* create(const char* member, Invoke invoke, ExistsFn exists) {
        return new MethodBinding(member, invoke, exists);
    }

    TargetStorage& target() { return mTarget; }

    // Defaults of the trailing arguments; each one lowers the least argument count by one.
    template <class... D>
    void setDefaults(D&&... defaults) {
        static_assert(sizeof...(D) <= sizeof...(V), "more defaults than arguments");
        mMinNoArgs = kArgCount - static_cast<int>(sizeof...(D));
        assignDefaults<sizeof...(V) - sizeof...(D)>(std::index_sequence_for<D...>{}, std::forward<D>(defaults)...);
    }

    bool isObjectActive() const override { return conditionHolds() && mExists(mTarget.get()); }

    void setArgFromString(int index, const std::string& text) override {
        readArg(index - 1, text, std::index_sequence_for<V...>{});
    }

    void executeObjectMethod() override {
        if (mNoArgs < mMinNoArgs || mNoArgs > mMaxNoArgs || !mExists(mTarget.get()))
            return;
        run(std::index_sequence_for<V...>{});
    }

    std::string getReturnValueAsString() const override { return resultText(mResult, mHasReturnValue); }

private:
    template <std::size_t Offset, class... D, std::size_t... K>
    void assignDefaults(std::index_sequence<K...>, D&&... defaults) {
        ((std::get<Offset + K>(mDefaults) = std::forward<D>(defaults)), ...);
    }

    template <std::size_t... I>
    void readArg(int index, const std::string& text, std::index_sequence<I...>) {
        ((index == static_cast<int>(I)
                 ? (readValue(index + 1, text, std::get<I>(mValues)), void(mArgs[I] = &std::get<I>(mValues)))
                 : void()),
            ...);
    }

    // Argument I of the current run: the given value, or the default when it was omitted.
    template <std::size_t I>
    const std::tuple_element_t<I, Values>& arg() const {
        if (static_cast<int>(I) >= mNoArgs)
            return std::get<I>(mDefaults);
        return *static_cast<const std::tuple_element_t<I, Values>*>(mArgs[I]);
    }

    // The member gets copies of the converted values: a console line it runs may call this binding again,
    // which converts into the same holders. Texts stay with the caller, who keeps them for the call.
    template <std::size_t... I>
    void run(std::index_sequence<I...>) {
        const std::tuple<CallValue<V>...> values(arg<I>()...);
        if constexpr (std::is_void_v<Stored>) {
            mInvoke(mTarget.get(), std::get<I>(values)...);
            mHasReturnValue = false;
        } else {
            mResult = mInvoke(mTarget.get(), std::get<I>(values)...);
            mHasReturnValue = true;
        }
    }

    Invoke mInvoke;
    ExistsFn mExists;
    TargetStorage mTarget;
    Values mValues;
    Values mDefaults;
    std::conditional_t<std::is_void_v<Stored>, NoResult, Stored> mResult{};
};

// A property of value type T: read with no argument (when it has a getter), written with one (when it
// has a setter).
template <class T>
class PropertyBinding final : public Binding {
public:
    using Get = T (*)(void* target);
    using Set = void (*)(void* target, const T& value);

    PropertyBinding(const char* member, Get get, ExistsFn getExists, Set set, ExistsFn setExists)
        : Binding(member, get && set ? kConsoleProperty : get ? kConsoleReadOnlyProperty : kConsoleWriteOnlyProperty),
          mGet(get), mSet(set), mGetExists(getExists), mSetExists(setExists) {
        mMinNoArgs = get ? 0 : 1;
        mMaxNoArgs = set ? 1 : 0;
        mReturnType = get ? resultTypeName<T>() : "void";
        if (set)
            declareArgs<T>();
    }

    [[gnu::noinline]] static PropertyBinding* create(const char* member, Get get, ExistsFn getExists, Set set,
                                                     ExistsFn setExists) {
        return new PropertyBinding(member, get, getExists, set, setExists);
    }

    TargetStorage& getter() { return mGetter; }
    TargetStorage& setter() { return mSetter; }

    bool isObjectActive() const override { return conditionHolds() && exists(); }

    void setArgFromString(int index, const std::string& text) override {
        if (mSet && index == 1) {
            readValue(index, text, mValue);
            mArgs[0] = &mValue;
        }
    }

    void executeObjectMethod() override {
        if (!exists())
            return;
        if (mGet && mNoArgs == 0) {
            mValue = mGet(mGetter.get());
            mHasReturnValue = true;
        } else if (mSet && mNoArgs == 1) {
            const CallValue<T> value = *static_cast<const T*>(mArgs[0]);
            mSet(mSetter.get(), value);
            mHasReturnValue = false;
        }
    }

    std::string getReturnValueAsString() const override { return resultText(mValue, mHasReturnValue); }

private:
    bool exists() const {
        return (!mGet || mGetExists(mGetter.get())) && (!mSet || mSetExists(mSetter.get()));
    }

    Get mGet;
    Set mSet;
    ExistsFn mGetExists;
    ExistsFn mSetExists;
    TargetStorage mGetter;
    TargetStorage mSetter;
    T mValue{};  // the converted argument, and the value read
};

// ---- rows and tables

// One row of a table: a SetConsoleClassDefaults (which takes effect as it is constructed) or a new
// binding. Rows are plain values, so a table of hundreds of rows compiles to a straight sequence of
// calls; the table takes ownership of the bindings.
class ConsoleRow {
public:
    ConsoleRow(const SetConsoleClassDefaults&) {}
    explicit ConsoleRow(Binding* binding) : mBinding(binding) {}

    // Binds under the object's dynamic name (the active instance's) and marks the binding dynamic.
    ConsoleRow dynamic() const;
    ConsoleRow access(unsigned int mask) const;
    // An extra condition for the binding to be active.
    ConsoleRow activeWhen(bool (*condition)()) const;
    // Shown type names, for types whose console name differs from their C++ type's.
    ConsoleRow returnType(const char* name) const;
    ConsoleRow argType(int index, const char* name) const;

    Binding* binding() const { return mBinding; }

private:
    Binding* mBinding = nullptr;
};

// Owns the bindings of one table, in table order.
class ConsoleTable {
public:
    ConsoleTable(std::initializer_list<ConsoleRow> rows);
    // Rows put together from several lists.
    explicit ConsoleTable(const std::vector<ConsoleRow>& rows);
    ConsoleTable(const ConsoleTable&) = delete;
    ConsoleTable& operator=(const ConsoleTable&) = delete;

    const ConsoleObjectList& objects() const { return mObjects; }

private:
    void add(const ConsoleRow& row);

    std::vector<std::unique_ptr<Binding>> mBindings;
    ConsoleObjectList mObjects;
};

// The bindings of several tables one after the other, in the tables' order: the list a module registers.
ConsoleObjectList joinedObjects(std::initializer_list<const ConsoleTable*> tables);

template <class Target, class R, class... A, class... D>
ConsoleRow makeMethod(const char* member, const Target& target, ArgList<A...>, D&&... defaults) {
    using Stored = StoredResult<R>;
    auto* binding = MethodBinding<Stored, std::decay_t<A>...>::create(
        member, &invokeTarget<Target, Stored, std::decay_t<A>...>, Target::existsFn());
    ConsoleRow row(binding);
    binding->target().store(target);
    if constexpr (sizeof...(D) > 0)
        binding->setDefaults(std::forward<D>(defaults)...);
    return row;
}

// A method: target is a function, a lambda or on(instance, &Class::member); defaults fill omitted
// trailing arguments.
template <class F, class... D>
ConsoleRow method(const char* member, F target, D&&... defaults) {
    auto bound = asTarget(std::move(target));
    using Target = decltype(bound);
    return makeMethod<Target, typename Target::Sig::Result>(member, bound, typename Target::Sig::Args{},
                                                           std::forward<D>(defaults)...);
}

// A property accessor: the address of a variable (read or written through Variable), or a target.
template <template <class> class Variable, class X>
auto asAccessor(X accessor) {
    if constexpr (std::is_pointer_v<X> && std::is_object_v<std::remove_pointer_t<X>>)
        return Variable<std::remove_pointer_t<X>>{accessor};
    else
        return asTarget(std::move(accessor));
}

template <class Args>
struct FirstArg;
template <class A>
struct FirstArg<ArgList<A>> {
    using type = std::decay_t<A>;
};

template <class T, class Getter, class Setter>
ConsoleRow makeProperty(const char* member, const Getter& getter, const Setter& setter) {
    typename PropertyBinding<T>::Get get = nullptr;
    typename PropertyBinding<T>::Set set = nullptr;
    ExistsFn getExists = nullptr, setExists = nullptr;
    if constexpr (!std::is_same_v<Getter, NoTarget>) {
        get = &invokeTarget<Getter, T>;
        getExists = Getter::existsFn();
    }
    if constexpr (!std::is_same_v<Setter, NoTarget>) {
        static_assert(std::is_same_v<typename FirstArg<typename Setter::Sig::Args>::type, T>,
                      "a property's setter takes the type its getter returns");
        set = &invokeTarget<Setter, void, T>;
        setExists = Setter::existsFn();
    }
    auto* binding = PropertyBinding<T>::create(member, get, getExists, set, setExists);
    ConsoleRow row(binding);
    if constexpr (!std::is_same_v<Getter, NoTarget>)
        binding->getter().store(getter);
    if constexpr (!std::is_same_v<Setter, NoTarget>)
        binding->setter().store(setter);
    return row;
}

template <class Target>
using ReadType = std::decay_t<typename Target::Sig::Result>;

// A property read with no argument and written with one: a getter and a setter (functions, lambdas or
// on(...) targets), or the address of a variable.
template <class G, class S>
ConsoleRow property(const char* member, G getter, S setter) {
    auto get = asAccessor<VariableGetter>(std::move(getter));
    auto set = asAccessor<VariableSetter>(std::move(setter));
    return makeProperty<ReadType<decltype(get)>>(member, get, set);
}
template <class T>
ConsoleRow property(const char* member, T* variable) {
    return property(member, variable, variable);
}

template <class G>
ConsoleRow readProperty(const char* member, G getter) {
    auto get = asAccessor<VariableGetter>(std::move(getter));
    return makeProperty<ReadType<decltype(get)>>(member, get, NoTarget{});
}

template <class S>
ConsoleRow writeProperty(const char* member, S setter) {
    auto set = asAccessor<VariableSetter>(std::move(setter));
    return makeProperty<typename FirstArg<typename decltype(set)::Sig::Args>::type>(member, NoTarget{}, set);
}

}  // namespace quor::tal2::console

namespace quor::tal2 {
using console::ConsoleTable;
using console::joinedObjects;
}
