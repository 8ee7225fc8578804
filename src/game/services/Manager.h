#pragma once
#include "engine/core/Component.h"

namespace engine {
class PreferenceStore;
}

namespace game::SDK {

/// Sits on the object that carries the long-lived services and keeps it across scene loads. When the app
/// goes to the background it folds the preference store's log into the store file, a calm moment for
/// that: every write is already committed, this only makes the file whole by itself.
class Manager : public engine::Component {
public:
    explicit Manager(engine::PreferenceStore* preferences) : m_Preferences(preferences) {}

protected:
    void Awake() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    engine::PreferenceStore* m_Preferences;
};

} // namespace game::SDK
