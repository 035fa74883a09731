// Writes the seed corpora of the fuzz targets, made by the project's own writers: packed archives by the
// packer, zip archives by the zip tool, typed values by the stream writers, small scripts, meshes, and the
// lists of Seeds.h.
//   tarvos-fuzz-seeds <folder>    one sub-folder per target, one file per seed
#include "fuzz/NetSeeds.h"
#include "fuzz/ObjectNetworkables.h"
#include "fuzz/Seeds.h"
#include "fuzz/StreamOps.h"
#include "io/api/ArchiveIds.h"
#include "io/file/IFlatArchive.h"
#include "tests/support/ArchiveWriter.h"
#include "tools/content/CollisionWriter.h"
#include "tests/support/TempDir.h"
#include "tools/content/WavWriter.h"
#include "tests/support/ZipWriter.h"
#include "tools/content/StandardMeshWriter.h"
#include "tools/content/TreeMeshWriter.h"
#include "tests/support/SoundScripts.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace tarvos::test;
using quor::tal2::content::WavWriter;
using namespace quor::tal2::tool;
using tarvos::fuzz::StreamKind;
using tarvos::fuzz::StreamOp;
namespace fs = std::filesystem;

// The folder has to exist, since an ofstream creates no directories. Binary mode keeps line ends
// unchanged on Windows too, and the length comes from size(), so seeds with zero bytes in them are
// written whole.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Clears the target's folder first, so a list that has become shorter leaves no old seeds behind;
// anything else in the folder goes too, and a second list for the same folder would wipe the
// first. Files are named by position: a seed added in the middle renames those after it.
void writeSeeds(const fs::path& folder, const std::vector<std::string>& seeds) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        writeFile(folder / ("seed-" + std::to_string(i)), seeds[i]);
}

std::vector<std::string> packedArchives() {
    using quor::tal2::io::FAC_LZO;
    // A short file, a long one and one of no bytes; the same three are packed twice below, with
    // the packer's defaults and with FAC_LZO.
    std::vector<ArchiveFile> files = {{"objects/a.con", "run b.con\n"}, {"objects/v/b.con", textBytes(40000)},
        {"objects/e.con", ""}};
    return {packArchive(files), packArchive(files, {FAC_LZO}),
        packArchive({{"objects/x", noiseBytes(3000)}, {"objects/y/z.dds", textBytes(70000)}}, {FAC_LZO, 64}),
        packArchive({{"Objects/Mixed\\Case.con", "x"}}, {quor::tal2::io::FAC_NONE, 2048}),
        packArchive({{"elsewhere/a.con", "outside the mount base"}}, {quor::tal2::io::FAC_NONE, 0, 0x7a5e1001}),
        packArchive({})};
}

// The zip tool works on real files, so the tree is written to disk first, and dir has to stay
// alive until the last zipFolder call has returned.
std::vector<std::string> zipArchives() {
    TempDir dir;
    dir.write("src/maps/a.con", "run x/b.con\n");
    dir.write("src/maps/x/b.con", textBytes(6000));
    dir.write("src/maps/empty.txt", "");
    dir.write("src/other/c.con", "c");
    // The zip levels cover both storage methods: -0 stores the files as they are, -9 and -1
    // deflate them with the most and the least effort.
    return {zipFolder(dir.path() / "src", "-0", "0123456789"), zipFolder(dir.path() / "src", "-9"),
        zipFolder(dir.path() / "src" / "maps", "-1")};
}

