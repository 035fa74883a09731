/*
 * Carries a mesh instance's lightmap trace from the sample records to the saved image. begin reads
 * the records and hands out a sampling, getSamples and updateSamples then take turns on batches of
 * texels, and end gives the sampling back and loads the result. The two share a mark:
 * updateSamples walks again over the records getSamples just delivered, so each batch has to be
 * written back before the next is fetched. The image is filtered and saved in the destructor, so
 * nothing is written while a reference is still held.
 */
#include "geom/mesh/StandardMeshLightSampling.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/SmartPtr.h"
#include "core/Tal2Settings.h"
#include "geom/mesh/BStandardMesh.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "io/file/StreamHelpers.h"
#include "rend/api/ITexture2D.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::geom {

namespace {

// Six floats of four bytes: position, then normal.
constexpr std::uint64_t kRecordBytes = 24;

// Putting the word together byte by byte reads the file's little-endian order on any host, and
// needs no alignment of the buffer.
float wordAsFloat(const unsigned char* bytes) {
    const std::uint32_t word = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
                               std::uint32_t(bytes[3]) << 24;
    float value;
    std::memcpy(&value, &word, 4);
    return value;
}

}  // namespace

void filterTexture(unsigned char* image, unsigned char* scratch, unsigned int width, unsigned int height) {
    const std::size_t size = std::size_t(width) * height;
    // The pass reads image and writes scratch. Writing in place would let a texel filled in this
    // pass feed its neighbours, and the area would grow by more than one texel.
    std::memcpy(scratch, image, size);
    // The bound is written as y + 1 < height because height - 1 would wrap for a height of 0.
    // Leaving out the border keeps all nine neighbours inside the image.
    for (unsigned int y = 1; y + 1 < height; ++y) {
        for (unsigned int x = 1; x + 1 < width; ++x) {
            if (image[std::size_t(y) * width + x] != 0)
                continue;
            unsigned int sum = 0, count = 0;
            for (unsigned int ny = y - 1; ny <= y + 1; ++ny)
                for (unsigned int nx = x - 1; nx <= x + 1; ++nx) {
                    const unsigned char value = image[std::size_t(ny) * width + nx];
                    sum += value;
                    count += value != 0;
                }
            // Only non-zero neighbours count toward the mean: 100 and 50 among zeros give 150 / 2
            // = 75, not 150 / 9. Without any, the texel stays 0 for a later pass.
            if (count != 0)
                scratch[std::size_t(y) * width + x] = static_cast<unsigned char>(sum / count);
        }
    }
    std::memcpy(image, scratch, size);
}

bool saveTGA(const std::string& fileName, unsigned int width, unsigned int height, const unsigned char* bytes) {
    if (!classManager || !rend::textureManager)
        return false;
    SmartPtr<rend::IMemTexture2D> texture;
    IBase* made = classManager->createInstance(rend::CID_MemTexture2D, rend::IID_IMemTexture2D, nullptr);
    if (!made)
        return false;
    texture.reset(static_cast<rend::IMemTexture2D*>(made));
    if (!texture->create(width, height, 1, rend::TF_P_8))
        return false;
    // One byte per texel in the palettized format, so bytes has to hold width x height of them.
    std::memcpy(texture->getData(), bytes, std::size_t(width) * height);
    return rend::textureManager->save(fileName, texture.get());
}

