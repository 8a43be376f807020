/*
 * Picks a search method by needle length: memchr for one byte, and for longer ones a two-byte SSE2
 * filter with memmem for the tail, or memmem alone without SSE2. Positions count from the start of
 * the haystack, not from the given offset.
 */
#include "kovra/workbench/find/find_literal.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace workbench {

namespace {

// How rare a byte is in source text, roughly: higher is rarer.
int Rarity(unsigned char c) {
    if (c == ' ') return 0;
    // The length of 10 leaves out the terminating zero, so a NUL byte ranks 4 like punctuation.
    if (std::memchr("etaoinsrhl", c, 10)) return 1;
    if (c >= 'a' && c <= 'z') return 2;
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return 3;
    if (c < 0x80) return 4;
    return 5;
}

std::size_t ByMemmem(std::string_view haystack, std::size_t from, std::string_view needle) {
    const void* hit = memmem(haystack.data() + from, haystack.size() - from, needle.data(), needle.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data()) : std::string_view::npos;
}

}  // namespace

std::size_t FindLiteral(std::string_view haystack, std::size_t from, std::string_view needle) {
    // Testing from first keeps the subtraction from wrapping around.
    if (from > haystack.size() || needle.size() > haystack.size() - from) return std::string_view::npos;
    if (needle.empty()) return from;
    if (needle.size() == 1) {
        const void* hit = std::memchr(haystack.data() + from, needle[0], haystack.size() - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - haystack.data()) : std::string_view::npos;
    }
#if defined(__SSE2__)
    // The rarest byte and the rarest of the others.
    std::size_t first = 0;
    // Ties keep the earlier byte. For "the_" the ranks are 1, 1, 1, 3, so first is 3 and second is
    // 0.
    for (std::size_t i = 1; i < needle.size(); ++i)
        if (Rarity(static_cast<unsigned char>(needle[i])) > Rarity(static_cast<unsigned char>(needle[first]))) first = i;
    std::size_t second = first == 0 ? 1 : 0;
    for (std::size_t i = 0; i < needle.size(); ++i)
        if (i != first && Rarity(static_cast<unsigned char>(needle[i])) > Rarity(static_cast<unsigned char>(needle[second])))
            second = i;

    const __m128i firstByte = _mm_set1_epi8(needle[first]);
    const __m128i secondByte = _mm_set1_epi8(needle[second]);
    const char* const text = haystack.data();
    std::size_t at = from;
    // Sixteen starts at a time, while the whole needle fits after the last of them.
    for (; at + 15 + needle.size() <= haystack.size(); at += 16) {
        // The loop's bound keeps both loads inside the haystack, since first and second are below
        // needle.size().
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + first));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + second));
        auto starts = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, firstByte), _mm_cmpeq_epi8(b, secondByte))));
        // Bit k stands for a start at at + k. The lowest bit is taken first, so the earliest match
        // is returned.
        while (starts != 0) {
            const std::size_t start = at + static_cast<std::size_t>(std::countr_zero(starts));
            if (std::memcmp(text + start, needle.data(), needle.size()) == 0) return start;
            // Clears the lowest set bit: 1010 becomes 1000.
            starts &= starts - 1;
        }
    }
    // At most needle.size() + 14 bytes are left, too few for another full step.
    return ByMemmem(haystack, at, needle);
#else
    return ByMemmem(haystack, from, needle);
#endif
}

}  // namespace workbench
