#pragma once
// OverlayGui: immediate-mode buttons and labels drawn above everything else, for diagnostics and tools
// (a developer button, a debug readout). Hooks run once per frame and declare their items again each
// time; Button returns true on the frame after a press and release both landed on it. A press on an
// overlay button never reaches the UI or the world. Rectangles are in screen pixels, origin
// bottom-left.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Rect.h"

namespace Engine {

class OverlayGui {
public:
    struct Item {
        Rect rect;
        std::string label;
        bool isButton;
        // A hidden button takes presses where it is but draws nothing (a developer's secret corner).
        bool visible = true;
    };
    using Hook = Callback<void(OverlayGui&)>;

    int AddHook(Hook hook);
    void RemoveHook(int id);

    bool Button(Rect rect, std::string_view label, bool visible = true);
    void Label(Rect rect, std::string_view text);

    // The overlay pass of a frame: runs every hook.
    void RunFrame();
    std::span<const Item> Items() const { return {items_.data(), count_}; }

    // Pointer side: a press on a button of the last frame is taken by the overlay.
    bool TakePress(Vector2 screen);
    void Release(Vector2 screen);

private:
    struct Entry {
        int id;
        Hook hook;
    };
    std::vector<Entry> hooks_;
    void Add(Rect rect, std::string_view label, bool isButton, bool visible);

    std::vector<Item> items_;  // reused frame after frame; the first count_ are this frame's
    size_t count_ = 0;
    std::vector<int> ids_;
    std::string pressedLabel_;
    Rect pressedRect_;
    std::string clickedLabel_;
    bool clickPending_ = false;
    int nextId_ = 1;
};

}  // namespace Engine
