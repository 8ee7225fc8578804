/*
 * Reads a JSON sound table into one map keyed by name and answers lookups from it. Loading goes
 * through the effects first and then the music, checking each node's keys and ranges before its
 * entry is stored. What a lookup returns points into the map, so it must not outlive the bank.
 */
#include "engine/audio/SoundBank.h"

#include "engine/platform/JsonDocument.h"
#include "engine/platform/JsonNode.h"

namespace engine {

namespace {
constexpr int kMaxVoices = 8; // of one effect; the mixer has few more in all
}

SoundBank SoundBank::Load(const std::filesystem::path& table, const std::filesystem::path& soundsDir) {
    const JsonDocument document = JsonDocument::Load(table);
    const JsonNode root = document.Root();
    root.CheckKeys({"m_Sounds", "m_Music"});
    SoundBank bank;
    for (const bool music : {false, true}) {
        for (const JsonNode& node : root.Get(music ? "m_Music" : "m_Sounds").Items()) {
            if (music)
                node.CheckKeys({"name", "file", "volume", "peak"});
            else
                node.CheckKeys({"name", "file", "volume", "voices"});
            // Fields that the branch below does not read keep their defaults: an effect's peak
            // stays 1, a track's voices stay 1.
            SoundEntry entry;
            entry.music = music;
            entry.file = soundsDir / node.Get("file").AsString();
            entry.volume = node.Get("volume").AsFloat(0.0f, 1.0f);
            if (music) entry.peak = node.Get("peak").AsFloat(0.01f, 1.0f);
            if (!music) entry.voices = node.Get("voices").AsInt(1, kMaxVoices);
            const JsonNode name = node.Get("name");
            // Both lists share the map, so an effect and a track with the same name also collide
            // here.
            if (!bank.m_Entries.emplace(name.AsString(), std::move(entry)).second)
                name.Fail("the sound \"" + name.AsString() + "\" is named twice");
        }
    }
    return bank;
}

const SoundEntry* SoundBank::Find(const std::string& name) const {
    const auto it = m_Entries.find(name);
    return it == m_Entries.end() ? nullptr : &it->second;
}

} // namespace engine
