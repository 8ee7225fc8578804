#pragma once
#include <optional>
#include <string>

#include "engine/audio/SoundBank.h"

namespace engine {

/// Decodes sound files as the game will, on SDL's silent driver (nothing is heard): the data check's
/// proof that every sound plays. While one exists the mixer is open.
class SoundDecoder {
public:
    SoundDecoder();
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// Why the entry's file cannot be played (no file, or it does not decode); nullopt when it plays.
    std::optional<std::string> Fault(const SoundEntry& entry) const;

    /// Only whether the file is there (the start's quick check).
    static std::optional<std::string> FileFault(const SoundEntry& entry);

private:
    bool m_Open = false;
};

} // namespace engine
