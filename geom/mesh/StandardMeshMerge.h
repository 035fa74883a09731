#pragma once
// Uploading a static mesh LOD read into memory: as it is, or merged into one block (merging mode).
#include "geom/mesh/StandardMeshBlock.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

// Copies each block's bytes into its renderer blocks.
void uploadLod(std::vector<StandardMeshBlock>& blocks, const std::string& mesh);
// Merges the blocks that are not distance-faded into the LOD's first block ("StandardMesh/" + mesh
// cluster) and cuts the LOD to it; named "/StandardMesh/SimplifiedMesh/SimplifiedMesh_Material0" when the
// LOD had more than four blocks, else after its block with the most vertex bytes. A LOD whose formats
// differ (formatsMatch false), whose merged indexes would pass 65535, or in which no block contributes keeps
// its blocks, each in renderer blocks of its own.
void mergeLod(std::vector<StandardMeshBlock>& blocks, bool formatsMatch, const std::string& mesh);

}  // namespace quor::tal2::geom
