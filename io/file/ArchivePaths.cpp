#include "io/file/ArchivePaths.h"

#include "core/StringHelpers.h"

namespace quor::tal2::io {

std::string directoryOf(const std::string& path) { return extractFilePath(path, '/'); }

std::string fixedForm(const std::string& path) { return getFixPath(path, '/'); }

std::string lookupKey(std::string path) {
    path = normalizePath(std::move(path), '/');
    if (!path.empty() && path[0] == '/')
        path.erase(0, 1);
    return path;
}

void cutPatchSuffix(std::string& key) {
    std::size_t underscore = key.rfind('_');
    if (underscore != std::string::npos && underscore + 1 < key.size() && key[underscore + 1] >= '0' &&
        key[underscore + 1] <= '9')
        key.erase(underscore);
}

}  // namespace quor::tal2::io
