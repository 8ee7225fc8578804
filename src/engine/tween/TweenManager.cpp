#include "engine/tween/TweenManager.h"

#include <stdexcept>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

struct TweenManager::Entry {
    // One step of the sequence as it plays; the motion is started (its start value read) when first reached.
    struct Track {
        std::optional<Motion> motion;
        Motion::Applier apply;
        double start = 0.0;
        double duration = 0.0;
        Ease ease = kDefaultEase;
        bool begun = false;

        void Set(float local) {
            if (!begun) {
                begun = true;
                if (motion) {
                    apply = motion->Begin();
                }
            }
            if (apply) {
                apply(EaseValue(ease, local));
            }
        }
    };

    std::uint64_t id = 0;
    std::vector<Track> tracks;
    double duration = 0.0; // of one pass
    TweenOptions options;  // loops: -1 forever, otherwise at least 1
    double delay = 0.0;
    double elapsed = 0.0; // within the current pass
    int passesDone = 0;   // counted for finite loops only
    bool backward = false;
    // Forward: index of the next track to reach. Backward: one past the next track to rewind.
    std::size_t cursor = 0;
    bool done = false;

    bool Forever() const { return options.loops < 0; }
    bool Yoyo() const { return options.loopType == LoopType::Yoyo; }

    void StartPass(bool isBackward) {
        backward = isBackward;
        cursor = isBackward ? tracks.size() : 0;
    }

    // Sets the values for `elapsed` seconds into the current pass. Tracks passed over set their exact ends on
    // the way, so a long frame never skips a step.
    void Seek() {
        const double pos = backward ? duration - elapsed : elapsed; // on the sequence's own time line
        if (!backward) {
            while (!done && cursor < tracks.size()) {
                Track& track = tracks[cursor];
                const double local = track.duration > 0.0 ? (pos - track.start) / track.duration : 1.0;
                if (local < 1.0) {
                    track.Set(static_cast<float>(std::max(local, 0.0)));
                    return;
                }
                ++cursor;
                track.Set(1.0f);
            }
            return;
        }
        while (!done && cursor > 0) {
            Track& track = tracks[cursor - 1];
            const double local = track.duration > 0.0 ? (pos - track.start) / track.duration : 0.0;
            if (local > 0.0) {
                track.Set(static_cast<float>(std::min(local, 1.0)));
                return;
            }
            --cursor;
            track.Set(0.0f);
        }
    }

    // Sets the exact values of the end of the current pass (the start values for a backward pass).
    void RunToPassEnd() {
        while (!done && (backward ? cursor > 0 : cursor < tracks.size())) {
            Track& track = backward ? tracks[--cursor] : tracks[cursor++];
            track.Set(backward ? 0.0f : 1.0f);
        }
    }

    // Ends the current pass, then, if the last pass to end runs the other way, that one too. A backward pass
    // so always follows a forward one, which has started every motion in order.
    void RunPassEndsTo(bool lastBackward) {
        RunToPassEnd();
        if (!done && lastBackward != backward) {
            StartPass(lastBackward);
            RunToPassEnd();
        }
    }

