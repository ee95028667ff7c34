/*
 * Rewrites the sizes recorded in a zip held in memory: each header is found by its signature and
 * the size field at a fixed distance from it is overwritten.
 */
#include "support/CraftedZip.h"

namespace testsupport {

namespace {

// Lowest byte first, as zip headers store numbers; the caller ensures that four bytes fit.
void putLittleEndian(std::string& bytes, size_t at, std::uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

}  // namespace

std::string withClaimedSize(std::string archive, std::uint32_t size) {
    // Offsets of the uncompressed size after each header's signature.
    const struct {
        const char* signature;
        size_t offset;
    } headers[] = {{"PK\x03\x04", 22}, {"PK\x01\x02", 24}};
    for (const auto& header : headers) {
        for (size_t at = archive.find(header.signature, 0, 4); at != std::string::npos;
             at = archive.find(header.signature, at + 4, 4)) {
            // A signature too near the end is skipped, so nothing is written past the string.
            if (at + header.offset + 4 <= archive.size()) putLittleEndian(archive, at + header.offset, size);
        }
    }
    return archive;
}

}  // namespace testsupport
