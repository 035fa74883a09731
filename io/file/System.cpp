#include "io/file/System.h"

#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"

namespace quor::tal2::io {

std::int64_t starttid = 0;
std::int64_t waitticks = 0;

void System::resetExactTime() {
    LARGE_INTEGER count{}, frequency{};
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    starttid = count.QuadPart;
    waitticks = frequency.QuadPart;
}

double (*exactTime)() = &System::getExactTime;

double System::getExactTime() {
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart - starttid) / static_cast<double>(waitticks);
}

void System::sleep(unsigned int milliseconds) { Sleep(milliseconds); }

unsigned int System::getCPUMHZ() { return PSL::mGestaltCPUSpeed; }

int System::getInfo() { return 1; }

}  // namespace quor::tal2::io