    // Direction of the pass a completion ends: the last one (yoyo passes alternate, starting forward), or the
    // current one for a tween that loops forever.
    bool FinalPassBackward() const {
        if (Forever()) {
            return backward;
        }
        return Yoyo() && (options.loops - 1) % 2 == 1;
    }
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween TweenManager::Play(Motion motion, double duration, TweenOptions options) {
    TweenSequence single;
    single.Append(std::move(motion), duration, options.ease);
    return Start(std::move(single), std::move(options));
}

Tween TweenManager::Play(TweenSequence sequence, TweenOptions options) {
    return Start(std::move(sequence), std::move(options));
}

Tween TweenManager::Start(TweenSequence sequence, TweenOptions options) {
    auto entry = std::make_unique<Entry>();
    entry->id = ++m_LastId;
    for (const TweenSequence::Step& step : sequence.Steps()) {
        entry->tracks.push_back(Entry::Track{step.motion, {}, step.start, step.duration, step.ease, false});
    }
    entry->duration = sequence.Duration();
    entry->delay = options.delay > 0.0 ? options.delay : 0.0;
    if (options.loops == 0 || (options.loops < 0 && !(entry->duration > 0.0))) {
        options.loops = 1; // a pass of no time repeated forever would never let the frame end
    } else if (options.loops < 0) {
        options.loops = -1;
    }
    entry->options = std::move(options);
    m_Entries.push_back(std::move(entry));
    return Tween{m_LastId};
}

void TweenManager::Step(double dt) {
    if (m_Stepping) {
        return;
    }
    m_Stepping = true;
    dt = dt > 0.0 ? dt : 0.0;
    // Tweens started by callbacks during this loop are appended and wait for the next Step.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *m_Entries[i];
        if (e.done) {
            continue;
        }
        if (e.options.alive && !e.options.alive()) {
            e.done = true;
            continue;
        }
        double left = dt;
        if (e.delay > 0.0) {
            e.delay -= left;
            if (e.delay > 0.0) {
                continue;
            }
            left = -e.delay;
            e.delay = 0.0;
        }
        e.elapsed += left;
        if (e.elapsed < e.duration) {
            e.Seek();
            continue;
        }
        // One pass ended, maybe more in a long frame.
        const double ended = e.duration > 0.0 ? std::floor(e.elapsed / e.duration) : 1.0;
        if (!e.Forever() && ended >= e.options.loops - e.passesDone) {
            e.RunPassEndsTo(e.FinalPassBackward());
            if (!e.done) {
                Finish(e, true);
            }
            continue;
        }
        if (!e.Forever()) {
            e.passesDone += int(ended);
        }
        // A yoyo turns round once per ended pass; a restart always plays forward.
        const bool oddCount = std::fmod(ended, 2.0) == 1.0;
        const bool nextBackward = e.Yoyo() && (oddCount ? !e.backward : e.backward);
        const bool lastEndedBackward = e.Yoyo() && (oddCount ? e.backward : !e.backward);
        e.RunPassEndsTo(lastEndedBackward);
        if (e.done) {
            continue;
        }
        e.StartPass(nextBackward);
        e.elapsed = std::fmod(e.elapsed, e.duration);
        e.Seek();
    }
    std::erase_if(m_Entries, [](const std::unique_ptr<Entry>& e) { return e->done; });
    m_Stepping = false;
}

TweenManager::Entry* TweenManager::Find(Tween tween) const {
    // Ids grow in the order entries are appended, and removal keeps the order.
    const auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), tween.id,
                                     [](const std::unique_ptr<Entry>& e, std::uint64_t id) { return e->id < id; });
    if (it == m_Entries.end() || (*it)->id != tween.id || (*it)->done) {
        return nullptr;
    }
    return it->get();
}

void TweenManager::Finish(Entry& entry, bool complete) {
    entry.done = true;
    if (complete) {
        // Moved out, so the action may start or kill tweens freely while it runs.
        const std::function<void()> onComplete = std::move(entry.options.onComplete);
        if (onComplete) {
            onComplete();
        }
    }
}

bool TweenManager::Kill(Tween tween, bool complete) {
    Entry* entry = Find(tween);
    if (entry == nullptr) {
        return false;
    }
    if (complete && entry->options.alive && !entry->options.alive()) {
        complete = false; // its target is gone: nothing to set, nobody to tell
    }
    if (complete) {
        entry->delay = 0.0;
        entry->RunPassEndsTo(entry->FinalPassBackward());
        if (entry->done) {
            return true; // a setter already ended it
        }
    }
    Finish(*entry, complete);
    return true;
}

std::size_t TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    // Ids, not positions: completions may append entries while this runs.
    std::vector<Tween> matching;
    for (const std::unique_ptr<Entry>& e : m_Entries) {
        if (!e->done && e->options.target == target) {
            matching.push_back(Tween{e->id});
        }
    }
    std::size_t killed = 0;
    for (Tween tween : matching) {
        killed += Kill(tween, complete) ? 1 : 0;
    }
    return killed;
}

bool TweenManager::IsActive(Tween tween) const { return Find(tween) != nullptr; }

std::size_t TweenManager::ActiveCount() const {
    return std::size_t(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const std::unique_ptr<Entry>& e) { return !e->done; }));
}

} // namespace engine
