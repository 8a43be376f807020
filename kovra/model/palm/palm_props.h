#pragma once
// Property ids of the Palm form and controls, and the small property helpers they share.
#include <optional>

#include "kovra/model/core/defined.h"
#include "kovra/model/core/variant.h"

namespace PALM {

inline constexpr int kPropHelp = 10;
inline constexpr int kPropNormalBitmap = 11;
inline constexpr int kPropSelectedBitmap = 12;
inline constexpr int kPropMenuBar = 13;
inline constexpr int kPropFont = 14;
inline constexpr int kPropLeftAnchor = 15;
inline constexpr int kPropModal = 16;
inline constexpr int kPropDefaultButton = 17;
inline constexpr int kPropGraphic = 18;
inline constexpr int kPropGroup = 19;
inline constexpr int kPropFrame = 20;
inline constexpr int kPropMaxChars = 25;
inline constexpr int kPropEditable = 26;
inline constexpr int kPropUnderline = 27;
inline constexpr int kPropMultiline = 28;
inline constexpr int kPropDynamicLength = 29;
inline constexpr int kPropAutoShift = 30;
inline constexpr int kPropScrollBar = 31;
inline constexpr int kPropNumeric = 32;
inline constexpr int kPropMin = 33;
inline constexpr int kPropMax = 34;
inline constexpr int kPropPage = 35;
inline constexpr int kPropVisible = 36;
inline constexpr int kPropTriggerPopup = 37;
inline constexpr int kPropResizeable = 70;
inline constexpr int kPropTitle = 201;
inline constexpr int kPropLeftAligned = 203;
inline constexpr int kPropBitmap = 204;
inline constexpr int kPropThumbBitmap = 205;
inline constexpr int kPropBackBitmap = 206;
inline constexpr int kPropCustom = 207;
inline constexpr int kPropSource = 209;
inline constexpr int kPropGadgetType = 210;
inline constexpr int kPropLines = 212;

// Line height used wherever a font id lies outside the Palm font table (only stored data can
// hold one), so that no height is ever read past the table or comes out as zero.
inline constexpr int kFallbackLineHeight = 11;

// Sets or clears the hidden bit (0x40) of an existing property.
void SetHidden(ui::Defined& object, int id, bool hidden);
bool IsHidden(const ui::Defined& object, int id);

// The line height of a Palm font id, kFallbackLineHeight for any other id.
int LineHeightOf(int fontId);

// The height of `rows` lines of `lineHeight` pixels plus `extra`, held within int: the row counts
// come from the inspector and from stored data, and no count may make the sum overflow.
int RowsHeight(int rows, int lineHeight, int extra = 0);

// A proposed value as an integer, the way the inspector's numbers arrive: integers as they are,
// reals rounded, booleans 0 or 1, texts holding one whole decimal number; nothing otherwise.
std::optional<int> VariantToInt(const ui::Variant& value);

}  // namespace PALM
