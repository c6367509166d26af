#include <gtest/gtest.h>

#include "platform/vector_state.h"
#include "support/vector_state_probe.h"

// After code that leaves the upper halves in use, clearing puts them back, so that the plain SSE
// pixel loops after it run at full speed.
TEST(VectorState, ClearingPutsTheUpperHalvesOutOfUse) {
    if (!testkit::upperHalvesInUse()) GTEST_SKIP() << "the machine does not report its vector state";
    testkit::dirtyUpperHalves();
    if (!*testkit::upperHalvesInUse()) GTEST_SKIP() << "the machine keeps no upper halves in use";
    platform::clearUpperVectorState();
    EXPECT_FALSE(*testkit::upperHalvesInUse());
}
