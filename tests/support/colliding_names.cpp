#include "colliding_names.hpp"

#include <cstdint>

namespace tarnwick::testing {
namespace {

// libstdc++'s std::hash of a string is _Hash_bytes(bytes, length, 0xc70f6907),
// a Murmur-style hash. For a 64-bit size_t it starts from
// seed ^ (length * mul) and takes the input in 8-byte words, little-endian:
//     hash ^= mix(word); hash *= mul;    with mix(w) = shift_mix(w * mul) * mul
// and ends with shift_mix(shift_mix(hash) * mul), where shift_mix(v) is
// v ^ (v >> 47). Every step is invertible: mul is odd, and shift_mix is its
// own inverse because 47 is more than half of 64. So for a name of two
// words the second word can be solved for any first word to reach one chosen
// hash after it, and the ending maps equal hashes to equal hashes.
constexpr std::uint64_t mul = 0xc6a4a7935bd1e995ull;
constexpr std::uint64_t seed = 0xc70f6907ull;
constexpr std::size_t name_length = 16;

constexpr std::uint64_t shift_mix(std::uint64_t v) { return v ^ (v >> 47); }

// The inverse of an odd number modulo 2^64, by Newton's iteration: each step
// doubles the number of correct low bits, from 3 (any odd x is its own
// inverse modulo 8) to 96.
constexpr std::uint64_t inverse_of(std::uint64_t odd) {
    std::uint64_t inverse = odd;
    for (int i = 0; i < 5; ++i) inverse *= 2 - odd * inverse;
    return inverse;
}

constexpr std::uint64_t mul_inverse = inverse_of(mul);
static_assert(mul * mul_inverse == 1);

constexpr std::uint64_t mix(std::uint64_t word) { return shift_mix(word * mul) * mul; }
constexpr std::uint64_t unmix(std::uint64_t mixed) {
    return shift_mix(mixed * mul_inverse) * mul_inverse;
}

// Any value will do: every name is made to reach it after its second word.
constexpr std::uint64_t target = 0x5441524E5749434Bull;

// The first word: 'F' and the number in base 36 with digits 0-9 and A-Z.
std::uint64_t first_word(std::uint64_t number) {
    constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::uint64_t word = 'F';
    for (int i = 1; i < 8; ++i, number /= 36) {
        word |= std::uint64_t{static_cast<unsigned char>(digits[number % 36])} << (8 * i);
    }
    return word;
}

// A name byte that folding leaves alone and that does not end the name.
bool usable(std::uint8_t byte) { return byte != 0 && !(byte >= 'a' && byte <= 'z'); }

bool append_word(std::string& name, std::uint64_t word) {
    for (int i = 0; i < 8; ++i, word >>= 8) {
        const auto byte = static_cast<std::uint8_t>(word & 0xFF);
        if (!usable(byte)) return false;
        name.push_back(static_cast<char>(byte));
    }
    return true;
}

}  // namespace

std::vector<std::string> names_colliding_under_std_hash(std::size_t count) {
    const std::uint64_t start = seed ^ (name_length * mul);
    std::vector<std::string> names;
    for (std::uint64_t number = 0; names.size() < count; ++number) {
        const std::uint64_t first = first_word(number);
        const std::uint64_t after_first = (start ^ mix(first)) * mul;
        // (after_first ^ mix(second)) * mul == target
        const std::uint64_t second = unmix(target * mul_inverse ^ after_first);
        std::string name;
        if (append_word(name, first) && append_word(name, second)) names.push_back(name);
    }
    return names;
}

}  // namespace tarnwick::testing
