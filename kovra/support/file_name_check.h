#pragma once
// Whether a text may serve as a file name, on the strictest platform a project meets.

// 0 for a valid name; -1 for null, empty or longer than 255; the code of the first character a
// file name may not hold; 46 for dots only; -2 to -24 for a reserved device name (CLOCK$ -2,
// AUX -3, CON -4, NUL -5, PRN -6, COM1..COM9 -7..-15, LPT1..LPT9 -16..-24).
int ValidateFileName(const char* name);
