# The window libraries and their tests share one precompiled header of the wxWidgets headers they
# all include, so that each translation unit does not parse them again.
set(KOVRA_WX_PCH
  <wx/wx.h> <wx/aui/aui.h> <wx/stc/stc.h> <wx/propgrid/propgrid.h> <wx/treectrl.h>
  <string> <vector> <memory> <functional> <map> <optional>)

# kovra_workbench makes the header once; the other window libraries and every program over them
# reuse it. gcc takes a precompiled header only when it was made with the same position
# independence as the code that uses it, and programs are built as PIE, so the window libraries,
# which are linked into programs only, are built as PIE too.
function(kovra_window_library target)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${target} PRIVATE -fPIE)
endfunction()
