/*
 * Swaps spdlog's default logger for one that writes to a memory buffer, so tests can count and
 * read messages; the destructor puts the previous logger back.
 */
#pragma once
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::test {

/// Catches what spdlog's default logger writes while the object lives.
class LogCapture {
public:
    // The buffer holds 256 messages, after which the oldest are overwritten. Messages below info
    // are dropped, so asking for debug finds none.
    LogCapture()
        : m_Previous(spdlog::default_logger()), m_Sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        auto logger = std::make_shared<spdlog::logger>("capture", m_Sink);
        logger->set_level(spdlog::level::info);
        spdlog::set_default_logger(logger);
    }
    // Nested captures must end in reverse order, or an outdated logger is restored.
    ~LogCapture() { spdlog::set_default_logger(m_Previous); }
    // A copy would restore the logger a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The messages written at `level` or above.
    std::vector<std::string> Messages(spdlog::level::level_enum level) const {
        std::vector<std::string> messages;
        for (const auto& message : m_Sink->last_raw()) {
            if (message.level >= level) messages.emplace_back(message.payload.begin(), message.payload.end());
        }
        return messages;
    }

private:
    std::shared_ptr<spdlog::logger> m_Previous;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> m_Sink;
};

} // namespace engine::test
