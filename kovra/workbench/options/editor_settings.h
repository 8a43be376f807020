// Puts the editor options into one source editor control: font, line-number margin, tabs and
// outline. An editor view calls it from its options observer.
#pragma once

#include "kovra/workbench/options/applied_options.h"

class wxStyledTextCtrl;

namespace workbench {

// The editor's margins by number.
inline constexpr int kLineNumberMargin = 0;
inline constexpr int kOutlineMargin = 2;

void ApplyEditorSettings(wxStyledTextCtrl& editor, const EditorOptions& options);

}  // namespace workbench
