#pragma once
// The menu framework's streams over the engine's files: IStream holds a whole file in memory once opened,
// OStream writes a file through the file manager, InfoOStream takes the System's messages and drops them.
// A stream whose file did not open reads nothing, writes nothing and fails every call.
#include "core/SmartPtr.h"
#include "menu/IStream.h"
#include "menu/OStream.h"

namespace quor::tal2::io {
class GamePath;
class IMemStream;
class IStream;
}  // namespace quor::tal2::io

namespace quor::tal2::menu {

class IStream : public vyne::IStream {
public:
    explicit IStream(const io::GamePath& path);
    ~IStream() override;

    int available() override;
    int skip(int count) override;
    int readBuffer(void* buffer, int count) override;
    int position() override;
    bool setPosition(int position) override;
    bool endKnown() override { return true; }
    // Whether the file was opened and read.
    bool isOpen() const { return mMemory.get() != nullptr; }

private:
    SmartPtr<io::IMemStream> mMemory;
};

class OStream : public vyne::OStream {
public:
    // The file is made anew: a shorter write leaves no tail of an older file.
    explicit OStream(const io::GamePath& path);
    ~OStream() override;

    int writeBuffer(const void* buffer, int count) override;
    int position() override;
    bool setPosition(int position) override;
    bool isOpen() const { return mFile.get() != nullptr; }

private:
    SmartPtr<io::IStream> mFile;
};

class InfoOStream : public vyne::OStream {
public:
    int writeBuffer(const void* /*buffer*/, int count) override { return count > 0 ? count : 0; }
    int position() override { return 0; }
    bool setPosition(int /*position*/) override { return false; }
};

}  // namespace quor::tal2::menu
