/*
 * Keeps property numbers within int: row heights are clamped at the int limits, and a value of
 * another type is either converted or refused with an empty optional.
 */
#include "kovra/model/palm/palm_props.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "kovra/model/core/prop.h"
#include "kovra/model/draw/palm_font.h"

namespace PALM {

void SetHidden(ui::Defined& object, int id, bool hidden) { object.SetPropHidden(id, hidden); }

bool IsHidden(const ui::Defined& object, int id) { return (object.GetProp(id).Attributes() & ui::kAttrHidden) != 0; }

int LineHeightOf(int fontId) { return palm::FontHeight(fontId, kFallbackLineHeight); }

int RowsHeight(int rows, int lineHeight, int extra) {
    // Widening before the multiplication keeps the sum exact: 2,000,000 rows of 2,000 pixels make
    // 4,000,000,000, which is then returned as 2,147,483,647.
    const long long product = static_cast<long long>(rows) * lineHeight + extra;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

std::optional<int> VariantToInt(const ui::Variant& value) {
    if (const int* i = value.Int()) return *i;
    if (const bool* b = value.Bool()) return *b ? 1 : 0;
    if (const double* r = value.Real()) {
        // Tested before lround, whose result is unspecified when the value does not fit. Halves
        // round away from zero, so 2.5 gives 3.
        if (!std::isfinite(*r) || *r > std::numeric_limits<int>::max() || *r < std::numeric_limits<int>::min())
            return std::nullopt;
        return static_cast<int>(std::lround(*r));
    }
    if (const std::string* text = value.Text()) {
        std::string_view s(*text);
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        // from_chars accepts a minus sign but no plus, so a leading plus is dropped here.
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        int out = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // Parsing must reach the last character: "12px" and "1.5" stop early and are refused, as
        // is a number too large for int.
        if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
        return out;
    }
    return std::nullopt;
}

}  // namespace PALM
