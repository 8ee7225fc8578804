/*
 * Reads the notification file into one NotificationTexts value, checking each part as it goes.
 * Texts and icons are copied as they stand, the two numeric channel settings must lie in their
 * ranges, and the message list must hold at least one non-empty text. The first faulty value ends
 * the load, so a caller never gets a half-filled result.
 */
#include "game/services/NotificationTexts.h"

#include "engine/platform/JsonDocument.h"

namespace game::SDK {

NotificationTexts NotificationTexts::Load(const std::filesystem::path& file) {
    const engine::JsonDocument document = engine::JsonDocument::Load(file);
    const engine::JsonNode root = document.Root();
    root.CheckKeys({"m_Title", "m_SmallIcon", "m_LargeIcon", "m_Channel", "m_Messages"});
    NotificationTexts texts;
    texts.m_Title = root.Get("m_Title").AsString();
    texts.m_SmallIcon = root.Get("m_SmallIcon").AsString();
    texts.m_LargeIcon = root.Get("m_LargeIcon").AsString();
    const engine::JsonNode channel = root.Get("m_Channel");
    channel.CheckKeys({"m_Description", "m_Importance", "m_CanBypassDnd", "m_CanShowBadge", "m_EnableLights",
                       "m_EnableVibration", "m_LockScreenVisibility"});
    // The id and name stay unset here, because one set of settings serves as the pattern for every
    // day's channel.
    engine::NotificationChannel& c = texts.m_Channel;
    c.description = channel.Get("m_Description").AsString();
    c.importance = channel.Get("m_Importance").AsInt();
    if (c.importance < 0 || c.importance > 5) channel.Get("m_Importance").Fail("importance runs from 0 to 5");
    c.canBypassDnd = channel.Get("m_CanBypassDnd").AsBool();
    c.canShowBadge = channel.Get("m_CanShowBadge").AsBool();
    c.enableLights = channel.Get("m_EnableLights").AsBool();
    c.enableVibration = channel.Get("m_EnableVibration").AsBool();
    c.lockScreenVisibility = channel.Get("m_LockScreenVisibility").AsInt();
    if (c.lockScreenVisibility < -1 || c.lockScreenVisibility > 1)
        channel.Get("m_LockScreenVisibility").Fail("lock-screen visibility is -1 (secret), 0 (private) or 1 (public)");
    for (const engine::JsonNode& message : root.Get("m_Messages").Items()) {
        texts.m_Messages.push_back(message.AsString());
        // The check follows the push, but the failing message never gets out, since texts is local
        // to this call.
        if (texts.m_Messages.back().empty()) message.Fail("a message cannot be empty");
    }
    // The daily schedule draws an index from this list for each day, so it relies on at least one
    // entry.
    if (texts.m_Messages.empty()) root.Get("m_Messages").Fail("the message list is empty");
    return texts;
}

} // namespace game::SDK
