#pragma once
// Hostile archives for tests, made from a good one by rewriting its headers.

#include <cstdint>
#include <string>

namespace testsupport {

// The archive with every entry's recorded uncompressed size, in its local header and in the
// central directory, replaced by the given size. The data itself is left as it is.
std::string withClaimedSize(std::string archive, std::uint32_t size);

}  // namespace testsupport
