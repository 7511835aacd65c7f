#include "app/Autoplayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiButton.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/interaction/PositionHandler.h"
#include "game/presentation/LevelCompete.h"
#include "game/presentation/UiControler.h"
#include "platform/headless/HeadlessFrontEnd.h"
#include "platform/overlay/OverlaySurfaces.h"
#include "platform/sdk/SimulatedSdks.h"
#include "platform/sdk/core/AdPresenter.h"
#include "platform/sdk/review/StoreReviewStandIn.h"

namespace {

using Engine::Component;
using Engine::Gesture;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;

// A step with nothing to play and no progress for this long is stuck.
constexpr double kStuckSeconds = 20;
// Frames a drag takes, and frames to let an action's effects start.
constexpr int kDragFrames = 12;
constexpr int kSettleFrames = 6;

const bool* BoolField(const Component& c, const std::string& name) {
    const Engine::FieldInfo* f = c.Type().FindField(name);
    if (!f || f->type->kind != Engine::ValueKind::Bool) return nullptr;
    return static_cast<const bool*>(f->address(const_cast<Component*>(&c)));
}

// The object a reference field of the script points at, if set.
SceneObject* RefField(const Component& c, const std::string& name) {
    const Engine::FieldInfo* f = c.Type().FindField(name);
    if (!f || f->type->kind != Engine::ValueKind::Ref) return nullptr;
    Engine::Object* o = f->type->getRef(f->address(const_cast<Component*>(&c)));
    if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
    if (auto* comp = dynamic_cast<Component*>(o)) return &comp->Owner();
    return nullptr;
}

// The world size of an object's sprite (its scale and its parents' included); zero without one.
Vector2 DrawnSize(const SceneObject& object) {
    const auto* renderer = object.GetComponent<Engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return {};
    Vector2 size = renderer->sprite->WorldSize();
    for (const Engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        size.x *= std::fabs(t->LocalScale().x);
        size.y *= std::fabs(t->LocalScale().y);
    }
    return size;
}

}  // namespace

std::string AutoplayReport::ToJson() const {
    nlohmann::ordered_json j;
    j["level"] = level;
    j["template"] = templateNumber;
    j["completed"] = completed;
    j["steps"] = steps;
    j["parts"] = parts;
    j["frames"] = frames;
    j["seconds"] = std::round(seconds * 1000) / 1000;
    if (!completed) {
        j["step"] = stuckStep;
        j["unplayed"] = unplayed;
        j["reason"] = reason;
    }
    return j.dump();
}

Vector2 Autoplayer::Screen(Vector3 world) const {
    return game_.ToScreen(world);
}

bool Autoplayer::Done(const Component& script) const {
    // A script that has switched itself off (a handle turned to the end) is done too; one held in place
    // switches its collider off instead.
    if (script.Type().pressedInPlace) {
        auto* box = script.Owner().GetComponent<Engine::BoxCollider2D>();
        if (!box || !box->IsLive()) return true;
    } else if (const bool* canDrag = BoolField(script, "canDrag"); canDrag && !*canDrag) {
        return true;
    }
    const std::string& field = script.Type().doneField;
    if (field.empty()) return false;
    // "surface.isTaskComplete": a bool field of the component a reference field points at.
    if (const size_t dot = field.find('.'); dot != std::string::npos) {
        const Engine::FieldInfo* f = script.Type().FindField(field.substr(0, dot));
        if (!f || f->type->kind != Engine::ValueKind::Ref) return false;
        auto* other = dynamic_cast<Component*>(f->type->getRef(f->address(const_cast<Component*>(&script))));
        const bool* done = other ? BoolField(*other, field.substr(dot + 1)) : nullptr;
        return done && *done;
    }
    const bool* done = BoolField(script, field);
    return done && *done;
}

// A script that switched canDrag off during the gesture has acted (a rod that caught its fish).
bool Autoplayer::Acted(const Component& script) {
    if (script.Type().pressedInPlace) return false;
    const bool* canDrag = BoolField(script, "canDrag");
    return canDrag && !*canDrag;
}

