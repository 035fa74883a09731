#include "tests/support/gl/SoftwareGl.h"

#include <cstdlib>

namespace tarvos::test {

void useSoftwareGl() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    // No rasteriser threads: the sanitizers and a shared machine see one thread's work.
    setenv("LP_NUM_THREADS", "0", 0);
}

}  // namespace tarvos::test

// Mesa's program parser keeps a copy of each error message it reports and never frees it: a program that
// does not compile is a case the tests make on purpose.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
