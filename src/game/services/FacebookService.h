#pragma once
#include <functional>
#include <string>

namespace game::SDK {

/// The local stand-in for the social-network service: it initialises at once (reporting on the next
/// frame), records the app's activations in the log, and never has a signed-in user on a desktop.
class FacebookService {
public:
    bool IsInitialized() const { return m_Initialized; }
    /// `initCallback` runs on the main thread in the next frame.
    void Init(std::function<void()> initCallback);
    void ActivateApp();
    bool IsLoggedIn() const { return false; }
    std::string CurrentUserId() const { return {}; }
    int Activations() const { return m_Activations; }

private:
    bool m_Initialized = false;
    int m_Activations = 0;
};

} // namespace game::SDK