void Autoplayer::DragTo(Vector2 from, Vector2 to, int frames) {
    game_.Press(from);
    game_.Frames(1);
    for (int i = 1; i <= frames; ++i) {
        game_.Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        game_.Frames(1);
    }
    game_.Release();
    game_.Frames(1);
}

// Where to put the pointer so that the script's reference point lands on its first slot: the pivot
// follows the pointer, the reference point keeps its offset from the pivot.
Vector3 Autoplayer::SlotTarget(Component& script, size_t index) const {
    auto* handler = script.Owner().GetComponent<Game::PositionHandler>();
    const Vector3 pivot = script.GetTransform().Position();
    if (!handler || index >= handler->possiblePositions.size() || !handler->possiblePositions[index])
        return pivot;
    const Vector3 slot = handler->possiblePositions[index]->Position();
    const Engine::Transform* ref = handler->DistanceOjb.Get();
    const Vector3 offset = ref ? ref->Position() - pivot : Vector3{};
    return slot - offset;
}

void Autoplayer::HoldUntilDone(Component& script, double maxSeconds, auto&& move) {
    const Vector2 at = game_.ScreenOf(script.Owner());
    game_.Press(at);
    game_.Frames(1);
    const int64_t end = Engine::Time::ScaledMicros() + Engine::Time::FromSeconds(maxSeconds);
    for (int frame = 0; !Done(script) && !Acted(script) && Engine::Time::ScaledMicros() < end; ++frame) {
        move(at, frame);
        game_.Frames(1);
    }
    game_.Release();
    game_.Frames(1);
}

void Autoplayer::Play(Component& script) {
    SceneObject& object = script.Owner();
    const Vector2 at = game_.ScreenOf(object);
    switch (script.Type().EffectiveGesture()) {
        case Gesture::Tap:
        case Gesture::Button:
            game_.Tap(at);
            break;
        case Gesture::Release: {
            SceneObject* target = RefField(script, script.Type().targetField);
            DragTo(at, target ? Screen(target->GetTransform().Position()) : at, target ? kDragFrames : 1);
            break;
        }
        case Gesture::DragToSlot: {
            // With several slots, each try goes to the next one: a slot that takes nothing more (a
            // filled mould) is passed by on the following try.
            auto* handler = object.GetComponent<Game::PositionHandler>();
            const size_t slots = handler ? handler->possiblePositions.size() : 0;
            const size_t index = slots > 1 ? static_cast<size_t>(attempts_[&script] - 1) % slots : 0;
            DragTo(at, Screen(SlotTarget(script, index)), kDragFrames);
            break;
        }
        case Gesture::Reach:
            DragTo(at, Screen(SlotTarget(script)), kDragFrames);
            break;
        case Gesture::Slots: {
            auto* handler = object.GetComponent<Game::PositionHandler>();
            game_.Press(at);
            game_.Frames(1);
            Vector2 from = at;
            for (size_t i = 0; handler && i < handler->possiblePositions.size(); ++i) {
                const Vector2 to = Screen(SlotTarget(script, i));
                for (int f = 1; f <= kDragFrames; ++f) {
                    game_.Move(Vector2::Lerp(from, to, static_cast<float>(f) / kDragFrames));
                    game_.Frames(1);
                }
                from = to;
            }
            game_.Release();
            game_.Frames(1);
            break;
        }
        case Gesture::Hold:
            HoldUntilDone(script, 60, [](Vector2, int) {});
            break;
        case Gesture::Rub: {
            SceneObject* target = RefField(script, script.Type().targetField);
            const Vector3 centre =
                target ? target->GetTransform().Position() : object.GetTransform().Position();
            // Over the whole of a large surface (a pan to oil), as a player would.
            const Vector2 size = target ? DrawnSize(*target) : Vector2{};
            const float reachX = std::max(1.2f, size.x * 0.42f);
            const float reachY = std::max(0.5f, size.y * 0.38f);
            HoldUntilDone(script, 60, [&](Vector2, int frame) {
                const float x = std::sin(static_cast<float>(frame) * 0.35f) * reachX;
                const float y = std::cos(static_cast<float>(frame) * 0.9f) * reachY;
                game_.Move(Screen(centre + Vector3{x, y, 0}));
            });
            break;
        }
        case Gesture::Turn: {
            const Vector3 pivot = object.GetTransform().Position();
            HoldUntilDone(script, 30, [&](Vector2, int frame) {
                const float a = static_cast<float>(frame) * 0.2f;
                game_.Move(Screen(pivot + Vector3{std::cos(a) * 1.5f, std::sin(a) * 1.5f, 0}));
            });
            break;
        }
        case Gesture::Swing: {
            const Vector3 pivot = object.GetTransform().Position();
            HoldUntilDone(script, 30, [&](Vector2, int frame) {
                game_.Move(Screen(pivot + Vector3{std::sin(static_cast<float>(frame) * 0.3f) * 2, 0, 0}));
            });
            break;
        }
        case Gesture::Path: {
            SceneObject* path = RefField(script, script.Type().targetField);
            game_.Press(at);
            game_.Frames(1);
            Vector2 from = at;
            for (size_t i = 0; path && i < path->ChildCount(); ++i) {
                const Vector2 to = game_.ScreenOf(*path->Child(i));
                for (int f = 1; f <= kDragFrames; ++f) {
                    game_.Move(Vector2::Lerp(from, to, static_cast<float>(f) / kDragFrames));
                    game_.Frames(1);
                }
                from = to;
            }
            game_.Release();
            game_.Frames(1);
            break;
        }
        case Gesture::Swipe: {
            // From the middle of its collider through its origin to the mirror point across it.
            auto* box = object.GetComponent<Engine::BoxCollider2D>();
            const Engine::Transform& t = object.GetTransform();
            const Vector3 origin = t.Position();
            const Vector3 middle = box ? t.TransformPoint(Vector3(box->offset)) : origin;
            DragTo(Screen(middle), Screen(origin + (origin - middle)), kDragFrames);
            break;
        }
        case Gesture::None:
            break;
    }
    game_.Frames(kSettleFrames);
}

