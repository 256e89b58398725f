/*
 * Hashes a byte string with SHA-512 and writes the digest in the text form used for pinned
 * packages. sha512 pads a copy of the message, then folds it block by block into eight 64-bit
 * words, which it writes out highest byte first. sha512Integrity calls it and encodes the 64 raw
 * bytes in base64. Blocks must be taken in order, since each starts from the state the one before
 * it left.
 */
#include "importers/sha512.h"

#include <array>
#include <cstdint>

namespace tov2 {
namespace {

constexpr std::array<uint64_t, 80> kRound = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc,
    0x3956c25bf348b538, 0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118,
    0xd807aa98a3030242, 0x12835b0145706fbe, 0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2,
    0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235, 0xc19bf174cf692694,
    0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5,
    0x983e5152ee66dfab, 0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4,
    0xc6e00bf33da88fc2, 0xd5a79147930aa725, 0x06ca6351e003826f, 0x142929670a0e6e70,
    0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed, 0x53380d139d95b3df,
    0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30,
    0xd192e819d6ef5218, 0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8,
    0x19a4c116b8d2d0c8, 0x1e376c085141ab53, 0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8,
    0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373, 0x682e6ff3d6b2b8a3,
    0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b,
    0xca273eceea26619c, 0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178,
    0x06f067aa72176fba, 0x0a637dc5a2c898a6, 0x113f9804bef90dae, 0x1b710b35131c471b,
    0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc, 0x431d67c49c100d4c,
    0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817};

// n must lie between 1 and 63: with 0 the left shift would be by 64, which is undefined for a
// 64-bit value. The calls here use 1 to 61.
uint64_t rotr(uint64_t x, int n) { return (x >> n) | (x << (64 - n)); }

}  // namespace

std::string sha512(const std::string& bytes) {
  std::array<uint64_t, 8> h = {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                               0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                               0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
  // The message, a 1 bit, zeros and its length in bits (128 bits), to a
  // whole number of 128-byte blocks.
  std::string m = bytes;
  // A message of 3 bytes grows to 4 here, takes 108 zeros to reach 112, and the 16 length bytes
  // fill one block of 128. One of 112 bytes no longer leaves that room and runs on to 256, two
  // blocks.
  m += static_cast<char>(0x80);
  while (m.size() % 128 != 112) m += '\0';
  const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  m.append(8, '\0');
  for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (8 * i)) & 0xff);

  for (size_t block = 0; block < m.size(); block += 128) {
    std::array<uint64_t, 80> w{};
    for (int t = 0; t < 16; ++t) {
      for (int b = 0; b < 8; ++b) {
        // The cast to unsigned keeps a byte of 0x80 or more from being sign-extended, which would
        // set all the higher bits of the word.
        w[t] = (w[t] << 8) | static_cast<unsigned char>(m[block + 8 * t + b]);
      }
    }
    for (int t = 16; t < 80; ++t) {
      uint64_t s0 = rotr(w[t - 15], 1) ^ rotr(w[t - 15], 8) ^ (w[t - 15] >> 7);
      uint64_t s1 = rotr(w[t - 2], 19) ^ rotr(w[t - 2], 61) ^ (w[t - 2] >> 6);
      w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::array<uint64_t, 8> v = h;
    for (int t = 0; t < 80; ++t) {
      uint64_t s1 = rotr(v[4], 14) ^ rotr(v[4], 18) ^ rotr(v[4], 41);
      uint64_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
      uint64_t t1 = v[7] + s1 + ch + kRound[t] + w[t];
      uint64_t s0 = rotr(v[0], 28) ^ rotr(v[0], 34) ^ rotr(v[0], 39);
      uint64_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
      uint64_t t2 = s0 + maj;
      // The braces build the whole new array from the old values before it is assigned, so no word
      // is overwritten while still needed.
      v = {t1 + t2, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
    }
    for (int i = 0; i < 8; ++i) h[i] += v[i];
  }
  std::string digest;
  for (uint64_t x : h) {
    for (int i = 7; i >= 0; --i) digest += static_cast<char>((x >> (8 * i)) & 0xff);
  }
  return digest;
}

std::string sha512Integrity(const std::string& bytes) {
  static const char* const kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string d = sha512(bytes);
  std::string out = "sha512-";
  // 64 bytes make 21 groups of three and one byte over, so the text has 88 characters after the
  // prefix and ends in "==".
  for (size_t i = 0; i < d.size(); i += 3) {
    uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(d[i])) << 16;
    if (i + 1 < d.size()) n |= static_cast<uint32_t>(static_cast<unsigned char>(d[i + 1])) << 8;
    if (i + 2 < d.size()) n |= static_cast<unsigned char>(d[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < d.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < d.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

}  // namespace tov2
