#pragma once

#include <string>

#include "kovra/model/draw/canvas.h"
#include "kovra/model/draw/image.h"

// PNG files of canvases, for the golden images of the drawing tests.
namespace drawtest {

bool WritePng(const std::string& path, const ui::Canvas& canvas);
bool ReadPng(const std::string& path, ui::Image& image);

}  // namespace drawtest