std::vector<Component*> Autoplayer::Playable(SceneObject& group) {
    std::vector<Component*> out;
    std::vector<SceneObject*> todo{&group};
    while (!todo.empty()) {
        SceneObject* o = todo.back();
        todo.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component& c = o->ComponentAt(i);
            const Gesture g = c.Type().EffectiveGesture();
            if (g == Gesture::None || !c.IsLive()) continue;
            // A UI button of the step (an option picker's choices and its next button) is tapped where its
            // canvas shows it.
            if (auto* button = dynamic_cast<Engine::UiButton*>(&c)) {
                if (button->interactable) out.push_back(&c);
                continue;
            }
            // A tap reaches the script's own press code whether or not the object is draggable; every
            // other gesture needs it draggable.
            if (const bool* canDrag = BoolField(c, "canDrag");
                canDrag && !*canDrag && g != Gesture::Tap && !c.Type().pressedInPlace)
                continue;
            if (!c.Type().playableField.empty())
                if (const bool* ready = BoolField(c, c.Type().playableField); ready && !*ready) continue;
            auto* box = o->GetComponent<Engine::BoxCollider2D>();
            if (!box || !box->IsLive()) continue;
            // A finger reaches only what is on the screen (a tool waiting off-screen is not there yet).
            const Vector2 at = game_.ScreenOf(*o);
            if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Engine::Screen::Width()) ||
                at.y > static_cast<float>(Engine::Screen::Height()))
                continue;
            out.push_back(&c);
        }
        for (size_t i = o->ChildCount(); i-- > 0;)
            todo.push_back(o->Child(i));
    }
    // Objects tried less often first, so counted repeats and choices all get their turn.
    std::stable_sort(out.begin(), out.end(),
                     [this](Component* a, Component* b) { return attempts_[a] < attempts_[b]; });
    return out;
}

// Presses what stands between the start and the level: a start panel's accept button, or the level
// selection's card for this level.
bool Autoplayer::PressStartButtons(int level) {
    Engine::World& world = game_.GetRuntime().GetWorld();
    // The level's card first: an accept button may stay on screen under the level selection.
    for (const bool wantCard : {true, false})
        for (Component* c : world.ComponentsOf(Engine::UiButton::StaticType())) {
            auto* button = static_cast<Engine::UiButton*>(c);
            if (!button->IsActiveAndEnabled() || !button->interactable) continue;
            for (const Engine::PersistentCall& call : button->onClick.persistent) {
                const int* arg = std::get_if<int>(&call.arg);
                const bool card = call.method == "levelSelectionFunc" && arg && *arg == level;
                const bool accept = call.method == "Accept" || call.method == "OnAcceptButton";
                if (wantCard ? card : accept) {
                    game_.Tap(game_.ScreenOf(button->Owner()));
                    game_.Frames(kSettleFrames);
                    return true;
                }
            }
        }
    return false;
}

