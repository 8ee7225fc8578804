#include "engine/platform/Log.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

namespace engine {
namespace {

TEST(Log, WritesInformationAndAboveToTheFile) {
    test::TempDir dir;
    const auto file = dir.Path() / "finblade.log";
    InitLog(file);
    spdlog::debug("hidden detail");
    spdlog::info("Player Size {}", 3);
    spdlog::warn("a warning");
    InitLog(); // closes the file and leaves the console logger for the other tests

    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_NE(text.str().find("Player Size 3"), std::string::npos);
    EXPECT_NE(text.str().find("a warning"), std::string::npos);
    EXPECT_EQ(text.str().find("hidden detail"), std::string::npos);
}

} // namespace
} // namespace engine
