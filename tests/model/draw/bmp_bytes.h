#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kovra/model/draw/image.h"

// Windows .bmp files made in memory, for the reader's tests and the drawing scenes.
namespace drawtest {

struct BmpSpec {
    int width = 1;
    int height = 1;  // negative: top-down
    int bits = 24;
    std::vector<ui::Color> palette;  // for 1, 4 and 8 bits
};

// The file bytes; `pixel` gives the palette index (1-8 bits) or the colour (24, 32 bits) of
// each pixel, top row first.
std::vector<std::uint8_t> MakeBmp(const BmpSpec& spec, const std::function<std::uint32_t(int x, int y)>& pixel);

void PutU16(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t v);
void PutU32(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t v);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& data);

}  // namespace drawtest
