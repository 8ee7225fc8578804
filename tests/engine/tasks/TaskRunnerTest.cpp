#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "../platform/LogCapture.h"
#include "engine/tasks/FrameTaskRunner.h"
#include "engine/tasks/ThreadTaskRunner.h"

namespace engine {
namespace {

using Clock = TaskRunner::Clock;
using std::chrono::milliseconds;

/// Both runners through the one interface: what posting code may rely on, wherever it runs.
struct RunnerKind {
    const char* name;
    std::function<std::unique_ptr<TaskRunner>()> make;
};

class TaskRunnerTest : public ::testing::TestWithParam<RunnerKind> {
protected:
    /// Holds a thread runner's first task until released, so what is posted meanwhile waits in its queue.
    void HoldRunner(TaskRunner& runner) {
        runner.Post([future = m_Release.get_future().share()] { future.wait(); });
    }
    void ReleaseRunner() { m_Release.set_value(); }

    std::promise<void> m_Release;
    std::mutex m_Lock;
    std::vector<int> m_Ran;
    void Record(int id) {
        std::lock_guard lock(m_Lock);
        m_Ran.push_back(id);
    }
};

TEST_P(TaskRunnerTest, RunsDueTasksByDueTimeThenOrderPosted) {
    auto runner = GetParam().make();
    HoldRunner(*runner);
    const Clock::time_point now = Clock::now();
    // Due times in the past, posted out of order: the earliest runs first, equal ones in posting order.
    const std::vector<std::pair<int, int>> posts = {{1, -10}, {2, -30}, {3, -10}, {4, -20}, {5, -30}};
    for (const auto& post : posts)
        runner->Post([this, id = post.first] { Record(id); }, now + milliseconds(post.second));
    ReleaseRunner();
    runner->Flush();
    EXPECT_EQ(m_Ran, (std::vector<int>{2, 5, 4, 1, 3}));
}

TEST_P(TaskRunnerTest, FlushLeavesTasksNotYetDue) {
    auto runner = GetParam().make();
    runner->Post([this] { Record(1); }, Clock::now() + std::chrono::hours(1));
    runner->Post([this] { Record(2); });
    runner->Flush();
    EXPECT_EQ(m_Ran, std::vector<int>{2});
}

TEST_P(TaskRunnerTest, StopDropsWaitingTasksAndLaterPosts) {
    auto runner = GetParam().make();
    HoldRunner(*runner);
    runner->Post([this] { Record(1); });
    ReleaseRunner();
    runner->Stop();
    runner->Post([this] { Record(2); });
    runner->Flush(); // returns at once
    std::lock_guard lock(m_Lock);
    EXPECT_TRUE(m_Ran.empty() || m_Ran == std::vector<int>{1}); // 1 may have begun before the stop
    EXPECT_EQ(std::count(m_Ran.begin(), m_Ran.end(), 2), 0);
}

TEST_P(TaskRunnerTest, AFailingTaskIsLoggedAndTheRunnerGoesOn) {
    test::LogCapture log;
    auto runner = GetParam().make();
    runner->Post([] { throw std::runtime_error("disk gone"); });
    runner->Post([this] { Record(1); });
    runner->Flush();
    EXPECT_EQ(m_Ran, std::vector<int>{1});
    ASSERT_EQ(log.Messages(spdlog::level::err).size(), 1u);
    EXPECT_NE(log.Messages(spdlog::level::err)[0].find("disk gone"), std::string::npos);
}

TEST_P(TaskRunnerTest, ATaskMayPostAndFlushItsOwnRunner) {
    auto runner = GetParam().make();
    runner->Post([&] {
        Record(1);
        runner->Post([this] { Record(2); });
        runner->Flush(); // no wait for itself
    });
    runner->Flush();
    runner->Flush(); // the task posted from the task, if it was not run by the inner flush
    EXPECT_EQ(m_Ran, (std::vector<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, TaskRunnerTest,
    ::testing::Values(RunnerKind{"Thread", [] { return std::make_unique<ThreadTaskRunner>("test"); }},
                      RunnerKind{"Frame", [] { return std::make_unique<FrameTaskRunner>("test"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Between frames: what the browser's loop runs, and what it leaves.
TEST(FrameTaskRunnerTest, SlicesRunDueTasksOfEveryRunnerInTurn) {
    std::vector<std::string> ran;
    FrameTaskRunner a("a"), b("b");
    for (int i = 0; i < 2; ++i) {
        a.Post([&ran, i] { ran.push_back("a" + std::to_string(i)); });
        b.Post([&ran, i] { ran.push_back("b" + std::to_string(i)); });
    }
    a.Post([&ran] { ran.push_back("later"); }, Clock::now() + std::chrono::hours(1));
    EXPECT_EQ(FrameTaskRunner::RunSlice(1.0), 4);
    EXPECT_EQ(ran, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
    EXPECT_EQ(FrameTaskRunner::RunSlice(1.0), 0);
}

TEST(FrameTaskRunnerTest, ASpentBudgetStillRunsOneTaskAndLeavesTheRest) {
    int ran = 0;
    FrameTaskRunner runner("test");
    for (int i = 0; i < 3; ++i) runner.Post([&ran] { ++ran; });
    EXPECT_EQ(FrameTaskRunner::RunSlice(0.0), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(FrameTaskRunner::RunSlice(1.0), 2);
}

TEST(FrameTaskRunnerTest, ARunnerEndedByATaskIsLeftOutOfTheSlice) {
    int ran = 0;
    FrameTaskRunner killer("killer"); // first in turn
    auto doomed = std::make_unique<FrameTaskRunner>("doomed");
    killer.Post([&] { doomed.reset(); });
    doomed->Post([&ran] { ++ran; });
    FrameTaskRunner::RunSlice(1.0);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(doomed, nullptr);
}

} // namespace
} // namespace engine
