/*
 * Tests background file transfers: requests started with ReadFile, WriteFile or ReadFileEx, then
 * finished through an event, GetOverlappedResult or a completion routine. Each test works on a
 * 1000 byte file written beforehand, whose letters follow from their position. An OVERLAPPED
 * record ties the steps together: it carries the offset and event in, and the status and byte
 * count out. The record and its buffer therefore have to stay in place until the request has
 * finished.
 */
#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/KernelObjects.h"
#include "tests/platform/TempFolderTest.h"

#include <string>
#include <thread>
#include <vector>

namespace {

class Overlapped : public InTempFolder {
protected:
    void SetUp() override {
        InTempFolder::SetUp();
        // Completion routines need a thread that GetCurrentThread_Win32 knows, so the main thread
        // is recorded before any request starts.
        MacPrepareMainThread();
        std::string content;
        // The alphabet repeats every 26 bytes, so data read from a wrong offset shows: offset 100
        // starts with 'w', since 100 % 26 is 22, and offset 0 with 'a'.
        for (int i = 0; i < 1000; ++i) content += static_cast<char>('a' + i % 26);
        mContent = content;
        mDir.write("archive.tpa", content);
    }
    HANDLE openOverlapped(DWORD access, DWORD creation = OPEN_EXISTING) {
        // The upper-case name has to find archive.tpa, so each open also relies on lookup without
        // regard to case.
        return CreateFileA("ARCHIVE.tpa", access, FILE_SHARE_READ, nullptr, creation,
                           FILE_FLAG_OVERLAPPED | FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    // The braces zero the status fields as well, so a record built here carries nothing over from
    // an earlier request.
    static OVERLAPPED at(DWORD offset, HANDLE event) {
        OVERLAPPED overlapped {};
        overlapped.Offset = offset;
        overlapped.hEvent = event;
        return overlapped;
    }
    std::string mContent;
};

TEST_F(Overlapped, ReadGoesPendingAndSignalsItsEvent) {
    HANDLE file = openOverlapped(GENERIC_READ);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The event starts signalled. Starting the read has to reset it, or the wait below could end
    // before the data is there.
    HANDLE event = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    // From offset 990 only 10 of the 100 bytes asked for exist, which gives a short read at the
    // end of the file.
    OVERLAPPED overlapped = at(990, event);
    char buffer[100] = {};

    EXPECT_EQ(ReadFile(file, buffer, 100, nullptr, &overlapped), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_IO_PENDING);
    EXPECT_EQ(WaitForSingleObject(event, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(HasOverlappedIoCompleted(&overlapped), TRUE);

    DWORD got = 0;
    EXPECT_EQ(GetOverlappedResult(file, &overlapped, &got, FALSE), TRUE);
    EXPECT_EQ(got, 10u) << "the end of the file with some bytes counts as success";
    EXPECT_EQ(std::string(buffer, got), mContent.substr(990));
    EXPECT_EQ(GetOverlappedResult(file, &overlapped, &got, FALSE), TRUE) << "a second look gives the same";
    EXPECT_EQ(got, 10u);

    CloseHandle(event);
    CloseHandle(file);
}

TEST_F(Overlapped, ResultWithWaitAndWithoutAnEvent) {
    HANDLE file = openOverlapped(GENERIC_READ);
    // Offset 2000 lies past the 1000 bytes, so nothing can be read and the request ends in an
    // error instead of a short success.
    OVERLAPPED overlapped = at(2000, nullptr);
    char buffer[16];
    EXPECT_EQ(ReadFile(file, buffer, 16, nullptr, &overlapped), FALSE);
    // Starts at 99 so that the 0 expected below must have been written by the call.
    DWORD got = 99;
    EXPECT_EQ(GetOverlappedResult(file, &overlapped, &got, TRUE), FALSE) << "nothing beyond the end";
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(GetLastError(), ERROR_HANDLE_EOF);
    CloseHandle(file);
}

TEST_F(Overlapped, PendingResultWithoutWaitIsIncomplete) {
    // Held pending by hand: the status word alone decides.
    OVERLAPPED overlapped {};
    overlapped.Internal = STATUS_PENDING;
    DWORD got = 0;
    EXPECT_EQ(GetOverlappedResult(nullptr, &overlapped, &got, FALSE), FALSE);
    EXPECT_EQ(GetLastError(), ERROR_IO_INCOMPLETE);
    EXPECT_EQ(HasOverlappedIoCompleted(&overlapped), FALSE);
}

// Each block is 64 copies of one letter at offset i * 64, so a transfer that used a shared file
// position instead of its own offset would put letters in the wrong block.
TEST_F(Overlapped, BatchOfWritesThenReadsKeepsTheirPositions) {
    HANDLE file = openOverlapped(GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    constexpr int kBlocks = 32;
    std::vector<std::string> blocks;
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(std::string(64, static_cast<char>('A' + i % 26)));

    // Sized up front and never grown: the pending requests are referred to by address, which a
    // reallocation would change.
    std::vector<OVERLAPPED> requests(kBlocks);
    std::vector<HANDLE> events;
    for (int i = kBlocks - 1; i >= 0; --i) {  // started back to front
        // Events are appended in starting order, so events[0] first serves block 31. The reads
        // pair them anew by index, which works because all writes have finished by then.
        events.push_back(CreateEventA(nullptr, FALSE, FALSE, nullptr));
        requests[i] = at(static_cast<DWORD>(i * 64), events.back());
        EXPECT_EQ(WriteFile(file, blocks[i].data(), 64, nullptr, &requests[i]), FALSE);
        EXPECT_EQ(GetLastError(), ERROR_IO_PENDING);
    }
    for (int i = 0; i < kBlocks; ++i) {
        DWORD put = 0;
        EXPECT_EQ(GetOverlappedResult(file, &requests[i], &put, TRUE), TRUE);
        EXPECT_EQ(put, 64u);
    }
    // CREATE_ALWAYS emptied the old 1000 bytes, so the size is exactly 32 * 64 = 2048.
    EXPECT_EQ(GetFileSize(file, nullptr), DWORD {kBlocks * 64});

    // The strings get their full length here because the reads write straight into their
    // characters.
    std::vector<std::string> read(kBlocks, std::string(64, '\0'));
    for (int i = 0; i < kBlocks; ++i) {
        requests[i] = at(static_cast<DWORD>(i * 64), events[i]);
        ReadFile(file, read[i].data(), 64, nullptr, &requests[i]);
    }
    for (int i = 0; i < kBlocks; ++i) {
        EXPECT_EQ(WaitForSingleObject(events[i], 5000), WAIT_OBJECT_0);
        DWORD got = 0;
        // The event has already reported the end, so the result is fetched without waiting.
        EXPECT_EQ(GetOverlappedResult(file, &requests[i], &got, FALSE), TRUE);
        EXPECT_EQ(read[i], blocks[i]) << "block " << i;
    }
    for (HANDLE event : events) CloseHandle(event);
    CloseHandle(file);
}

TEST_F(Overlapped, HandleClosedWhileTransfersRunStaysUsable) {
    HANDLE file = openOverlapped(GENERIC_READ);
    std::vector<OVERLAPPED> requests(8);
    std::vector<std::string> read(8, std::string(100, '\0'));
    for (int i = 0; i < 8; ++i) {
        requests[i] = at(static_cast<DWORD>(i * 100), nullptr);
        ReadFile(file, read[i].data(), 100, nullptr, &requests[i]);
    }
    // Some reads may still be running here; closing the handle must neither cancel them nor spoil
    // their results.
    CloseHandle(file);
    for (int i = 0; i < 8; ++i) {
        DWORD got = 0;
        // No file handle is passed: the request's own record is enough to wait for it and get its
        // count.
        EXPECT_EQ(GetOverlappedResult(nullptr, &requests[i], &got, TRUE), TRUE);
        EXPECT_EQ(read[i], mContent.substr(i * 100, 100));
    }
}

// Global because the routine is a plain function with no context argument of its own.
std::vector<std::pair<DWORD, DWORD>> gRoutineCalls;
void recordCompletion(DWORD error, DWORD bytes, LPOVERLAPPED) {
    gRoutineCalls.emplace_back(error, bytes);
}

// A finished read only queues its routine. The routine runs later, on the thread that started the
// read, and only while that thread is in an alertable wait.
TEST_F(Overlapped, RoutinesRunOnlyInAlertableWaitsOfTheirThread) {
    gRoutineCalls.clear();
    HANDLE file = openOverlapped(GENERIC_READ);
    OVERLAPPED overlapped = at(0, nullptr);
    char buffer[50];
    EXPECT_EQ(ReadFileEx(file, buffer, 50, &overlapped, recordCompletion), TRUE);
    ASSERT_TRUE(GetCurrentThread_Win32()->HasPendingIO());

    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 20), WAIT_TIMEOUT) << "a plain wait runs no routine";
    EXPECT_TRUE(gRoutineCalls.empty());
    // Nothing ever sets this event, so the wait can end before its time-out only through the
    // routine.
    EXPECT_EQ(HANDLE_Mac::from(event)->WaitForSingleObjectEx(5000), WAIT_IO_COMPLETION);
    ASSERT_EQ(gRoutineCalls.size(), 1u);
    EXPECT_EQ(gRoutineCalls[0], std::make_pair(DWORD {0}, DWORD {50}));
    EXPECT_EQ(overlapped.InternalHigh, 50u);

    // The finished request is filled afresh before it is used for the second read.
    overlapped = at(0, nullptr);
    ReadFileEx(file, buffer, 50, &overlapped, recordCompletion);
    EXPECT_EQ(SleepEx(5000, TRUE), WAIT_IO_COMPLETION);
    EXPECT_EQ(gRoutineCalls.size(), 2u);
    EXPECT_FALSE(GetCurrentThread_Win32()->HasPendingIO());

    bool refused = false;
    // This thread was never recorded, so the read is refused at the start rather than left with a
    // routine that would not run.
    std::thread([&] { refused = ReadFileEx(file, buffer, 50, &overlapped, recordCompletion) == FALSE; }).join();
    EXPECT_TRUE(refused) << "a thread the shell does not know could never run the routine";
    CloseHandle(event);
    CloseHandle(file);
}

TEST_F(Overlapped, OnlyOverlappedHandlesTakeBackgroundRequests) {
    HANDLE plain = CreateFileA("archive.tpa", GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    OVERLAPPED overlapped = at(0, nullptr);
    char buffer[10];
    // Refused because the file was opened without the overlapped flag, although the request itself
    // is complete.
    EXPECT_EQ(ReadFileEx(plain, buffer, 10, &overlapped, nullptr), FALSE);
    HANDLE file = openOverlapped(GENERIC_READ);
    // Here the handle is right but the request record is missing, which is refused as well.
    EXPECT_EQ(ReadFileEx(file, buffer, 10, nullptr, nullptr), FALSE);
    DWORD got = 0;
    EXPECT_EQ(ReadFile(plain, buffer, 10, &got, &overlapped), TRUE) << "a plain handle reads at once";
    EXPECT_EQ(got, 10u);
    CloseHandle(plain);
    CloseHandle(file);
}

}  // namespace
