/*
 * Builds an uncompressed .bmp in memory: a 14-byte file header, a 40-byte info header, an optional
 * palette, then the padded pixel rows. The little-endian writers fill the header fields, and can
 * also overwrite single fields of a finished file to damage it.
 */
#include "bmp_bytes.h"

#include <cstdlib>
#include <fstream>

namespace drawtest {

// Overwrites bytes in place, so the vector must already reach past `at` + 1.
void PutU16(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t v) {
    data[at] = v & 0xFF;
    data[at + 1] = (v >> 8) & 0xFF;
}

void PutU32(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t v) {
    PutU16(data, at, v & 0xFFFF);
    PutU16(data, at + 2, v >> 16);
}

std::vector<std::uint8_t> MakeBmp(const BmpSpec& spec, const std::function<std::uint32_t(int, int)>& pixel) {
    const int height = std::abs(spec.height);
    // Rows are padded to whole 4-byte units: 13 pixels of 24 bits are 312 bits, (312 + 31) / 32 =
    // 10 units, 40 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(spec.width) * spec.bits + 31) / 32) * 4;
    const std::size_t paletteBytes = spec.bits <= 8 ? spec.palette.size() * 4 : 0;
    const std::size_t offset = 14 + 40 + paletteBytes;
    // The zero fill supplies the fields not set below, such as compression, and the row padding;
    // the |= for packed pixels depends on it too.
    std::vector<std::uint8_t> data(offset + stride * height, 0);
    data[0] = 'B';
    data[1] = 'M';
    PutU32(data, 2, static_cast<std::uint32_t>(data.size()));
    PutU32(data, 10, static_cast<std::uint32_t>(offset));
    PutU32(data, 14, 40);
    PutU32(data, 18, static_cast<std::uint32_t>(spec.width));
    PutU32(data, 22, static_cast<std::uint32_t>(spec.height));
    PutU16(data, 26, 1);
    PutU16(data, 28, static_cast<std::uint32_t>(spec.bits));
    PutU32(data, 46, spec.bits <= 8 ? static_cast<std::uint32_t>(spec.palette.size()) : 0);
    for (std::size_t i = 0; i < paletteBytes / 4; ++i) {
        const ui::Color c = spec.palette[i];
        // ui::Color keeps red in its low byte, while the file wants blue first.
        data[54 + i * 4] = (c >> 16) & 0xFF;
        data[54 + i * 4 + 1] = (c >> 8) & 0xFF;
        data[54 + i * 4 + 2] = c & 0xFF;
    }
    for (int y = 0; y < height; ++y) {
        const std::size_t line = offset + stride * (spec.height < 0 ? y : height - 1 - y);
        for (int x = 0; x < spec.width; ++x) {
            const std::uint32_t v = pixel(x, y);
            if (spec.bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * spec.bits;
                // The leftmost pixel takes the highest bits: at 4 bits, x = 3 starts at bit 12, so
                // byte 1 with shift 0. An index too large for the depth would spill into its left
                // neighbour.
                data[line + bit / 8] |= static_cast<std::uint8_t>(v << (8 - spec.bits - bit % 8));
            } else {
                const std::size_t at = line + static_cast<std::size_t>(x) * (spec.bits / 8);
                data[at] = (v >> 16) & 0xFF;
                data[at + 1] = (v >> 8) & 0xFF;
                data[at + 2] = v & 0xFF;
            }
        }
    }
    return data;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& data) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

}  // namespace drawtest
