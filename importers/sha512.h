// SHA-512 (FIPS 180-4), for checking a fetched package against the integrity
// hash it is pinned to ("sha512-" and the digest in base64, as npm writes it).
#pragma once

#include <string>

namespace tov2 {

// The 64-byte digest of `bytes`.
std::string sha512(const std::string& bytes);

// "sha512-<base64 of the digest>".
std::string sha512Integrity(const std::string& bytes);

}  // namespace tov2