bool Autoplayer::AnswerPrompts() {
    Platform::OverlaySurfaces& overlay = Platform::OverlaySurfaces::Of(game_.GetRuntime());
    // Headless, the overlay is pressed by label, as a person would read it.
    for (const Platform::OverlaySurfaces::Panel& panel : overlay.Panels()) {
        if (panel.content.kind != Platform::PanelKind::ReviewPrompt) continue;
        if (!overlay.PressButton(Platform::Sdk::StoreReviewStandIn::SubmitButton)) break;
        game_.Frames(kSettleFrames);
        return true;
    }
    Game::GameManager* manager = Game::GameManager::Instance().Get();
    Game::UiControler* ui = manager ? manager->uiControler.Get() : nullptr;
    SceneObject* rateUs = ui ? ui->RateUsPanel.Get() : nullptr;
    if (!rateUs || !rateUs->ActiveInHierarchy()) return false;
    SceneObject* star = rateUs->Find("Star5");
    if (!star || !star->ActiveInHierarchy()) return false;
    game_.Tap(game_.ScreenOf(*star));
    game_.Frames(kSettleFrames);
    return true;
}

bool Autoplayer::AnswerConsent() {
    Platform::OverlaySurfaces& overlay = Platform::OverlaySurfaces::Of(game_.GetRuntime());
    for (const Platform::OverlaySurfaces::Panel& panel : overlay.Panels()) {
        if (panel.content.kind != Platform::PanelKind::Consent) continue;
        if (!overlay.PressButton(Platform::Sdk::SimulatedSdks::Instance().ump.ProfileAnswer())) break;
        game_.Frames(kSettleFrames);
        return true;
    }
    return false;
}

bool Autoplayer::AnswerAds() {
    Platform::OverlaySurfaces& overlay = Platform::OverlaySurfaces::Of(game_.GetRuntime());
    for (const Platform::OverlaySurfaces::Panel& panel : overlay.Panels()) {
        if (panel.content.kind != Platform::PanelKind::FullScreen) continue;
        // A player watches the advertisement to its end, then closes it.
        if (panel.countdownMicros > 0) {
            game_.Frames(1);
            return true;
        }
        if (!overlay.PressButton(Platform::Sdk::AdPresenter::CloseLabel)) break;
        game_.Frames(kSettleFrames);
        return true;
    }
    return false;
}

bool Autoplayer::GoToNextLevel() {
    Game::GameManager* manager = Game::GameManager::Instance().Get();
    Game::UiControler* ui = manager ? manager->uiControler.Get() : nullptr;
    SceneObject* panel = ui ? ui->WinPanel.Get() : nullptr;
    Game::LevelCompete* complete = panel ? panel->GetComponent<Game::LevelCompete>() : nullptr;
    Engine::Transform* next = complete ? complete->NextLevelBtn.Get() : nullptr;
    if (!next || !panel->ActiveInHierarchy()) return false;
    // The buttons slide in at the end of the entrance; a player taps once they have arrived.
    for (int i = 0; i < 60 * 10 && std::fabs(next->LocalPosition().x - Game::LevelCompete::NextButtonX) > 1;
         ++i)
        game_.Frames(1);
    // The old manager by its handle: a new one may be allocated at the same address.
    const Engine::Ref<Game::GameManager> old = Game::GameManager::Instance();
    game_.Tap(game_.ScreenOf(next->Owner()));
    // The scene reloads at the end of the frame, or once the interstitial Next brought up has been
    // watched and closed; the old level manager goes with it.
    for (int i = 0; i < 60 * 30 && Game::GameManager::Instance().Id() == old.Id(); ++i)
        if (!AnswerAds()) game_.Frames(1);
    return Game::GameManager::Instance().Id() != old.Id() && Game::GameManager::Instance().Get();
}

