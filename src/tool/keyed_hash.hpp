#pragma once

#include <cstdint>
#include <string_view>

namespace tarnwick {

/// The 128-bit secret of a keyed hash, as two little-endian halves.
struct HashKey {
    std::uint64_t k0 = 0;
    std::uint64_t k1 = 0;

    /// A key from std::random_device; a fixed one when the system has no
    /// source of randomness.
    static HashKey random();
};

/// SipHash-1-3 and SipHash-2-4 (Aumasson and Bernstein): pseudorandom
/// functions of short inputs under a secret key. 2-4 is the reference
/// variant; 1-3 is its faster sibling for hash tables, where an attacker
/// never sees the hash values.
std::uint64_t siphash_1_3(const HashKey& key, std::string_view bytes);
std::uint64_t siphash_2_4(const HashKey& key, std::string_view bytes);

/// A hash for tables whose keys come from input that anyone may write.
/// With a fixed hash, or a seed that only starts it, one can craft keys that
/// all collide and turn every lookup into a walk of them all; here the key
/// enters the hashing of every byte, so colliding inputs cannot be found
/// without it. Draw one key per table.
class KeyedHash {
  public:
    explicit KeyedHash(const HashKey& key) : key_(key) {}

    std::uint64_t operator()(std::string_view bytes) const { return siphash_1_3(key_, bytes); }
    /// The hash of the value's 8 bytes, least significant first.
    std::uint64_t operator()(std::uint64_t value) const;

  private:
    HashKey key_;
};

}  // namespace tarnwick
