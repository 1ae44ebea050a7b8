// SPDX-License-Identifier: MIT
#pragma once
// One run at a time per target folder: a run holds an exclusive flock on the folder of every
// file it writes and on its frame folder, from before the first output is staged until the
// last is in place. A second run on one of them waits. The folders are locked in one order
// (by device and inode), so that two runs with several folders never wait for each other.

#include <vector>

#include "export_options.h"

namespace exporter {

class TargetLocks {
public:
    // Waits until every folder of the request's targets is this run's.
    explicit TargetLocks(const ExportRequest& request);
    ~TargetLocks();
    TargetLocks(const TargetLocks&) = delete;
    TargetLocks& operator=(const TargetLocks&) = delete;

private:
    std::vector<int> held_;
};

} // namespace exporter
