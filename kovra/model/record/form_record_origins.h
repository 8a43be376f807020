#pragma once
// Where the form records of a project record came from, so that the next record of the same
// project can take over the records of the forms unchanged since instead of converting them.
#include <cstdint>
#include <vector>

struct FormRecordOrigins {
    // The change stamp sealed just before the record was made (`ui::SealChangeStamps`): a form
    // whose stamp is not above it has not changed since its record was made.
    std::uint64_t sealed = 0;
    // For each form record, the address of the form it was made from. Compared, never followed:
    // the form may be gone, and an object made later at its address carries a later stamp.
    std::vector<std::uintptr_t> forms;
};
