// Both fixtures register in one translation unit, so that ideTest always runs before
// platpalmTest (the order of static registration across files is not defined).
#include <cppunit/extensions/HelperMacros.h>

#include "kovra/verification/ide_test.h"
#include "kovra/verification/platpalm_test.h"

CPPUNIT_TEST_SUITE_REGISTRATION(ideTest);
CPPUNIT_TEST_SUITE_REGISTRATION(platpalmTest);

namespace verification {
// Referenced by the runner, so that the linker keeps this file and its registrations.
extern const int kFixturesRegistered = 2;
}  // namespace verification
