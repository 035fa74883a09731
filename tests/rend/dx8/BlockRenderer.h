/*
 * Overrides the fake renderer's four creation calls and passes the arguments of each on unchanged
 * to the matching factory function. Code that asks a renderer for blocks and mappers thus gets
 * real ones, whose device calls end up in the recording device.
 */
#pragma once
// The recording renderer with a device side that makes the real blocks and mappers over the recording
// device, as the Direct3D renderer does.
#include "rend/dx8/DX8BlockFactory.h"
#include "rend/dx8/PCDX8IndexBlockMapper.h"
#include "rend/dx8/PCDX8VertexBlockMapper.h"
#include "tests/fakes/FakeRenderer.h"

namespace tarvos::test {

class BlockRenderer : public FakeRenderer {
public:
    // The two fields are inherited, so they are set in the body; an initialiser list can name only
    // a class's own members and bases.
    explicit BlockRenderer(IDirect3DDevice8* recordingDevice) {
        pcRenderer = true;
        device = recordingDevice;
    }
    // The device parameter hides the inherited field of that name, so the mapper gets the device
    // its caller passes.
    quor::tal2::rend::PCDX8VertexBlockMapper* createVertexBlockMapper(quor::tal2::rend::DX8BlockManager* manager,
        quor::tal2::rend::IDX8BlockClusterImpl* cluster, IDirect3DDevice8* device, unsigned int vertexFormat,
        unsigned int blockFormat) override {
        return quor::tal2::rend::makeDX8VertexBlockMapper(manager, cluster, device, vertexFormat, blockFormat);
    }
    quor::tal2::rend::PCDX8IndexBlockMapper* createIndexBlockMapper(quor::tal2::rend::DX8BlockManager* manager,
        quor::tal2::rend::IDX8BlockClusterImpl* cluster, IDirect3DDevice8* device, unsigned int indexFormat,
        unsigned int blockFormat) override {
        return quor::tal2::rend::makeDX8IndexBlockMapper(manager, cluster, device, indexFormat, blockFormat);
    }
    // A block is made from manager, formats and count alone; cluster and device go only to the
    // mappers.
    quor::tal2::rend::IDX8VertexBlockImpl* createVertexBlock(quor::tal2::rend::DX8BlockManager* manager,
        unsigned int blockFormat, unsigned int vertexFormat, unsigned int vertexCount) override {
        return quor::tal2::rend::makeDX8VertexBlock(manager, blockFormat, vertexFormat, vertexCount);
    }
    quor::tal2::rend::IDX8IndexBlockImpl* createIndexBlock(quor::tal2::rend::DX8BlockManager* manager,
        unsigned int blockFormat, quor::tal2::rend::IndexFormatFlags indexFormat, unsigned int indexCount) override {
        return quor::tal2::rend::makeDX8IndexBlock(manager, blockFormat, indexFormat, indexCount);
    }
};

}  // namespace tarvos::test
