#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// Colours are 0x00BBGGRR, as the Palm look's colour constants are written.
using Color = std::uint32_t;

// A headless RGB canvas with the drawing rules of the desktop GDI the Palm look was drawn with
// (rectangles exclude their right and bottom edges, lines exclude their end point).
class Canvas {
 public:
  Canvas(int width, int height, Color background = 0xFFFFFF);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace ui
