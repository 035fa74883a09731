/*
 * Saves two byte totals to a small file and reads them back. Both directions build the path with
 * allocationPath, open a stream through the file manager and release it before returning, so they
 * must agree on the file's name and on the order of the words: vertex bytes first.
 */
#include "rend/dx8/AllocationData.h"

#include "core/Debug.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"

namespace quor::tal2::rend {

namespace {

// An empty result means the joined path was refused, and both callers then return false without
// opening anything.
std::optional<io::GamePath> allocationPath(const std::string& folder) {
    return io::GamePath::confine(folder + "allocationdata.dat");
}

}  // namespace

bool writeAllocationData(const std::string& folder, unsigned int vertexBytes, unsigned int indexBytes) {
    const std::optional<io::GamePath> path = allocationPath(folder);
    io::IStream* stream =
        path && io::fileManager ? io::fileManager->open(*path, io::FM_CREATE, io::FA_WRITE, 0) : nullptr;
    if (!stream)
        return false;
    const bool written = io::write(stream, vertexBytes) == 4 && io::write(stream, indexBytes) == 4;
    stream->release();
    return written;
}

bool readAllocationData(const std::string& folder, AllocationData& data) {
    const std::optional<io::GamePath> path = allocationPath(folder);
    io::IStream* stream =
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr;
    if (!stream)
        return false;
    // Both words are read into a local buffer first, so data keeps its old values when the file is
    // short.
    unsigned char bytes[8];
    const bool complete = stream->read(bytes, 8) == 8;
    // Released before the length is tested, so the failure path does not leak the stream.
    stream->release();
    if (!complete) {
        debugError() << folder << "allocationdata.dat: shorter than its 8 bytes";
        return false;
    }
    data.staticVertexBytes = io::decodeLE<unsigned int>(bytes);
    data.staticIndexBytes = io::decodeLE<unsigned int>(bytes + 4);
    return true;
}

}  // namespace quor::tal2::rend
