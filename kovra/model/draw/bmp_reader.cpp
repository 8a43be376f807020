/*
 * Turns the bytes of a .bmp picture into an Image, with rows stored top to bottom whatever their
 * order in the data. The file entry point loads the bytes under a size cap and hands them to the
 * decoder, which does all the checking. Decoding goes from the headers to the optional channel
 * masks, the palette and finally the pixels, and each stage relies on the limits the earlier ones
 * established. The byte readers check nothing themselves, so a range check has to come before each
 * use of them.
 */
#include "kovra/model/draw/bmp_reader.h"

#include <vector>

#include "kovra/support/file_read.h"

namespace ui {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Header, the biggest info header, a full palette and 1024 x 1024 pixels of 32 bits, and room
// for the gaps some writers leave between the parts.
constexpr std::uintmax_t kMaxFileSize = 8u * 1024 * 1024;

// Reads the low byte first: 0x34 0x12 gives 0x1234. The caller must make sure that at + 1 lies
// inside the data.
std::uint32_t U16(std::span<const std::uint8_t> d, std::size_t at) {
    return static_cast<std::uint32_t>(d[at]) | (static_cast<std::uint32_t>(d[at + 1]) << 8);
}
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) { return U16(d, at) | (U16(d, at + 2) << 16); }

}  // namespace

bool DecodeBmp(std::span<const std::uint8_t> data, Image& out) {
    // These 54 bytes cover every fixed header field read below, the last of which ends at byte 50.
    if (data.size() < kFileHeaderSize + 40 || data[0] != 'B' || data[1] != 'M') return false;
    const std::uint64_t pixelOffset = U32(data, 10);
    const std::uint32_t headerSize = U32(data, 14);
    if (headerSize < 40 || headerSize > 1024 || kFileHeaderSize + headerSize > data.size()) return false;
    const auto width = static_cast<std::int32_t>(U32(data, 18));
    const auto rawHeight = static_cast<std::int32_t>(U32(data, 22));
    const std::uint32_t planes = U16(data, 26);
    const std::uint32_t bits = U16(data, 28);
    const std::uint32_t compression = U32(data, 30);
    const std::uint32_t coloursUsed = U32(data, 46);

    if (planes != 1 || width <= 0 || width > kMaxBitmapSide || rawHeight == 0) return false;
    // The sign says top-down; the magnitude is checked before it is negated.
    if (rawHeight < -kMaxBitmapSide || rawHeight > kMaxBitmapSide) return false;
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    if (compression != kBiRgb && !(compression == kBiBitfields && bits == 32)) return false;

    // 32-bit pictures with bit fields name their channel masks; only the usual BGRX order is read.
    if (compression == kBiBitfields) {
        // From 52 bytes on, the info header contains the masks itself, at byte 54; a shorter one
        // has them right behind it.
        const std::uint64_t masksAt = headerSize >= 52 ? kFileHeaderSize + 40 : kFileHeaderSize + headerSize;
        if (masksAt + 12 > data.size()) return false;
        if (U32(data, masksAt) != 0x00FF0000 || U32(data, masksAt + 4) != 0x0000FF00 || U32(data, masksAt + 8) != 0x000000FF)
            return false;
    }

    std::vector<Color> palette;
    if (bits <= 8) {
        const std::uint32_t maxEntries = 1u << bits;
        // Zero stands for a full palette, so 8 bits give 256 entries. A larger count than the
        // pixel bits can address is refused below, which also bounds the allocation.
        const std::uint32_t entries = coloursUsed == 0 ? maxEntries : coloursUsed;
        if (entries > maxEntries) return false;
        std::uint64_t paletteAt = kFileHeaderSize + headerSize;
        if (compression == kBiBitfields && headerSize == 40) paletteAt += 12;
        if (paletteAt + std::uint64_t{entries} * 4 > data.size()) return false;
        palette.resize(entries);
        for (std::uint32_t i = 0; i < entries; ++i) {
            // Entries take four bytes, stored blue, green, red; the fourth is ignored.
            const std::size_t at = paletteAt + i * 4;
            palette[i] = Rgb(data[at + 2], data[at + 1], data[at]);
        }
    }

    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits need 15 bytes, and (120 +
    // 31) / 32 * 4 gives 16.
    const std::uint64_t stride = ((std::uint64_t{static_cast<std::uint32_t>(width)} * bits + 31) / 32) * 4;
    // This one check covers all rows, padding included, so the pixel loop reads without further
    // tests. The 64-bit sum cannot wrap with both sides capped.
    if (pixelOffset < kFileHeaderSize + headerSize || pixelOffset + stride * height > data.size()) return false;

    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const std::size_t line = pixelOffset + stride * (topDown ? row : height - 1 - row);
        Color* dst = image.pixels.data() + static_cast<std::size_t>(row) * width;
        for (int x = 0; x < width; ++x) {
            switch (bits) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bitPos = static_cast<std::size_t>(x) * bits;
                    const unsigned byte = data[line + bitPos / 8];
                    // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4
                    // and x = 1 by 0; at 1 bit, x = 10 is in byte 1 and shifts by 5.
                    const unsigned shift = 8 - bits - (bitPos % 8);
                    const unsigned index = (byte >> shift) & ((1u << bits) - 1);
                    // An index beyond a short palette reads as black.
                    dst[x] = index < palette.size() ? palette[index] : 0;
                    break;
                }
                case 24: {
                    const std::size_t at = line + static_cast<std::size_t>(x) * 3;
                    dst[x] = Rgb(data[at + 2], data[at + 1], data[at]);
                    break;
                }
                default: {
                    // The fourth byte of the pixel is skipped, so no transparency is taken from
                    // it.
                    const std::size_t at = line + static_cast<std::size_t>(x) * 4;
                    dst[x] = Rgb(data[at + 2], data[at + 1], data[at]);
                    break;
                }
            }
        }
    }
    out = std::move(image);
    return true;
}

bool ReadBmpFile(const std::string& path, Image& out) {
    const FileReadResult read = ReadRegularFile(path, kMaxFileSize);
    if (!read.ok) return false;
    const std::vector<std::uint8_t> data(read.bytes.begin(), read.bytes.end());
    return DecodeBmp(data, out);
}

}  // namespace ui
