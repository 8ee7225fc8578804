#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/PreferenceStore.h"

namespace game::SDK {

/// Sits on the object that carries the long-lived services and keeps it across scene loads. When the app
/// goes to the background it folds the preference store's log into the store file, a calm moment for
/// that: every write is already committed, this only makes the file whole by itself.
/// It owns the preference store, so the store lives exactly as long as the services that write to it.
class Manager : public engine::Component {
public:
    explicit Manager(std::unique_ptr<engine::PreferenceStore> preferences) : m_Preferences(std::move(preferences)) {}
    /// Null when the run keeps no profile.
    engine::PreferenceStore* preferences() const { return m_Preferences.get(); }

protected:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    std::unique_ptr<engine::PreferenceStore> m_Preferences;
};

} // namespace game::SDK
