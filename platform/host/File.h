#pragma once
// An open host file, read and written at explicit positions (no shared file position), so that
// synchronous calls and the I/O thread can use one file at once.
#include "platform/host/Path.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tarvos::host {

class File {
public:
    enum class Access { Read, Write, ReadWrite };
    enum class Create { Never, IfMissing, OnlyNew };

    // Null with error set to the host's errno on failure. New files get mode 0666 (less the umask). With
    // emptied, a file that exists is cut to nothing as it opens (EINVAL for read-only access); a file the
    // open makes is left as it is, so file systems that flush truncated files on close do not flush it.
    // With ownerOnly (files holding secrets), the file, new or not, gets mode 0600 before anything is
    // written; the open fails when that cannot be done.
    static std::shared_ptr<File> open(const NativePath& path, Access access, Create create, int& error,
        bool emptied = false, bool ownerOnly = false);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Transfer up to count bytes at offset; done is what was moved. Reads stop early only at the end of the
    // file. Returns 0 or errno.
    int readAt(void* buffer, std::size_t count, std::uint64_t offset, std::size_t& done);
    int writeAt(const void* data, std::size_t count, std::uint64_t offset, std::size_t& done);
    int size(std::uint64_t& bytes) const;
    int truncate(std::uint64_t bytes);
    // The first bytes of the file mapped read-only, or null with error set (EINVAL for none). The view
    // outlives the File until unmapView; cutting the file shorter meanwhile makes reads beyond it fault.
    const void* mapView(std::size_t bytes, int& error) const;
    static void unmapView(const void* view, std::size_t bytes);

private:
    explicit File(int descriptor) : mDescriptor(descriptor) {}
    int mDescriptor;
};

}  // namespace tarvos::host
