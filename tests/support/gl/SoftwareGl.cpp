#include "tests/support/gl/SoftwareGl.h"

#include <cstdlib>

namespace tarvos::test {

void useSoftwareGl() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // No rasteriser threads: the sanitizers and a shared machine see one thread's work.
    setenv("LP_NUM_THREADS", "0", 0);
}

}  // namespace tarvos::test
