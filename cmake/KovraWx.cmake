# Interface targets over Debian's wxWidgets: kovra_wxbase (wxBase only: configuration files, no
# display), kovra_wxgui (every library the windows use) and kovra_wxwebview (the web view, which
# only the module of kovra/webview links).
function(kovra_wx_target target)
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE ${wxWidgets_LIBRARIES})
  target_include_directories(${target} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} INTERFACE ${wxWidgets_DEFINITIONS})
  separate_arguments(flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
  list(FILTER flags EXCLUDE REGEX "^-D|^-I")
  target_compile_options(${target} INTERFACE ${flags})
endfunction()

find_package(wxWidgets 3.2 REQUIRED COMPONENTS base)
kovra_wx_target(kovra_wxbase)
if(NOT KOVRA_ENGINE_ONLY)
  unset(wxWidgets_LIBRARIES)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS stc propgrid aui html adv xml core base)
  kovra_wx_target(kovra_wxgui)
  unset(wxWidgets_LIBRARIES)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview core base)
  kovra_wx_target(kovra_wxwebview)
endif()