std::vector<std::string> streamPrograms() {
    using Op = StreamOp;
    // One program for each of three stream kinds: single values in their Safe forms, then Safe
    // containers with a SafeString after Seek and Clone have run, then the forms without Safe
    // along with Raw and Skip. A new operation is in no seed until it is listed here.
    return {
        tarvos::fuzz::streamSeed(StreamKind::Memory,
            {Op::SafeBool, Op::SafeByte, Op::SafeShort, Op::SafeInt, Op::SafeUInt, Op::SafeU64, Op::SafeFloat,
                Op::SafeString, Op::SafeVec3},
            1),
        tarvos::fuzz::streamSeed(StreamKind::SmallBuffer,
            {Op::SafeShortVector, Op::SafeStringVector, Op::SafeByteVector, Op::SafeIntMap, Op::SafeVec3Map, Op::Seek,
                Op::Clone, Op::SafeString},
            2),
        tarvos::fuzz::streamSeed(StreamKind::DefaultBuffer,
            {Op::Bool, Op::Byte, Op::Short, Op::Int, Op::UInt, Op::U64, Op::Float, Op::String, Op::Vec3, Op::Box,
                Op::IntVector, Op::StringVector, Op::Vec3Vector, Op::Raw, Op::Skip},
            3),
    };
}

// Script text with the mode byte of the console targets in front.
std::string withMode(unsigned char mode, const std::string& text) {
    // The count constructor gives one byte even for mode 0, where a text literal would end at once
    // and the script's first letter would be taken for the mode.
    return std::string(1, static_cast<char>(mode)) + text;
}

// Both console targets get these scripts through consoleSeeds, which derives the mode byte from
// the position: a script put in the middle changes the modes of those after it. They are read as
// zero-terminated texts, so none can hold a zero byte.
const char* const kScripts[] = {
    "var v_x = 1\nconst c_k = 2\necho v_x c_k \"a b\" c_GIMenu\n",
    "if v_arg1 == 1\n  echo one\nelseIf v_arg1\n  echo other\nelse\n  echo none\nendIf\n",
    "var v_i = 0\nwhile v_i < 3\n  Utils.mathExprI v_i + 1 -> v_i\nendWhile\necho v_i\n",
    "beginRem\n ignored\nendRem\nbeginNoExecution\nConsole.echo 0\nendNoExecution\nrem a remark\n",
    "alias g \"echo hi\"\ng there\nlistalias\nunalias g\n",
    "Utils.mathExprV3 1/2/3 sub 1/1/1 -> v_v\nUtils.expr v_v == 0/1/2\nUtils.modI -7 0\nUtils.getV3X 1/2/3\n",
    "Console.maxLineSize 20\nConsole.listVariables\nConsole.listConstants c_GI\nConsole.getArgumentTypes Utils.modI\n",
    "run a 1 2\ninclude b x\nrun Settings/settings\nrun scripts/archived 7\nreturn\n",
    "FileManager.fileExists a.con\nFileManager.copyFile a.con temp:/c.con 0\nFileManager.deleteFile temp:/c.con\n",
    "ControlMap.create fuzzMap\nControlMap.setButtonRiseTime 0.5\nInputDevices.setAxisScale 1 0 2\n",
    "Debug.turnOffAllDebug 0\nProfiler.enable 1\nConsoleProfiler.startTimer t\nMemory.info\n",
};

// Each script with full access and the other mode bits counting up, then one more seed.
std::vector<std::string> consoleSeeds(std::string last) {
    std::vector<std::string> seeds;
    // Counts the scripts from 0, while bit 2 is set on top for full access. As the count runs
    // through bit 2 itself, modes repeat: scripts 0 to 3 get 4 to 7, scripts 4 to 7 get 4 to 7
    // again, and script 8 gets 12.
    unsigned char mode = 0;
    for (const char* script : kScripts)
        seeds.push_back(withMode(mode++ | 4, script));
    // The last seed brings its own mode byte and gets no bit added, so a caller can pass one
    // without full access, as console_line does with mode 3.
    seeds.push_back(std::move(last));
    return seeds;
}

