#pragma once
// Whether a path from outside the program (the command line, another instance, a drop, a line of
// the output window) may be opened as a document.
#include <string>

// True only for an existing regular file (symbolic links followed). Folders, devices, sockets
// and FIFOs are refused: opening a FIFO for reading blocks until a writer appears, which would
// hang the program.
bool IsOpenableRegularFile(const std::string& path);
