# The window libraries and their tests share one precompiled header of the wxWidgets headers they
# all include, so that each translation unit does not parse them again.
set(KOVRA_WX_PCH
  <wx/wx.h> <wx/aui/aui.h> <wx/stc/stc.h> <wx/propgrid/propgrid.h> <wx/treectrl.h>
  <string> <vector> <memory> <functional> <map> <optional>)
