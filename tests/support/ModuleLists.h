#pragma once
// What a module offers the class registry, as a test compares it: the ids of its class rows and the names of
// its singletons, each in the module's order.
#include "core/IModule.h"

#include <string>
#include <vector>

namespace quor::tal2::test {

inline std::vector<unsigned int> classIdsOf(IModule& module) {
    std::vector<ClassRegInfo> classes;
    module.getClassList(classes);
    std::vector<unsigned int> ids;
    for (const ClassRegInfo& info : classes)
        ids.push_back(info.classId);
    return ids;
}

inline std::vector<std::string> singletonNamesOf(IModule& module) {
    std::vector<SingletonRegInfo> singletons;
    module.getSingletonList(singletons);
    std::vector<std::string> names;
    for (const SingletonRegInfo& info : singletons)
        names.push_back(info.name);
    return names;
}

}  // namespace quor::tal2::test
