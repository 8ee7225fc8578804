/*
 * Builds one roster row and plays a pretend load on it. Build creates the nodes and stores the
 * pointers that Setup and FakeLoading use without null checks, so a row has to come from Build
 * before Setup is called. Setup fills in the flag and name, then starts the routine that waits,
 * stops the dots and fades the name in. m_IsReady is false from Setup until that sequence has
 * ended.
 */
#include "game/screens/UILoadingInfor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/screens/ImageLoadingUI.h"
#include "game/screens/UiStyle.h"

namespace game {

UILoadingInfor& UILoadingInfor::Build(engine::RectTransform& node) {
    auto& row = node.gameObject().AddComponent<UILoadingInfor>();
    const float h = node.sizeDelta.y;
    ui::AddRound(node, glm::vec4(ui::kOutline.r, ui::kOutline.g, ui::kOutline.b, 0.45f), h / 2).raycastTarget = false;
    row.m_CountryFlag =
        &ui::AddIcon(engine::CreateNode(node, "Flag", {0, 0.5f}, {h * 0.3f, 0}, {h * 1.2f, h * 0.8f}), "Flag_None");
    engine::RectTransform& name = engine::CreateStretched(node, "Name", {h * 1.75f, 0, h * 0.4f, 0});
    row.m_CanvasGroupName = &name.gameObject().AddComponent<engine::CanvasGroup>();
    row.m_TextName = &ui::AddLabel(name, "", h * 0.5f, engine::TextAlign::Left);
    row.m_TextName->font = engine::Font::Body;
    row.m_ImageLoadingUI =
        &ImageLoadingUI::Build(engine::CreateNode(node, "Dots", {1, 0.5f}, {-h * 1.2f, 0}, {h * 1.4f, h}));
    return row;
}

void UILoadingInfor::Setup(const std::string& playerName, bool isPlayer, const std::string& countryFlag) {
    m_IsReady = false;
    // Drawn for the player's row as well, although only the other rows use it.
    const float delay = engine::Random::Default().RangeFloat(kMinDelay, kMaxDelay);
    m_TextName->color = isPlayer ? m_ColorPlayerName : glm::vec4(1.0f);
    m_TextName->text = playerName;
    m_CountryFlag->sprite = countryFlag;
    // Ends a wait left from an earlier Setup, so that two routines never work on the same row.
    StopAllRoutines();
    // The player's row waits 0 s; another waits 0.1 to 3 s and, with the 0.5 s fade, is ready
    // after about 0.6 to 3.5 s.
    StartRoutine(FakeLoading(isPlayer ? 0.0f : delay));
}

engine::Routine UILoadingInfor::FakeLoading(float time) {
    m_ImageLoadingUI->Run();
    m_CanvasGroupName->alpha = 0.0f;
    co_await engine::WaitSeconds{time};
    m_ImageLoadingUI->Stop();
    // With no tween manager there is nothing to run the fade, so the name appears at once and the
    // row still becomes ready.
    if (!engine::TweenManager::HasCurrent()) {
        m_CanvasGroupName->alpha = 1.0f;
        m_IsReady = true;
        co_return;
    }
    // The tween manager keeps the callbacks beyond this routine, so they hold a Ref and test it
    // instead of relying on a bare this.
    engine::Ref<UILoadingInfor> self(this);
    engine::TweenManager::Current().Play(
        engine::Motion::Alpha([self] { return self ? self->m_CanvasGroupName->alpha : 1.0f; },
                              [self](float a) {
                                  if (UILoadingInfor* r = self.Get()) r->m_CanvasGroupName->alpha = a;
                              },
                              1.0f),
        kFadeSeconds,
        {.target = m_CanvasGroupName,
         .alive = [self] { return static_cast<bool>(self); },
         .onComplete =
             [self] {
                 if (UILoadingInfor* r = self.Get()) r->m_IsReady = true;
             }});
}

} // namespace game
