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

# A program over the windows lists first, among the libraries it needs, those whose symbols the
# dynamic linker looks up most at start: wx's core and base, the GTK stack beneath them and the
# C and C++ runtimes. Debian's wx and GTK libraries bind all their symbols on loading, and each
# lookup searches the program's list in order, so every library listed before the one that has
# the symbol costs a miss: in that order the start spends about a sixth less in the loader.
function(kovra_window_program target)
  if(KOVRA_SANITIZE)
    return()  # the sanitizers' runtime must come first in that list
  endif()
  get_target_property(wxlibs kovra_wxgui INTERFACE_LINK_LIBRARIES)
  set(first)
  foreach(lib IN LISTS wxlibs)
    if(lib MATCHES "^-lwx_(gtk3u_core|baseu)-")
      list(APPEND first ${lib})
    endif()
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${first}
    -l:libgtk-3.so.0 -l:libgdk-3.so.0 -l:libgobject-2.0.so.0 -l:libglib-2.0.so.0 -l:libstdc++.so.6 -l:libc.so.6
    "LINKER:--pop-state")
endfunction()
