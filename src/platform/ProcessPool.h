// SPDX-License-Identifier: MIT
// Jobs that share nothing, run side by side in processes of their own, their results
// handed back in the order of the jobs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace sg {

class ProcessPool {
public:
    // What job `index` gives back, any bytes.
    using Job = std::function<std::string(std::size_t index)>;
    using Receive = std::function<void(std::size_t index, const std::string& result)>;

    struct Outcome {
        bool started = false;      // some process ran the jobs (always, when they run here)
        std::size_t handedOn = 0;  // the results of jobs 0 to handedOn - 1 went to `receive`
        bool cleanExits = true;    // every process ended by running out of jobs
    };

    virtual ~ProcessPool() = default;

    // Runs job(0) to job(count - 1) in at most `processes` processes, each taking the
    // next job that none has taken yet, and calls `receive` here with each result in
    // the order of the jobs as soon as it and all before it are in. The handing on
    // stops at a job whose process died. With one process (or one job) the jobs run in
    // this process, one after another.
    virtual Outcome Run(std::size_t count, int processes, const Job& job, const Receive& receive) = 0;
};

// The pool of the system the game runs on (ForkProcessPool.cpp in src/platform/posix/).
ProcessPool& SystemProcessPool();

}  // namespace sg