// Mesh files of every version and section, with the mode byte of the mesh target in front (bit 0: a skinned
// template, bit 1: merging).
std::vector<std::string> standardMeshes() {
    using namespace quor::tal2::tool;
    using quor::tal2::Vec3;
    const std::vector<TestVertex> corners{{Vec3(-1, 0, -1)}, {Vec3(1, 0, -1)}, {Vec3(1, 0, 1)}, {Vec3(-1, 0, 1)}};
    // The faces index the corners above: two triangles that share the edge from corner 0 to corner
    // 2 and together fill the square.
    const std::vector<TestFace> faces{{{0, 1, 2}, 7}, {{0, 2, 3}, 7}};
    // The class number belongs with the bytes of simpleMeshBytes, as in treeMeshes; the portal
    // mesh below has another one. The BSP is built from the same corners and faces as the mesh, so
    // a change to either reaches both.
    const MeshFileObject plate{0xEB97C2FA,
        simpleMeshBytes(corners, faces, TestBsp::singleLeaf(bspFacesOf(corners, faces)).bytes())};
    const MeshFileObject door{0x99C3C2FC, portalMeshBytes(1, {{Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(1, 2, 0)}})};
    MeshFileDescription full;
    // One collision entry with an object and one without, so the reader meets both cases in a
    // single file.
    full.collision = {plate, std::nullopt};
    MeshFileBlock faded = gridMeshBlock("/Shaders/glass", 2, 2, 1);
    faded.flags = 4;
    // The first level has two blocks, one with flags set, and the second a single coarser one, so
    // levels with different block counts follow each other.
    full.lods = {{{gridMeshBlock("stone", 12, 12, 4), faded}}, {{gridMeshBlock("stone", 3, 3, 4)}}};
    full.shadowLods = std::vector<MeshFileLod>{{{gridMeshBlock("shadow", 1, 1, 4)}}};
    full.portalMesh = door;
    // Copied only now that every section is filled in; a section added to full after this line
    // would be missing from the version 8 file.
    MeshFileDescription old = full;
    old.version = 8;
    std::vector<std::string> seeds;
    // The same file under each pairing of the two mode bits: 0 neither, 1 skinned, 2 merging, 3
    // both.
    for (unsigned char mode = 0; mode < 4; ++mode)
        seeds.push_back(std::string(1, static_cast<char>(mode)) + standardMeshFileBytes(full));
    // Written as a count and a character because the literal "\0" would make an empty string and
    // leave the file without its mode byte.
    seeds.push_back(std::string(1, '\0') + standardMeshFileBytes(old));
    return seeds;
}

// Tree mesh files: small trees of one and eight view angles, one with the plate as its collider.
std::vector<std::string> treeMeshes() {
    using namespace quor::tal2::tool;
    using quor::tal2::Vec3;
    const std::vector<TestVertex> corners{{Vec3(-1, 0, -1)}, {Vec3(1, 0, -1)}, {Vec3(1, 0, 1)}};
    const std::vector<TestFace> faces{{{0, 1, 2}, 7}};
    TreeFileDescription solid = smallTree(8);
    // Only the tree of eight view angles gets a collider, so the other seed covers a file without
    // one. Class number and bytes have to be set together.
    solid.colliderClass = 0xEB97C2FA;
    solid.colliderBytes = simpleMeshBytes(corners, faces, TestBsp::singleLeaf(bspFacesOf(corners, faces)).bytes());
    return {treeMeshFileBytes(smallTree(1)), treeMeshFileBytes(solid)};
}

// WAVE files: canonical 8- and 16-bit ones, an extended format with an extra chunk before the data, data
// before the format, and a data size that runs past the file.
std::vector<std::string> waveSamples() {
    // Six values, 12 bytes, with both ends of the 16-bit range among them; as stereo they make
    // three frames.
    const std::string samples = WavWriter::pcm16({0, 1000, -1000, 32767, -32768, 5});
    return {WavWriter::canonical(1, 22050, 16, samples), WavWriter::canonical(2, 44100, 16, samples),
        WavWriter::canonical(1, 11025, 8, std::string("\x80\xFF\x00\x7F", 4)),
        WavWriter().format(2, 22050, 16, 40).chunk("LIST", "INFOabc").data(samples).bytes(),
        WavWriter().data(samples).format(1, 22050, 16).bytes(),
        WavWriter().format(1, 22050, 16).data(samples, 0xFFFFFFFFu).bytes()};
}

}  // namespace

