#pragma once
// The file module: offers the classes of the file layer to the class registry (the file manager, the
// file change manager, the platform file system, both archive handlers and the three stream classes).
// The io module declares the singletons that use them.
#include "core/ModuleBase.h"

namespace quor::tal2::io {

class FileModule final : public ModuleBase {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override;
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // Nothing to start or stop: both return true.
    bool init() override;
    bool close() override;
};

// Gives the global file manager its base, the machine's own files ("quor.tal2.io.FileSystem.Win32"), with
// "user:/" on the user's documents folder when there is one, and the flat archive handler; a class that
// cannot be made is skipped. The application does this when its file system starts.
void installLocalFileSystem();

}  // namespace quor::tal2::io
