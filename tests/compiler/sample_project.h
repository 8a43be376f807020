// Project records for the tests.
#pragma once

#include "qencompiler/records.h"

// A record in which every field, reserved ones included, holds a value other than its initial
// one, and whose texts hold what a file format must escape.
PalmProject fullProject();

// A small valid project: app "Hello", creator "HELO", output "Hello.prc", one source file.
PalmProject sampleProject();
