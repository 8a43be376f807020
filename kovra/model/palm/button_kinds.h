#pragma once
// The properties and rules that the button, push button and repeat button kinds share.
#include "kovra/model/core/defined.h"

namespace PALM::buttonkind {

// After Name and Text: Left anchor, Frame, Font, Graphic, Normal bitmap, Selected bitmap; a push
// button hides its Frame and adds Group last.
void AddProperties(ui::Defined& button, bool pushButton);

// Graphic false shows Font and Text and hides the two bitmaps; Graphic true the reverse.
void ApplyGraphicRule(ui::Defined& button);

// The Graphic rule, then the two bitmap lists from the project's bitmap resources.
void Refresh(ui::Defined& button);

}  // namespace PALM::buttonkind
