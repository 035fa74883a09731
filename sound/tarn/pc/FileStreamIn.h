#pragma once
// The sample files' input: a whole file read through the file manager (search path and archives) into a
// memory stream, and served from that copy. One exists, made by the application's sound setup.
#include "core/SmartItf.h"
#include "io/api/IStream.h"
#include "sound/api/IDriver.h"

namespace quor::tarn::pc {

class FileStreamIn final : public IFileStreamIn {
public:
    // The memory stream comes from the class registry; without it nothing opens.
    FileStreamIn();
    ~FileStreamIn() override;

    bool open(const std::string& name) override;
    unsigned int read(void* destination, unsigned int bytes) override;
    bool close() override;
    void skip(unsigned int bytes) override;
    unsigned int length() override;
    unsigned int getPosition() override;
    void setPosition(unsigned int position) override;

private:
    quor::tal2::SmartPtr<quor::tal2::io::IStream> mFile;
    quor::tal2::SmartItf<quor::tal2::io::IMemStream, quor::tal2::io::IID_IMemStream> mMemory;
    unsigned int mLength = 0;
};

}  // namespace quor::tarn::pc
