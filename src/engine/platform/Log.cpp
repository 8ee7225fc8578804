#include "engine/platform/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace engine {

void InitLog(const std::filesystem::path& file) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stdout_color_sink_mt>()};
    std::string fileProblem;
    if (!file.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string()));
        } catch (const spdlog::spdlog_ex& error) {
            fileProblem = error.what();
        }
    }
    auto logger = std::make_shared<spdlog::logger>("finblade", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    // SPDLOG_LEVEL=debug shows the debug lines (every stored number, ...), each written out at once so that a
    // killed run's log ends where the run did.
    spdlog::cfg::load_env_levels();
    if (logger->level() <= spdlog::level::debug) logger->flush_on(logger->level());
    if (!fileProblem.empty()) spdlog::warn("Log file {} not opened: {}", file.string(), fileProblem);
}

} // namespace engine
