#pragma once
#include "engine/platform/NotificationScheduler.h"

namespace web {

/// Shows due come-back notifications through the browser's Notification API, where the player allowed it;
/// without that permission (or the API) they stay in the schedule only.
class BrowserNotifier final : public engine::NotificationPresenter {
public:
    void Show(const engine::LocalNotification& notification) override;
};

} // namespace web
