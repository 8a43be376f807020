#include "kovra/model/draw/palm_font.h"

namespace ide {

int MeasureText(const std::string& text, int fontId) {
  return static_cast<int>(text.size()) * 5;
}

}  // namespace ide
