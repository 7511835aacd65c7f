#pragma once
// RgbaImage: a picture in straight (not premultiplied) 8-bit RGBA, rows top to bottom, with the few
// operations the sprite tool needs: reading and writing PNG files, filling the colour of transparent
// pixels from their neighbours, and comparing two pictures.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tools {

class RgbaImage {
public:
    RgbaImage() = default;
    RgbaImage(int width, int height) : width_(width), height_(height), pixels_(Size(width, height), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    uint8_t* Pixel(int x, int y) { return pixels_.data() + Offset(x, y); }
    const uint8_t* Pixel(int x, int y) const { return pixels_.data() + Offset(x, y); }
    std::vector<uint8_t>& Bytes() { return pixels_; }
    const std::vector<uint8_t>& Bytes() const { return pixels_; }

    // Gives fully transparent pixels the colour of their opaque neighbours, growing outwards ring by
    // ring, so that a renderer that filters without premultiplied alpha blends an edge with its own
    // colour instead of black. Alpha is untouched; pixels no ring reached take the picture's mean colour.
    void BleedEdges(int rings);

    bool ReadPng(const std::filesystem::path& file, std::string& problem);
    bool WritePng(const std::filesystem::path& file, std::string& problem) const;
    // A PNG file's bytes.
    bool EncodePng(std::string& bytes, std::string& problem) const;

    struct Difference {
        double meanAbsolute = 0;  // mean over every channel of every pixel, premultiplied, 0..255
        double largeShare = 0;    // share of pixels with a premultiplied channel off by more than 24
        bool sizeDiffers = false;
    };
    // Compared as premultiplied values, so the colour of transparent pixels does not count.
    static Difference Compare(const RgbaImage& a, const RgbaImage& b);

private:
    static size_t Size(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace Tools
