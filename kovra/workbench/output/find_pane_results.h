// The Find In Files pane as the place a search in files writes its result lines. It writes
// through the pane's sink, which lives as long as the program, so a search never outlives it.
#pragma once

#include "kovra/workbench/find/find_result_sink.h"

namespace workbench {

FindResultSink& FindPaneResults();

}  // namespace workbench
