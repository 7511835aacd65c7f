#pragma once
// Screen: the size of the game's screen in pixels, set by the front end (the reference 720 x 1280
// portrait unless it says otherwise).

namespace Engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
};

}  // namespace Engine
