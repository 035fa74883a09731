/*
 * Checks the Win32 system calls against the host functions they report from, and the host's
 * parsing of processor speed texts against fixed samples. Memory size, computer name and process
 * id are read on both sides and must agree, so these tests hold on any machine. The version
 * numbers are fixed, and the process and change notification calls are expected to refuse.
 */
#include "platform/host/System.h"
#include "platform/mac/Kernel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(KernelSystem, GlobalMemoryStatusReportsHalfOfEachSize) {
    MEMORYSTATUS status;
    // Filled with junk first, so a field that the call forgets to write can't pass by happening to
    // be zero.
    std::memset(&status, 0xAB, sizeof status);
    GlobalMemoryStatus(&status);
    EXPECT_EQ(status.dwLength, sizeof(MEMORYSTATUS));
    EXPECT_EQ(status.dwMemoryLoad, 50u);
    EXPECT_EQ(status.dwTotalPhys, tarvos::host::physicalMemoryBytes());
    EXPECT_GT(status.dwTotalPhys, 0u);
    EXPECT_EQ(status.dwAvailPhys, status.dwTotalPhys / 2);
    EXPECT_GE(status.dwTotalVirtual, status.dwTotalPhys);
    EXPECT_EQ(status.dwTotalPageFile, status.dwTotalVirtual);
    EXPECT_EQ(status.dwAvailVirtual, status.dwTotalVirtual / 2);
    EXPECT_EQ(status.dwAvailPageFile, status.dwTotalPageFile / 2);
    GlobalMemoryStatus(nullptr);
}

TEST(KernelSystem, ComputerNameNeedsRoomForItsTerminator) {
    std::string name = tarvos::host::computerName();
    ASSERT_FALSE(name.empty());
    char buffer[256];
    // The size is the name's length without the terminator, one byte too few: a name of 8 letters
    // needs 9. Both the refusal and the success leave the length without the terminator in size.
    DWORD size = static_cast<DWORD>(name.size());
    EXPECT_EQ(GetComputerNameA(buffer, &size), FALSE);
    EXPECT_EQ(size, name.size());
    size = sizeof buffer;
    EXPECT_EQ(GetComputerNameA(buffer, &size), TRUE);
    EXPECT_EQ(size, name.size());
    EXPECT_EQ(std::string(buffer), name);
}

TEST(KernelSystem, VersionIsTheWindows98Family) {
    OSVERSIONINFOA version;
    std::memset(&version, 0xFF, sizeof version);
    // By the Win32 rule the caller states the structure's size before the call; the junk fill
    // above would otherwise leave a wrong one.
    version.dwOSVersionInfoSize = sizeof version;
    EXPECT_EQ(GetVersionExA(&version), TRUE);
    EXPECT_EQ(version.dwOSVersionInfoSize, sizeof version);
    EXPECT_EQ(version.dwMajorVersion, 4u);
    EXPECT_EQ(version.dwMinorVersion, 10u);
    // The top two bytes repeat the version: 0x04 is major 4 and 0x0A is minor 10. The build itself
    // is the low word, 0x08AE or 2222.
    EXPECT_EQ(version.dwBuildNumber, 0x040A08AEu);
    EXPECT_EQ(version.dwPlatformId, 1u);
    EXPECT_EQ(version.szCSDVersion[0], 0);
}

TEST(KernelSystem, ProcessCallsAndStubs) {
    EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);
    EXPECT_EQ(GetCurrentProcessId(), tarvos::host::processId());
    EXPECT_EQ(CreatePipe(nullptr, nullptr, nullptr, 0), FALSE);
    EXPECT_EQ(CreateProcessA("a", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr), FALSE);
    EXPECT_EQ(FindFirstChangeNotificationA("Mods", TRUE, 0), nullptr);
    EXPECT_EQ(FindNextChangeNotification(nullptr), FALSE);
    int block = 0;
    // The handle is the memory's own address, so locking hands back the same pointer.
    EXPECT_EQ(GlobalLock(&block), &block);
    EXPECT_EQ(GlobalUnlock(&block), FALSE);
}

TEST(HostSystem, CpuSpeedIsReadFromKernelTexts) {
    // The first "cpu MHz" line counts and is rounded: 2399.6 gives 2400, and the 800.0 of the
    // second processor is ignored.
    EXPECT_EQ(tarvos::host::cpuSpeedFromCpuInfo("processor\t: 0\nmodel name\t: X\ncpu MHz\t\t: 2399.6\n"
                                                "cpu MHz\t\t: 800.0\n"),
              2400u);
    EXPECT_EQ(tarvos::host::cpuSpeedFromCpuInfo("processor\t: 0\nBogoMIPS\t: 50.00\n"), 0u);
    // The text is in kHz and the answer in MHz: 3200000 / 1000 = 3200. Text without a number gives
    // 0, for unknown.
    EXPECT_EQ(tarvos::host::cpuSpeedFromKHzText("3200000\n"), 3200u);
    EXPECT_EQ(tarvos::host::cpuSpeedFromKHzText(""), 0u);
}

}  // namespace
