/*
 * Runs the registered hooks once per frame to rebuild a list of rectangles, and tests pointer
 * presses against the list the last run left. A press keeps the hit button's label and rectangle;
 * a release inside that rectangle turns it into a pending click. The next run hands the click to
 * the first button declared with that label, so the label is a button's identity from frame to
 * frame.
 */
#include "engine/ui/OverlayGui.h"

#include "engine/core/ActionGuard.h"

namespace Engine {

int OverlayGui::AddHook(Hook hook) {
    hooks_.push_back({nextId_, std::move(hook)});
    return nextId_++;
}

void OverlayGui::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Entry& e) { return e.id == id; });
}

void OverlayGui::Add(Rect rect, std::string_view label, bool isButton, bool visible) {
    // Slots beyond count_ stay allocated, so the vector grows only when a frame declares more
    // items than it has slots.
    if (count_ == items_.size()) items_.emplace_back();
    Item& item = items_[count_++];
    item.rect = rect;
    item.label.assign(label);
    item.isButton = isButton;
    item.visible = visible;
}

bool OverlayGui::Button(Rect rect, std::string_view label, bool visible) {
    Add(rect, label, true, visible);
    if (clickPending_ && clickedLabel_ == label) {
        clickPending_ = false;
        return true;
    }
    return false;
}

void OverlayGui::Label(Rect rect, std::string_view text) {
    Add(rect, text, false, true);
}

void OverlayGui::RunFrame() {
    count_ = 0;
    // Hooks may add or remove hooks; run the ones present now, by id.
    ids_.clear();
    for (const Entry& e : hooks_)
        ids_.push_back(e.id);
    for (int id : ids_)
        for (Entry& e : hooks_)
            if (e.id == id) {
                ActionGuard::Run(nullptr, "overlay", [&] { e.hook(*this); });
                break;
            }
    // A click no button claimed in this run is dropped, so it cannot fire in a later frame.
    clickPending_ = false;
}

bool OverlayGui::TakePress(Vector2 screen) {
    // Searched backwards: where buttons overlap, the one declared last wins.
    for (size_t i = count_; i-- > 0;)
        if (items_[i].isButton && items_[i].rect.Contains(screen)) {
            pressedLabel_ = items_[i].label;
            pressedRect_ = items_[i].rect;
            return true;
        }
    return false;
}

void OverlayGui::Release(Vector2 screen) {
    if (!pressedLabel_.empty() && pressedRect_.Contains(screen)) {
        clickedLabel_ = pressedLabel_;
        clickPending_ = true;
    }
    pressedLabel_.clear();
}

}  // namespace Engine
