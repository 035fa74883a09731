/*
 * Checks that the file module, once registered with a class manager, lets callers create its
 * classes by name or by number. The fixture registers the module before the test body runs; the
 * test then turns names into ids with getClassID and creates objects from those ids, asking for
 * one interface at a time. A request the class cannot meet gives null.
 */
#include "core/ClassManager.h"
#include "core/SmartItf.h"
#include "io/api/IoModules.h"
#include "io/file/FlatArchive.h"
#include "io/api/IFileManager.h"
#include "io/file/MemStream.h"

#include <gtest/gtest.h>

namespace quor::tal2::io {
namespace {

struct FileModuleTest : ::testing::Test {
    // The manager's initialiser runs before this body, so there is already one to register with.
    FileModuleTest() {
        SmartPtr<IModule> module(newFileModule());
        manager->registerServer(module);
    }
    SmartPtr<ClassManager> manager{new ClassManager()};
};

TEST_F(FileModuleTest, CreatesTheFileClassesByName) {
    SmartPtr<IMemStream> stream(
        static_cast<IMemStream*>(manager->createInstance("quor.tal2.io.Stream.Memory", IID_IMemStream, nullptr)));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->getSize(), 0u);
    // An interface the class does not answer: nothing comes back and nothing is left behind (ASan).
    EXPECT_EQ(manager->createInstance("quor.tal2.io.Stream.Memory", IID_IFileManager, nullptr), nullptr);

    const char* names[] = {"quor.tal2.io.FileManager.Standard", "quor.tal2.io.FileChangeManager.Standard",
                           "quor.tal2.io.FileSystem.Win32",      "quor.tal2.io.ArchiveHandler.ZIP",
                           "quor.tal2.io.ArchiveHandler.Flat",  "quor.tal2.io.Stream.Memory",
                           "quor.tal2.io.Stream.Buffered",      "quor.tal2.io.AsyncMultiStreamer.Standard"};
    // Paired with names by index, so both lists must keep the same order and the length of 8 the
    // loop uses.
    const unsigned int ids[] = {0x9f94b3fc, 0x336976ff, 0xc08658fb, 0xffb1a6fa,
                                0x4fffcdfe, 0x80619afd, 0xffb8f1fa, 0xab8d45fc};
    for (int i = 0; i < 8; ++i) {
        // Zero is none of the expected ids, so a lookup that leaves id untouched shows up as a
        // mismatch.
        unsigned int id = 0;
        EXPECT_TRUE(manager->getClassID(names[i], id)) << names[i];
        EXPECT_EQ(id, ids[i]) << names[i];
        SmartPtr<IBase> object(manager->createInstance(ids[i], IID_IBase, nullptr));
        ASSERT_NE(object, nullptr) << names[i];
    }
    SmartPtr<IArchiveHandler> flat(
        static_cast<IArchiveHandler*>(manager->createInstance(0x4fffcdfe, IID_IArchiveHandler, nullptr)));
    ASSERT_TRUE(flat);
    EXPECT_NE(flat->queryInterface(IID_IFlatArchiveHandler), nullptr);
    EXPECT_EQ(manager->createInstance(0x4fffcdfe, IID_IArchiveHandler, flat), nullptr);  // no aggregation
}

}  // namespace
}  // namespace quor::tal2::io
