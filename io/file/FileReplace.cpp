#include "io/file/FileReplace.h"

#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/File.h"

namespace quor::tal2::io {

namespace {

// What reached the file, read back once it is closed: a short or lost write shows here even when the
// stream reported every byte.
bool holdsWholeText(const GamePath& path, const std::string& text) {
    File file;
    return file.open(path, FM_OPEN_EXISTING, FA_READ) && file.getSize() == text.size();
}

bool writeWhole(const GamePath& path, const std::string& text) {
    File file;
    if (!file.open(path, FM_CREATE, FA_WRITE))
        return false;
    const bool written = file.write(text);
    file.close();
    return written && holdsWholeText(path, text);
}

}  // namespace

bool writeFileReplacing(const GamePath& path, const std::string& text) {
    if (path.empty() || !fileManager)
        return false;
    const std::optional<GamePath> part = GamePath::confine(path.str() + ".part");
    if (!part)
        return false;
    if (!writeWhole(*part, text)) {
        debugError() << "Could not write " << part->str() << "; " << path.str() << " is left as it was";
        fileManager->deleteFile(*part);
        return false;
    }
    if (!fileManager->replaceFile(*part, path)) {
        debugError() << "Could not replace " << path.str() << " by " << part->str();
        fileManager->deleteFile(*part);
        return false;
    }
    return true;
}

}  // namespace quor::tal2::io
