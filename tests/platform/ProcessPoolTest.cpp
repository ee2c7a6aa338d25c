// SPDX-License-Identifier: MIT
// The system's process pool: every job run once in a process of its own, the results
// handed back whole and in job order, and a process that dies stops the handing on
// at its job.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/ProcessPool.h"

namespace sg {
namespace {

struct Received {
    std::vector<std::size_t> order;
    std::vector<std::string> results;
};

ProcessPool::Outcome RunJobs(std::size_t count, int processes, const ProcessPool::Job& job, Received& received) {
    return SystemProcessPool().Run(count, processes, job, [&](std::size_t index, const std::string& result) {
        received.order.push_back(index);
        received.results.push_back(result);
    });
}

std::string ResultOf(std::size_t index) { return "job " + std::to_string(index) + " in " + std::to_string(::getpid()); }

TEST(ProcessPool, HandsBackEveryResultInJobOrderFromProcessesOfTheirOwn) {
    const std::string here = std::to_string(::getpid());
    for (int processes : {1, 4}) {
        Received received;
        // The first jobs take longest, so their results come in last.
        const ProcessPool::Outcome outcome = RunJobs(
            12, processes,
            [](std::size_t index) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2 * (12 - index)));
                return ResultOf(index);
            },
            received);
        EXPECT_TRUE(outcome.started);
        EXPECT_TRUE(outcome.cleanExits);
        EXPECT_EQ(outcome.handedOn, 12u);
        ASSERT_EQ(received.order.size(), 12u) << processes << " processes";
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(received.order[i], i);
            EXPECT_EQ(received.results[i].rfind("job " + std::to_string(i) + " in ", 0), 0u) << received.results[i];
            const std::string ranIn = received.results[i].substr(received.results[i].rfind(' ') + 1);
            // One process: the jobs run here; more: each in a child, never here.
            if (processes == 1)
                EXPECT_EQ(ranIn, here);
            else
                EXPECT_NE(ranIn, here);
        }
    }
}

TEST(ProcessPool, AResultLargerThanAPipeHoldsArrivesWhole) {
    Received received;
    const auto big = [](std::size_t index) { return std::string(300 * 1024 + index, static_cast<char>('a' + index)); };
    const ProcessPool::Outcome outcome = RunJobs(3, 3, big, received);
    EXPECT_EQ(outcome.handedOn, 3u);
    ASSERT_EQ(received.results.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(received.results[i], big(i));
}

TEST(ProcessPool, AProcessThatDiesStopsTheHandingOnAtItsJob) {
    Received received;
    const ProcessPool::Outcome outcome = RunJobs(
        10, 3,
        [](std::size_t index) {
            if (index == 4) ::_exit(3);
            return ResultOf(index);
        },
        received);
    EXPECT_TRUE(outcome.started);
    EXPECT_FALSE(outcome.cleanExits);
    EXPECT_EQ(outcome.handedOn, 4u);
    EXPECT_EQ(received.order, (std::vector<std::size_t>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace sg
