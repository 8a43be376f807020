// String ids of the editor's texts (rows in kovra/res/strings/editor.inc).
#pragma once

namespace workbench {

// These numbers are what res::LoadString is called with, so each must stay distinct and agree with
// its row in the string table.
inline constexpr int IDS_FILE_MODIFIED_OUTSIDE = 16001;
inline constexpr int IDS_NO_SYMBOLS_FOUND = 16002;
inline constexpr int IDS_DEFINITION_NOT_FOUND = 16003;
inline constexpr int IDS_SAVE_SOURCE_TITLE = 16004;
inline constexpr int IDS_SAVE_SOURCE_FILTER = 16005;
inline constexpr int IDS_REPLACE_EXISTING = 16006;
inline constexpr int IDS_GOTO_LINE_TITLE = 16007;
inline constexpr int IDS_CARET_POSITION = 16008;
inline constexpr int IDS_UNTITLED = 16009;
inline constexpr int IDS_SAVE_FAILED = 16010;
inline constexpr int IDS_READ_FAILED = 16011;
inline constexpr int IDS_SAVE_CHANGES = 16012;
inline constexpr int IDS_SAVE_AS_UTF8 = 16013;
// Not the next number in the row: 16014 to 16019 are not declared here, so look in the table
// before using one.
inline constexpr int IDS_ENTER_LINE_NUMBER = 16020;

}  // namespace workbench
