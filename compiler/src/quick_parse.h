// The declarations of one source text as quick-parse entries.
#pragma once

#include "qencompiler/records.h"

#include <string_view>

namespace qc {

void quickParse(std::string_view text, QuickParseInfo& info);

}  // namespace qc
