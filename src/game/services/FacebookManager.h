#pragma once
#include <string>

#include "game/services/FacebookService.h"
#include "game/util/ServiceSingleton.h"

namespace game::SDK {

/// Starts the social-network service and reports the app's activation.
class FacebookManager : public ServiceSingleton<FacebookManager> {
public:
    std::string m_FacebookID; ///< the signed-in user's id, if any
    FacebookService& service() { return m_Service; }

protected:
    void Start() override;

private:
    void InitCallback();

    FacebookService m_Service;
};

} // namespace game::SDK
