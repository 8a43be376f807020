/*
 * Builds a Palm database image in memory. encodePrc() appends the header, the resource list and
 * the data in file order through big-endian helpers, so the order of its calls is the file layout.
 * Nothing is patched afterwards: the offsets are computed from the data sizes while the list is
 * written.
 */
#include "prc_writer.h"

#include <algorithm>
#include <ctime>

namespace qc {
namespace {

constexpr std::size_t kHeaderSize = 78;
constexpr std::size_t kEntrySize = 10;   // type, id, offset
constexpr std::size_t kListGap = 2;      // the customary two zero bytes after the list

void put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v & 0xff);
}

void put32(std::string& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v >> 16));
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
}

void putFourCC(std::string& out, const std::string& code)
{
    // Gives exactly four bytes: longer codes are cut, and "ab" gets two spaces.
    std::string c = code.substr(0, 4);
    c.resize(4, ' ');
    out += c;
}

}  // namespace

std::uint32_t palmTimeNow()
{
    constexpr std::uint32_t kUnixToPalm = 2082844800u;  // 1904-01-01 to 1970-01-01
    return static_cast<std::uint32_t>(std::time(nullptr)) + kUnixToPalm;
}

std::string encodePrc(const PrcDatabase& db)
{
    std::string out;
    // Cutting at 31 leaves at least one zero byte in the 32-byte field.
    std::string name = db.name.substr(0, 31);
    name.resize(32, '\0');
    out += name;
    put16(out, db.attributes);
    put16(out, db.version);
    put32(out, db.created);
    put32(out, db.modified);
    put32(out, 0);  // last backup
    put32(out, 0);  // modification number
    put32(out, 0);  // app info
    put32(out, 0);  // sort info
    putFourCC(out, db.type);
    putFourCC(out, db.creator);
    put32(out, 0);  // unique id seed
    put32(out, 0);  // next record list
    put16(out, static_cast<std::uint16_t>(db.resources.size()));

    // With two resources the data begins at 78 + 20 + 2 = 100. Both loops must run in the same
    // order, or the offsets would point at the wrong data.
    std::uint32_t offset = static_cast<std::uint32_t>(kHeaderSize + kEntrySize * db.resources.size() + kListGap);
    for (const auto& r : db.resources) {
        putFourCC(out, r.type);
        put16(out, r.id);
        put32(out, offset);
        offset += static_cast<std::uint32_t>(r.data.size());
    }
    out.append(kListGap, '\0');
    for (const auto& r : db.resources)
        out += r.data;
    return out;
}

}  // namespace qc
