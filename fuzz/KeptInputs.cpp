// Inputs that once broke a reader, each replayed first by every run of its target.
#include "fuzz/Seeds.h"

#include "io/api/ArchiveIds.h"
#include "tests/support/ArchiveWriter.h"
#include "tests/support/menu/DamagedMenuFiles.h"
#include "tools/content/CollisionWriter.h"

#include <cmath>

namespace tarvos::fuzz::seeds {

std::vector<Kept> keptInputs() {
    using quor::tal2::Vec3;
    // A star whose fan triangles all meet in its middle: building its tree hung the loader.
    std::vector<Vec3> star = {Vec3(0, 0, 0)};
    for (int i = 0; i < 21; ++i)
        star.push_back(Vec3(4000 * std::cos(0.3f * float(i)), 0, 4000 * std::sin(0.3f * float(i))));
    // 9-byte light samples whose headers asked for 2^61 records (their size wrapped to 0) and for 4.3 GB.
    quor::tal2::tool::ByteWriter wraps, huge;
    wraps.u32(0x80000000u).u32(0x40000000u).u8('x');
    huge.u32(178956970u).u32(1).u8('x');
    const std::string largestActionIndex =
        "\x41\xf8\xff\xff\xff\xff\xff\xff\xff\x1e"
        "\xff\xff\xff\xff\xff\xff\xff\xff\x1e";
    return {
        {"portal_mesh", "star", quor::tal2::tool::portalMeshBytes(1, {star})},
        {"light_samples", "wrapping-size", wraps.bytes},
        {"light_samples", "4-gigabytes", huge.bytes},
        // An entry outside the mount base ended the program when the archive was mounted.
        {"packed_archive", "entry-outside-base",
            test::packArchive({{"objects/a.con", "a"}, {"elsewhere/a.con", "outside the mount base"}})},
        // A joined player's action with the largest index: the server's next index overflowed.
        {"joined_dispatch", "largest-action-index", largestActionIndex},
        // A path node's next node, made for a damaged record, was left in its field and leaked.
        {"menu_file", "damaged-next-node",
            [] {
                const std::vector<unsigned char> bytes = quor::vyne::test::damagedPathNodeFile();
                return std::string(bytes.begin(), bytes.end());
            }()},
    };
}

}  // namespace tarvos::fuzz::seeds
