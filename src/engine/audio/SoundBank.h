#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace engine {

/// One named sound or music track of the sound table.
struct SoundEntry {
    std::filesystem::path file; ///< the decoded file, resolved against the sounds folder
    float volume = 1.0f;        ///< 0..1, the sound's own level in the mix
    int voices = 1;             ///< at most this many of it at once (effects)
    float peak = 1.0f;          ///< music: the loudest sample of the file, for the mix's headroom
    bool music = false;
};

/// The sound table: every sound and music track by the name the code asks for. A table reads
///     {"m_Sounds": [{"name": "Kill", "file": "Kill.ogg", "volume": 0.6, "voices": 2}, ...],
///      "m_Music":  [{"name": "Music_Menu", "file": "Music_Menu.ogg", "volume": 0.5, "peak": 0.7}, ...]}
/// and a fault in it (a bad value, a name given twice) is a DataError at its place.
class SoundBank {
public:
    static SoundBank Load(const std::filesystem::path& table, const std::filesystem::path& soundsDir);

    /// Null when the table has no such name.
    const SoundEntry* Find(const std::string& name) const;
    const std::map<std::string, SoundEntry>& Entries() const { return m_Entries; }

    /// A table built in code (tests).
    void Add(const std::string& name, SoundEntry entry) { m_Entries[name] = std::move(entry); }

private:
    std::map<std::string, SoundEntry> m_Entries;
};

} // namespace engine