AutoplayReport Autoplayer::PlayUntilStep(int level, int step, double maxSeconds) {
    stopAtStep_ = std::max(step, 1);
    AutoplayReport report = PlayLevel(level, maxSeconds);
    stopAtStep_ = 0;
    return report;
}

AutoplayReport Autoplayer::PlayLevel(int level, double maxSeconds) {
    AutoplayReport report;
    report.level = level;
    const uint64_t startFrame = Engine::Time::FrameCount();
    const double startTime = Engine::Time::TimeSinceStart();
    const int64_t end = Engine::Time::ScaledMicros() + Engine::Time::FromSeconds(maxSeconds);
    double idleSince = Engine::Time::TimeSinceStart();
    int lastTask = -1, lastDone = -1;
    auto finish = [&](bool completed, std::string reason) {
        report.completed = completed;
        report.reason = std::move(reason);
        report.frames = Engine::Time::FrameCount() - startFrame;
        report.seconds = Engine::Time::TimeSinceStart() - startTime;
        return report;
    };

    while (Engine::Time::ScaledMicros() < end) {
        if (AnswerConsent() || AnswerAds() || AnswerPrompts()) continue;
        Game::GameManager* manager = Game::GameManager::Instance().Get();
        Game::LevelManager* lm = manager ? manager->levelManager.Get() : nullptr;
        if (!lm) {
            if (!PressStartButtons(level)) game_.Frames(1);
            if (Engine::Time::TimeSinceStart() - idleSince > kStuckSeconds)
                return finish(false, "the level never started (no level card or start button to press)");
            continue;
        }
        if (report.steps == 0) {
            report.steps = static_cast<int>(lm->Steps().size());
            for (const Game::StepTasks& s : lm->Steps())
                report.parts += s.partsCount;
            const int index = level - 1;
            if (index >= 0 && static_cast<size_t>(index) < manager->LevelName.size())
                report.templateNumber = manager->LevelName[static_cast<size_t>(index)];
        }
        if (stopAtStep_ > 0) {
            if (stopAtStep_ > report.steps)
                return finish(false,
                              fmt::format("the level has {} steps, not {}", report.steps, stopAtStep_));
            if (lm->TaskCount + 1 >= stopAtStep_ && !lm->InTransition()) return finish(true, "");
        }
        if (lm->IsCompleted()) {
            // Won: wait for the win panel.
            auto* ui = manager->uiControler.Get();
            for (int i = 0; i < 60 * 15 && !(ui && ui->WinPanel && ui->WinPanel->ActiveInHierarchy()); ++i)
                game_.Frames(1);
            return finish(ui && ui->WinPanel && ui->WinPanel->ActiveInHierarchy(), "");
        }
        if (lm->TaskCount != lastTask || lm->completedTasks != lastDone) {
            lastTask = lm->TaskCount;
            lastDone = lm->completedTasks;
            idleSince = Engine::Time::TimeSinceStart();
        }
        SceneObject* group = lm->Steps()[static_cast<size_t>(lm->TaskCount)].LevelParts.Get();
        std::vector<Component*> candidates = group ? Playable(*group) : std::vector<Component*>{};
        if (candidates.empty() || lm->InTransition()) {
            game_.Frames(1);
        } else {
            Component* script = candidates.front();
            ++attempts_[script];
            Play(*script);
        }
        if (Engine::Time::TimeSinceStart() - idleSince > kStuckSeconds) {
            report.stuckStep = lm->TaskCount;
            if (group) {
                std::vector<SceneObject*> todo{group};
                while (!todo.empty()) {
                    SceneObject* o = todo.back();
                    todo.pop_back();
                    for (size_t i = 0; i < o->ComponentCount(); ++i)
                        if (o->ComponentAt(i).Type().EffectiveGesture() != Gesture::None)
                            report.unplayed.push_back(o->Path() + " (" + o->ComponentAt(i).Type().name + ")");
                    for (size_t i = 0; i < o->ChildCount(); ++i)
                        todo.push_back(o->Child(i));
                }
            }
            return finish(false, "no progress for 20 s of game time");
        }
    }
    return finish(false, "out of time");
}
