#include "core/ConsoleObject.h"

#include "core/ConsoleObjects.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace quor::tal2 {

int getValueForArgType(const char* typeName) {
    return typeName && std::strcmp(typeName, "std::string") == 0 ? 0 : -1;
}

ConsoleObjectBaseImpl::ConsoleObjectBaseImpl(const char* objectName, const char* functionName)
    : mObjectName(objectName ? objectName : ""), mFunctionName(functionName ? functionName : "") {
    std::fill(std::begin(mArgTypes), std::end(mArgTypes), "");
}

const char* ConsoleObjectBaseImpl::getArgType(int i) const {
    return i >= 0 && i < kConsoleMaxArgs ? mArgTypes[i] : "";
}

std::string ConsoleObjectBaseImpl::execute(const std::string* args, int count) {
    mNoArgs = count;
    mUnreadArg = 0;
    mExecuteError.clear();
    checkObjectRange(true);
    // The argument storage has room for ten; a longer call cannot run anyway.
    int stored = std::clamp(count, 0, kConsoleMaxArgs);
    for (int i = 0; i < stored; ++i) {
        if (mArgParseFlags[i] == 0)
            mArgs[i] = &args[i];
        else
            setArgFromString(i + 1, args[i]);
    }
    if (mUnreadArg > 0) {
        // Running with a made-up value would act on something the line never said.
        const std::string why = !mUnreadReason.empty()
                                    ? mUnreadReason
                                    : "does not read as " + mainConsoleObjects.typeAsString(getArgType(mUnreadArg - 1));
        mExecuteError =
            "Wrong argument " + std::to_string(mUnreadArg) + ": \"" + args[mUnreadArg - 1] + "\" " + why + "!";
        mHasReturnValue = false;
        return std::string();
    }
    executeObjectMethod();
    return getReturnValueAsString();
}

SetConsoleClassDefaults::SetConsoleClassDefaults(const char* name, unsigned int access) {
    // The lower-cased copies live until the process ends; equal names share one copy, and a name of
    // any length fits.
    static std::set<std::string> dynamicNames;
    std::string dynamicName = name ? name : "";
    if (!dynamicName.empty() && dynamicName[0] >= 'A' && dynamicName[0] <= 'Z')
        dynamicName[0] = static_cast<char>(dynamicName[0] - 'A' + 'a');
    ConsoleObject::mDefaultStaticObjectName = name;
    ConsoleObject::mDefaultDynamicObjectName = dynamicNames.insert(dynamicName).first->c_str();
    ConsoleObject::mDefaultAccess = access;
}

}  // namespace quor::tal2
