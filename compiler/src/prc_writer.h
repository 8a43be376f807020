// Palm resource database (.prc) image: a 78-byte big-endian header, the resource list and the
// resource data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qc {

struct PrcResource {
    std::string type;  // four characters
    std::uint16_t id = 0;
    std::string data;
};

struct PrcDatabase {
    std::string name;  // at most 31 bytes are kept
    std::string type = "appl";
    std::string creator;  // four characters
    std::uint16_t attributes = 0x0001;  // resource database
    std::uint16_t version = 1;
    std::uint32_t created = 0;  // seconds since 1904-01-01
    std::uint32_t modified = 0;
    std::vector<PrcResource> resources;
};

std::uint32_t palmTimeNow();

std::string encodePrc(const PrcDatabase& db);

}  // namespace qc
