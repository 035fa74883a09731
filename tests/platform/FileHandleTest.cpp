/*
 * Exercises the Win32 file-handle calls in a temporary folder: opening under the creation
 * dispositions, then reading, writing, seeking and sizing through the handle. Names are given in
 * another case or with backslashes and must still reach the right file. The fixture's mDir
 * prepares and checks the contents, so results do not rest on the handle calls alone.
 */
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "tests/platform/TempFolderTest.h"

#include <string>

namespace {

using FileHandle = InTempFolder;

HANDLE open(const char* path, DWORD access, DWORD creation, DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    return CreateFileA(path, access, FILE_SHARE_READ, nullptr, creation, flags, nullptr);
}

TEST_F(FileHandle, DispositionsOnExistingAndMissingFiles) {
    // Each of the five dispositions is tried on an existing and on a missing file, ten rows in
    // all.
    struct Case {
        DWORD creation;
        bool fileExists;
        bool opens;
        const char* contentAfter;  // null: no file afterwards
    } cases[] = {
        {CREATE_NEW, true, false, "old"},         {CREATE_NEW, false, true, ""},
        {CREATE_ALWAYS, true, true, ""},          {CREATE_ALWAYS, false, true, ""},
        {OPEN_EXISTING, true, true, "old"},       {OPEN_EXISTING, false, false, nullptr},
        {OPEN_ALWAYS, true, true, "old"},         {OPEN_ALWAYS, false, true, ""},
        {TRUNCATE_EXISTING, true, true, ""},      {TRUNCATE_EXISTING, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "disposition " << c.creation << (c.fileExists ? " existing" : " missing"));
        // Cleared under both spellings, here and at the end of the loop: an existing file is
        // called Data.con, while one made by the call is called data.CON.
        std::filesystem::remove(mDir.path() / "Data.con");
        if (c.fileExists) mDir.write("Data.con", "old");
        HANDLE file = open("data.CON", GENERIC_READ | GENERIC_WRITE, c.creation);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        // Reached by the refused rows too, so CloseHandle has to accept INVALID_HANDLE_VALUE.
        CloseHandle(file);
        if (c.contentAfter) {
            // An existing file keeps its own case; a new one takes the case it was asked for.
            EXPECT_EQ(mDir.read(c.fileExists ? "Data.con" : "data.CON"), c.contentAfter);
        } else {
            EXPECT_FALSE(exists("data.CON"));
        }
        std::filesystem::remove(mDir.path() / "data.CON");
    }
}

TEST_F(FileHandle, BadAccessAndMissingFoldersFail) {
    mDir.write("a.txt", "x");
    EXPECT_EQ(open("a.txt", 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(open("a.txt", 0x10000000, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(open("a.txt", GENERIC_READ, 0), INVALID_HANDLE_VALUE);
    EXPECT_EQ(open("NoFolder\\b.txt", GENERIC_WRITE, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(open(".", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE) << "a folder is no file";
    EXPECT_EQ(open("a.txt", GENERIC_READ, CREATE_ALWAYS), INVALID_HANDLE_VALUE) << "cannot empty a read-only handle";
    // The refusal must come before any truncation, or the file would be empty by now.
    EXPECT_EQ(mDir.read("a.txt"), "x");
}

TEST_F(FileHandle, ReadsAdvanceAndStopAtTheEnd) {
    // 110 bytes against reads of 100: the first read is full, the second returns the 10 z's and
    // the third finds nothing.
    mDir.write("Levels/a.con", std::string(100, 'a') + std::string(10, 'z'));
    HANDLE file = open("levels\\A.con", GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetFileSize(file, nullptr), 110u);

    char buffer[100];
    DWORD got = 0;
    EXPECT_EQ(ReadFile(file, buffer, 100, &got, nullptr), TRUE);
    EXPECT_EQ(got, 100u);
    EXPECT_EQ(ReadFile(file, buffer, 100, &got, nullptr), TRUE) << "a short read at the end succeeds";
    EXPECT_EQ(got, 10u);
    EXPECT_EQ(std::string(buffer, 10), std::string(10, 'z'));
    // FALSE with a count of 0 marks the end, so a loop that reads until failure stops here and not
    // at the short read.
    EXPECT_EQ(ReadFile(file, buffer, 100, &got, nullptr), FALSE) << "nothing left";
    EXPECT_EQ(got, 0u);
    CloseHandle(file);
}

TEST_F(FileHandle, WritesSeeksAndSizes) {
    HANDLE file = open("out.dat", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    EXPECT_EQ(WriteFile(file, "0123456789", 10, &put, nullptr), TRUE);
    EXPECT_EQ(put, 10u);

    // The position is 10 after the write, and 10 - 4 = 6.
    EXPECT_EQ(SetFilePointer(file, -4, nullptr, FILE_CURRENT), 6u);
    // A good seek sets the last error to success, which lets a caller tell a position from
    // INVALID_SET_FILE_POINTER.
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    char buffer[4];
    DWORD got = 0;
    ReadFile(file, buffer, 4, &got, nullptr);
    EXPECT_EQ(std::string(buffer, got), "6789");

    // The read moved the position back to 10, so -11 would lead to -1.
    EXPECT_EQ(SetFilePointer(file, -11, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 10u) << "a failed seek leaves the position";

    // Two past the end at 10. The write there leaves a gap of two zero bytes and makes the file 13
    // long.
    EXPECT_EQ(SetFilePointer(file, 2, nullptr, FILE_END), 12u);
    WriteFile(file, "!", 1, &put, nullptr);
    // Starts at 7 so that the 0 below must have been written by the call.
    DWORD high = 7;
    EXPECT_EQ(GetFileSize(file, &high), 13u);
    EXPECT_EQ(high, 0u);

    // A high half of 1 makes the target 2^32 + 5. The low half is returned and the high half comes
    // back through the pointer. Nothing is written there, so the file does not grow.
    LONG far = 1;
    EXPECT_EQ(SetFilePointer(file, 5, &far, FILE_BEGIN), 5u);
    EXPECT_EQ(far, 1);
    CloseHandle(file);
    EXPECT_EQ(mDir.read("out.dat"), std::string("0123456789") + std::string(2, '\0') + "!");
}

TEST_F(FileHandle, NullHandlesFail) {
    char buffer[4];
    DWORD count = 0;
    EXPECT_EQ(ReadFile(nullptr, buffer, 4, &count, nullptr), FALSE);
    EXPECT_EQ(WriteFile(nullptr, buffer, 4, &count, nullptr), FALSE);
    EXPECT_EQ(SetFilePointer(nullptr, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // Clears the code left by the failed seek, so that the last check cannot pass on it.
    SetLastError(0);
    EXPECT_EQ(GetFileSize(nullptr, nullptr), INVALID_FILE_SIZE);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

}  // namespace