bool StandardMeshLightSampling::init(const io::GamePath& name, const std::string& lightmapName) {
    mLightmapName = lightmapName;
    const std::optional<io::GamePath> path = name.within("", ".samples");
    SmartPtr<io::IStream> stream(
        path && io::fileManager ? io::fileManager->open(*path, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    if (!stream)
        return false;
    unsigned int width = 0, height = 0;
    if (io::read(stream.get(), width) != 4 || io::read(stream.get(), height) != 4) {
        debugError() << "Light samples " << name.str() << ": no header";
        return false;
    }
    // By division, before anything is allocated: a product of the header's numbers could wrap.
    const std::uint64_t records = std::uint64_t(width) * height;
    if (records > stream->getAvailableBytes() / kRecordBytes) {
        debugError() << "Light samples " << name.str() << ": " << width << " x " << height << " texels do not fit the "
                     << stream->getAvailableBytes() << " bytes after the header";
        return false;
    }
    // The check above bounds this product by the bytes left in the stream, so it cannot wrap.
    std::vector<unsigned char> bytes(records * kRecordBytes);
    if (!bytes.empty() && stream->read(bytes.data(), static_cast<unsigned int>(bytes.size())) != bytes.size()) {
        debugError() << "Light samples " << name.str() << ": the records cannot be read";
        return false;
    }
    // The members are filled only once the whole file is read. A failed init thus leaves
    // mIntensities empty, and the destructor then writes no image.
    mWidth = width;
    mHeight = height;
    mSamples.assign(records, Record());
    for (std::size_t i = 0; i < records; ++i) {
        const unsigned char* r = bytes.data() + i * kRecordBytes;
        mSamples[i].position.set(wordAsFloat(r), wordAsFloat(r + 4), wordAsFloat(r + 8));
        mSamples[i].normal.set(wordAsFloat(r + 12), wordAsFloat(r + 16), wordAsFloat(r + 20));
    }
    mValidCount = static_cast<unsigned int>(std::count_if(mSamples.begin(), mSamples.end(),
        [](const Record& record) { return record.covered(); }));
    mIntensities.assign(records, 0);
    mCursor = mMark = 0;
    return true;
}

// The count covers only texels a triangle covers, the same ones getSamples delivers, not width x
// height. The index is ignored, as there is one block.
LightSampleBlock StandardMeshLightSampling::getBlock(unsigned int) {
    LightSampleBlock block;
    block.sampleCount = mValidCount;
    return block;
}

// Continues where the previous call stopped and returns 0 once the records are used up. The
// results array is remembered, not copied, so it has to stay alive until updateSamples has read
// the light from it.
unsigned int StandardMeshLightSampling::getSamples(unsigned int, unsigned int maximum, LightSample* results) {
    mResults = results;
    mMark = mCursor;
    mDelivered = 0;
    while (mCursor < mSamples.size() && maximum > 0) {
        const Record& record = mSamples[mCursor++];
        // Uncovered texels use up no room: with records covered, uncovered, covered and a maximum
        // of 2, records 0 and 2 are delivered and the cursor ends at 3.
        if (!record.covered())
            continue;
        results[mDelivered++] = LightSample{record.position, record.normal, Vec3(0, 0, 0), 0};
        --maximum;
    }
    return mDelivered;
}

bool StandardMeshLightSampling::updateSamples() {
    std::size_t index = mMark;
    for (unsigned int k = 0; k < mDelivered && mResults; ++k) {
        // Skips the same records getSamples skipped, so result k lands on the texel it was taken
        // from.
        while (index < mSamples.size() && !mSamples[index].covered())
            ++index;
        if (index >= mSamples.size())
            break;
        // Light outside 0 to 1 is held at the ends of the byte; light that is not a number is none.
        const float light = mResults[k].colour.x;
        // A light of 0.5 gives 127.5, which the cast below cuts to 127.
        const float scaled = light > 0.0f ? std::min(255.0f * light, 255.0f) : 0.0f;
        mIntensities[index++] = static_cast<unsigned char>(scaled);
    }
    return true;
}

StandardMeshLightSampling::~StandardMeshLightSampling() {
    // Empty after a failed init or for an image without texels; there is nothing to save.
    if (mIntensities.empty())
        return;
    // The image is a copy, so mIntensities, no longer needed, can serve as the scratch buffer.
    std::vector<unsigned char> image(mIntensities);
    for (int pass = 0; pass < 3; ++pass)
        filterTexture(image.data(), mIntensities.data(), mWidth, mHeight);
    saveTGA(Tal2Settings::m_workingFolder + mLightmapName, mWidth, mHeight, image.data());
}

ILightSampling2* BStandardMesh::begin() {
    // The samples are named after the template, whose name came from a script.
    const std::optional<io::GamePath> samples = io::GamePath::confine("StandardMesh/" + mTemplate->getName());
    SmartPtr<StandardMeshLightSampling> sampling(new StandardMeshLightSampling());
    // On failure the smart pointer releases the sampling.
    if (!samples || !sampling->init(*samples, getLightmapName()))
        return nullptr;
    // The caller takes over the reference and gives it back through end.
    return sampling.detach();
}

bool BStandardMesh::end(ILightSampling2* sampling) {
    if (!sampling)
        return false;
    SmartPtr<ILightSampling2> done(sampling);
    // Released before loadLightmap because the last release writes the image that loadLightmap
    // then reads; the other way round the old image would be loaded.
    done.reset();
    loadLightmap();
    return true;
}

}  // namespace quor::tal2::geom
