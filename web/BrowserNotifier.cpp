#include "BrowserNotifier.h"

#include <emscripten.h>

namespace web {

void BrowserNotifier::Show(const engine::LocalNotification& n) {
    // The page asks for permission on the player's first tap; a denied or absent API shows nothing.
    EM_ASM(
        {
            if (typeof Notification === "undefined" || Notification.permission !== "granted") return;
            try {
                new Notification(UTF8ToString($0), {body : UTF8ToString($1), icon : "icon.svg"});
            } catch (e) {
                // Some browsers allow notifications only from a service worker: nothing to show then.
            }
        },
        n.title.c_str(), n.text.c_str());
}

} // namespace web
