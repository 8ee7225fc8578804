/*
 * Runs a timed offer with two outcomes. Setup stores both callbacks and starts the countdown,
 * while Open starts a second routine that holds back the skip button. The revive button stops the
 * clock and asks for a video, whose reward leads to m_ReviveAction. Skipping and running out of
 * time both go through LoseIt to m_LoseitAction.
 */
#include "game/screens/UICRevive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiNode.h"
#include "game/screens/UI_Game.h"
#include "game/screens/UiStyle.h"
#include "game/sound/GameSound.h"
#include "game/sound/SoundNames.h"

namespace game {

namespace {
using engine::CreateNode;
using engine::CreateStretched;
using engine::Image;
using engine::RectTransform;
} // namespace

void UICRevive::Build(engine::GameObject& root) {
    RectTransform& screen = root.AddComponent<RectTransform>();
    screen.SetStretched();
    auto& revive = root.AddComponent<UICRevive>();
    RectTransform& panel = ui::AddPopup(screen, {0, 0}, {900, 760});
    ui::AddTitle(panel, "SECOND CHANCE?", 800, 84);

    // The countdown: a ring that empties around the seconds left.
    RectTransform& clock = CreateNode(panel, "Clock", {0.5f, 0}, {0, 170}, {300, 300});
    clock.gameObject().AddComponent<Image>("UI_Circle", ui::kTrack).raycastTarget = false;
    auto& ring = CreateStretched(clock, "Ring").gameObject().AddComponent<Image>("UI_Circle", ui::kPrimary);
    ring.fillMethod = Image::Fill::Radial;
    ring.raycastTarget = false;
    revive.m_TimeSiler = &ring;
    // Inset by 22 on each side of the 300-wide clock, the face is 256 across and covers the ring's
    // middle, leaving a band 22 wide to drain.
    CreateStretched(clock, "Face", {22, 22, 22, 22})
        .gameObject()
        .AddComponent<Image>("UI_Circle", ui::kPanel)
        .raycastTarget = false;
    revive.m_TimeText = &ui::AddLabel(CreateStretched(clock, "Text"), "5", 150);

    // Watch a video to live on (waits for advertisements), or let the match end.
    RectTransform& watch = CreateNode(panel, "ButtonRevive", {0.5f, 1}, {0, -190}, {560, 140});
    // The leading spaces move the word to the right, clear of the video icon at the left end.
    revive.m_ReviveButton = &ui::AddButton(watch, ui::kPositive, "    REVIVE", 64);
    ui::AddIcon(CreateNode(watch, "Video", {0, 0.5f}, {40, -8}, {84, 84}), "Icon_Video");
    revive.m_LoseitButton = &ui::AddButton(CreateNode(panel, "ButtonSkip", {0.5f, 1}, {0, -44}, {380, 110}),
                                           ui::kSecondary, "NO THANKS", 48);
}

void UICRevive::Init() {
    UICanvas::Init();
    m_ReviveButton->onClick = [this] { OnClickRevive(); };
    m_LoseitButton->onClick = [this] { LoseIt(); };
}

void UICRevive::Open() {
    UICanvas::Open();
    // A delay left from an earlier opening would otherwise show the skip button too soon in this
    // one.
    StopRoutine(m_SkipDelay);
    m_SkipDelay = StartRoutine(ActiveSkipButton());
}

engine::Routine UICRevive::ActiveSkipButton() {
    m_LoseitButton->gameObject().SetActive(false);
    co_await engine::WaitSeconds{kSkipDelaySeconds};
    m_LoseitButton->gameObject().SetActive(true);
}

void UICRevive::Setup(std::function<void(bool)> reviveAction, std::function<void(bool)> loseitAction) {
    UICanvas::Setup();
    m_ReviveAction = std::move(reviveAction);
    m_LoseitAction = std::move(loseitAction);
    m_Time = kSeconds;
    // Matches kSeconds and has to change with it, since CountDown assumes this number is already
    // on show.
    m_TimeText->text = "5";
    UpdateTimeSlider(1.0f);
    StopRoutine(m_CountDown);
    m_CountDown = StartRoutine(CountDown());
}

engine::Routine UICRevive::CountDown() {
    co_await engine::WaitSeconds{kFirstTickSeconds};
    int shown = static_cast<int>(kSeconds);
    while (m_Time > 0.0f) {
        co_await engine::EndOfFrame{};
        m_Time -= static_cast<float>(engine::Time::deltaTime);
        // Rounds to the nearest second: 3.6 shows 4 and 3.4 shows 3, so the first tick comes as
        // the time falls past 3.5. The last frame can take m_Time below zero, hence the floor at
        // 0.
        const int left = static_cast<int>(std::lround(std::max(m_Time, 0.0f)));
        // The last seconds tick as their number shows.
        if (left != shown && left > 0 && left <= kTickingSeconds) GameSound::Play(Sounds::kCountdownTick);
        shown = left;
        m_TimeText->text = std::to_string(left);
        UpdateTimeSlider(m_Time / kSeconds);
    }
    // LoseIt stops this very routine, so nothing may follow the call.
    LoseIt();
}

void UICRevive::UpdateTimeSlider(float value) { m_TimeSiler->fillAmount = std::clamp(value, 0.0f, 1.0f); }

void UICRevive::OnClickRevive() {
    // Stopped before the video is requested, or the clock could run out and lose the match while
    // it plays.
    StopRoutine(m_CountDown);
    Revive();
}

void UICRevive::Revive() {
    ShowRewardVideoWhileOpen("AdsRevive", [this] {
        // Copied before the close, because closing can destroy the screen and the member with it.
        auto revive = m_ReviveAction;
        manager->CloseUI(m_ID);
        if (revive) revive(false);
    });
}

void UICRevive::LoseIt() {
    StopRoutine(m_CountDown);
    // Closed first: losing opens the end screen, which should find the revive gone.
    auto lose = m_LoseitAction;
    manager->CloseUI(m_ID);
    if (lose) lose(false);
}

} // namespace game