// Rewrites the whole corpus on every run. Each list goes to the sub-folder named after its target,
// so a new target needs a line here, before the kept inputs at the end.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    writeSeeds(folder / "bit_stream", tarvos::fuzz::bitStreamSeeds());
    writeSeeds(folder / "transport", tarvos::fuzz::transportSeeds());
    writeSeeds(folder / "net_server", tarvos::fuzz::netServerSeeds());
    writeSeeds(folder / "net_client", tarvos::fuzz::netClientSeeds());
    writeSeeds(folder / "remote_console", tarvos::fuzz::seeds::remoteConsolePrograms());
    writeSeeds(folder / "network_manager", tarvos::fuzz::networkManagerSeeds());
    for (const char* kind : tarvos::fuzz::kObjectNetworkableKinds)
        writeSeeds(folder / (std::string(kind) + "_networkable"), tarvos::fuzz::objectNetworkableSeeds(kind));
    // These lists carry their own target names, which must differ from every other folder name
    // here, or the later list would replace the earlier.
    for (const tarvos::fuzz::GameEventSeeds& event : tarvos::fuzz::gameEventSeeds())
        writeSeeds(folder / event.target, event.seeds);
    writeSeeds(folder / "game_packet", tarvos::fuzz::gamePacketSeeds());
    // The client reads the same packets from its server; the wait gets datagrams with a control byte
    // (bit 0 a stranger, the rest the quarter seconds to the next update) and a length before each.
    writeSeeds(folder / "client_packet", tarvos::fuzz::gamePacketSeeds());
    // The lengths are given because the datagrams contain zero bytes. The first seed is control
    // 0x40 (no stranger, 32 quarter seconds, so 8 seconds) and 7 bytes: 1 + 1 + 7 = 9. The second
    // has a stranger's datagram of 7 bytes with no wait, then control 0x7E (63 quarters, 15.75
    // seconds) and 6 bytes: 9 + 8 = 17.
    writeSeeds(folder / "wait_server",
        {std::string("\x40\x07\x00\x00\xA0\x00\x00\x00\x00", 9),
            std::string("\x01\x07\x00\x00\xA0\x00\x00\x00\x00\x7E\x06\x00\x00\xA0\x00\x00\x00", 17)});
    writeSeeds(folder / "joined_dispatch", tarvos::fuzz::joinedDispatchSeeds());
    for (const tarvos::fuzz::GameEventSeeds& block : tarvos::fuzz::streamBlockSeeds())
        writeSeeds(folder / block.target, block.seeds);
    // The kind both selects the list and completes the folder's name, so it has to be spelled as
    // matchmakingInputs expects it.
    for (const char* kind : {"text_keys", "binary_basic", "binary_full", "availability_reply"})
        writeSeeds(folder / (std::string("matchmaking_") + kind), tarvos::fuzz::seeds::matchmakingInputs(kind));
    writeSeeds(folder / "qr_parse_query", tarvos::fuzz::seeds::queryInputs());
    for (const char* kind : {"stream", "lan_receive"})
        writeSeeds(folder / (std::string("master_") + kind), tarvos::fuzz::seeds::masterInputs(kind));
    writeSeeds(folder / "ghost_block", tarvos::fuzz::ghostSeeds(false));
    writeSeeds(folder / "ghost_record", tarvos::fuzz::ghostSeeds(true));
    writeSeeds(folder / "packed_archive", packedArchives());
    writeSeeds(folder / "zip_archive", zipArchives());
    writeSeeds(folder / "stream_reads", streamPrograms());
    // The extra seed ends in the terminal's escape sequence for the up arrow, a key that the
    // scripts never send.
    writeSeeds(folder / "console_line", consoleSeeds(withMode(3, "echo hi\nCons~\n\x1b[A\n")));
    writeSeeds(folder / "standard_mesh", standardMeshes());
    writeSeeds(folder / "tree_mesh", treeMeshes());
    writeSeeds(folder / "console_script", consoleSeeds(withMode(4, "echo depth v_arg1\nrun fuzz v_arg1\n")));
    namespace seeds = tarvos::fuzz::seeds;
    writeSeeds(folder / "collision_mesh", seeds::collisionMeshes());
    writeSeeds(folder / "portal_mesh", seeds::portalMeshes());
    writeSeeds(folder / "height_map", seeds::heightMaps());
    writeSeeds(folder / "lightmap", seeds::lightmaps());
    writeSeeds(folder / "light_samples", seeds::lightSamples());
    writeSeeds(folder / "texture_cache", seeds::textureCacheEntries());
    writeSeeds(folder / "texture_files", seeds::textureFiles());
    // The texts vary the layout: tabs and indented blocks, both comment styles, "\r\n" beside
    // "\n", and a whole subshader on one line.
    writeSeeds(folder / "shader_file",
        {"subshader a StandardMesh/Base {\n\tLighting true;\n\tAlpha 0.5;\n\tColor 1 0.5 0 ;\n\tMap \"x y\";\n}\n",
            "// note\r\nsubshader b StandardMesh { /* c */ }\r\nsubshader refused StandardMesh {\n}\n",
            "subshader c Other/t {\n}\n"});
    writeSeeds(folder / "animation", seeds::animations());
    writeSeeds(folder / "random_distribution", seeds::randomDistributions());
    writeSeeds(folder / "lexicon", seeds::lexicons());
    // The filter texts of the expression table, each with a server name to test locally.
    writeSeeds(folder / "filter_text",
        {"abc\nABC server", "abc or def\nThe abc", "'my server'\nmy%32server", "=abc\nabc", "~=*abc*\nxabcx",
            "abc def\nabc", "10\n10", "<= 10\n9", ">5 and <20\n12", "ten\n10", "a or b and c\nb", "=a~b\na",
            "a?*\nab", "*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*ab\naaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
            "> =50\n50", "< 5\n4", "5abc\n5"});
    // Event logs as a killed server leaves them: cut in a round, in an event, in a tag and in a text.
    writeSeeds(folder / "event_log_repair",
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<gw:log version=\"1.1\" xmlns:gw=\"x\">\n<gw:round "
         "timestamp=\"0.5\">\n<gw:server>\n  <gw:setting name=\"port\">14567</gw:setting>\n</gw:server>\n",
            "<gw:log>\n<gw:round timestamp=\"1\">\n<gw:event name=\"scoreEvent\" timestamp=\"2\">\n    <gw:param "
            "type=\"int\" name=\"player_id\">25",
            "<gw:log>\n<gw:round>\n<gw:event name=\"a>b\" time", "<gw:log>\n<!-- a <note> -->\n<gw:round/>\n</gw:lo",
            "<gw:log>\n</gw:log>\n"});
    writeSeeds(folder / "replication", seeds::replication());
    writeSeeds(folder / "level_scripts", seeds::levelScripts());
    writeSeeds(folder / "content_checksum", seeds::contentChecksums());
    writeSeeds(folder / "path_map", seeds::pathMaps());
    writeSeeds(folder / "strategic_map", seeds::strategicMaps());
    writeSeeds(folder / "ai_mesh_file", seeds::aiMeshFiles());
    writeSeeds(folder / "video_mode_file", seeds::videoModeFiles());
    writeSeeds(folder / "preference_file", seeds::preferenceFiles());
    writeSeeds(folder / "setup_settings", seeds::setupSettingsTexts());
    writeSeeds(folder / "favorite_servers", seeds::favoriteServerFiles());
    writeSeeds(folder / "control_script", seeds::controlScripts());
    writeSeeds(folder / "menu_file", seeds::menuFiles());
    writeSeeds(folder / "menu_font", seeds::menuFonts());
    writeSeeds(folder / "wave_sample", waveSamples());
    writeSeeds(folder / "sound_script", tarvos::test::soundScripts::all());
    writeSeeds(folder / "ai_console_text", seeds::aiConsoleTexts());
    writeSeeds(folder / "font_file", seeds::fontFiles());
    // This has to come last: writeSeeds empties each folder, so kept files written earlier would
    // be lost. writeFile makes no folders either, so a kept input's target must be one of those
    // written above. The "kept-" prefix keeps the names apart from the numbered seeds.
    for (const seeds::Kept& kept : seeds::keptInputs())
        writeFile(folder / kept.target / ("kept-" + kept.name), kept.bytes);
    return 0;
}
