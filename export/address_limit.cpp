// SPDX-License-Identifier: MIT
#include "address_limit.h"

#include <sys/resource.h>

#include <cstdlib>

namespace exporter {

namespace {
// Enough to keep a large picture fast; few enough that their buffers fit a tight limit.
constexpr char LimitedThreads[] = "4";
constexpr int KeepSetting = 0;
} // namespace

void FewerDrawingThreadsUnderALimit() {
    struct rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        setenv("LP_NUM_THREADS", LimitedThreads, KeepSetting);
    }
}

} // namespace exporter
