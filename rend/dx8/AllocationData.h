#pragma once
// "allocationdata.dat": the static vertex and index bytes a global cluster allocated, two little-endian
// 32-bit words, in the cluster path's folder.
#include <string>

namespace quor::tal2::rend {

struct AllocationData {
    unsigned int staticVertexBytes = 0;
    unsigned int staticIndexBytes = 0;
};

// Rewrites the file in folder (a prefix ending in '/'); false when it cannot be written.
bool writeAllocationData(const std::string& folder, unsigned int vertexBytes, unsigned int indexBytes);
// The file's two words; false, with a message naming the file, when it is missing or too short.
bool readAllocationData(const std::string& folder, AllocationData& data);

}  // namespace quor::tal2::rend
