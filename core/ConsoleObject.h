#pragma once
// Console bindings: one small object per member a console object exposes to scripts. The interpreter
// finds a binding by object and member name (ConsoleObjects), checks access and argument count, and
// calls execute with the argument texts. Bindings are declared as rows of a table with the helpers
// of core/ConsoleBinding.h; this header is the interface the interpreter and the listings use.
#include <string>
#include <utility>

namespace quor::tal2 {

// Binding kinds.
inline constexpr int kConsoleMethod = 0;
inline constexpr int kConsoleProperty = 1;           // reads with no argument, writes with one
inline constexpr int kConsoleReadOnlyProperty = 2;
inline constexpr int kConsoleWriteOnlyProperty = 3;

inline constexpr int kConsoleMaxArgs = 10;

class ConsoleObject {
public:
    virtual ~ConsoleObject() = default;
    virtual void* getObject() const = 0;
    virtual const char* getObjectName() const = 0;
    virtual const char* getFunctionName() const = 0;
    virtual int getType() const = 0;
    virtual unsigned int getAccess() const = 0;
    virtual const char* getReturnType() const = 0;
    // Type name of argument i, counted from 0.
    virtual const char* getArgType(int i) const = 0;
    virtual int getMinNoArgs() const = 0;
    virtual int getMaxNoArgs() const = 0;
    // Whether the binding can run now (its object exists).
    virtual bool isActive() const = 0;
    virtual bool hasRange() const = 0;
    virtual std::pair<double, double> getRange() const = 0;
    virtual std::pair<std::string, std::string> getRangeAsString() const = 0;
    // Whether the last run produced a result.
    virtual bool hasReturnValue() const = 0;
    virtual bool isDynamic() const = 0;
    // Runs the member with args[0..count-1]; the result as text ("" without one). The caller has
    // checked the count and the access.
    virtual std::string execute(const std::string* args, int count) = 0;
    // Why the last execute did not run the member (an argument that does not read as its type); empty
    // when it ran. The caller reports it as the line's error.
    virtual const std::string& getExecuteError() const = 0;

    // The defaults bindings take when they are declared (see SetConsoleClassDefaults).
    static inline const char* mDefaultStaticObjectName = nullptr;
    static inline const char* mDefaultDynamicObjectName = nullptr;
    static inline unsigned int mDefaultAccess = 0;
};

// The conversion flag of an argument type: 0 for "std::string" (the text is used as it is), -1 for
// every other type (the text is converted).
int getValueForArgType(const char* typeName);

class ConsoleObjectBaseImpl : public ConsoleObject {
public:
    // Both names must be static text: they are kept as pointers.
    ConsoleObjectBaseImpl(const char* objectName, const char* functionName);

    void* getObject() const override { return nullptr; }
    const char* getObjectName() const override { return mObjectName; }
    const char* getFunctionName() const override { return mFunctionName; }
    int getType() const override { return mType; }
    unsigned int getAccess() const override { return mAccess; }
    const char* getReturnType() const override { return mReturnType; }
    const char* getArgType(int i) const override;
    int getMinNoArgs() const override { return mMinNoArgs; }
    int getMaxNoArgs() const override { return mMaxNoArgs; }
    bool isActive() const override { return isObjectActive(); }
    bool hasRange() const override { return objectHasRange(); }
    std::pair<double, double> getRange() const override { return getObjectRange(); }
    std::pair<std::string, std::string> getRangeAsString() const override { return getObjectRangeAsString(); }
    bool hasReturnValue() const override { return mHasReturnValue; }
    bool isDynamic() const override { return mIsDynamic; }
    std::string execute(const std::string* args, int count) override;
    const std::string& getExecuteError() const override { return mExecuteError; }

    // What each concrete binding supplies.
    virtual bool isObjectActive() const { return false; }
    virtual void executeObjectMethod() {}
    virtual std::string getReturnValueAsString() const { return std::string(); }
    // index counts from 1. Text that does not read as the argument's type is reported with
    // argumentNotRead.
    virtual void setArgFromString(int index, const std::string& text) {}
    virtual bool objectHasRange() const { return false; }
    virtual std::pair<double, double> getObjectRange() const { return {0.0, 0.0}; }
    virtual std::pair<std::string, std::string> getObjectRangeAsString() const { return {}; }
    virtual bool checkObjectRange(bool apply) { return false; }

protected:
    // The argument (counted from 1) of the current run did not read as its type: the run is refused. A
    // reader that knows better than "does not read as <type>" gives its reason (what follows the quoted text).
    void argumentNotRead(int index, std::string reason = std::string()) {
        if (mUnreadArg != 0)
            return;
        mUnreadArg = index;
        mUnreadReason = std::move(reason);
    }

    int mType = kConsoleMethod;
    const char* mObjectName;
    const char* mFunctionName;
    unsigned int mAccess = 0;
    int mMinNoArgs = 0;
    int mMaxNoArgs = 0;
    int mNoArgs = 0;                         // arguments of the current run
    const void* mArgs[kConsoleMaxArgs] = {};  // where the current run's argument values are
    const char* mReturnType = "void";
    const char* mArgTypes[kConsoleMaxArgs];
    int mArgParseFlags[kConsoleMaxArgs] = {};
    bool mHasReturnValue = false;
    bool mIsDynamic = false;
    int mUnreadArg = 0;  // the first argument of the current run that did not read, from 1; 0 for none
    std::string mUnreadReason;
    std::string mExecuteError;
};

// Opens the bindings of one console object: the bindings declared after it take name as their object
// name (or, when dynamic, name with its first letter in lower case) and access as their access mask.
// name must be static text.
class SetConsoleClassDefaults {
public:
    SetConsoleClassDefaults(const char* name, unsigned int access);
};

}  // namespace quor::tal2
