#include "intake/folded_name.hpp"

#include <stdexcept>

namespace tarnwick {
namespace {

constexpr std::uint64_t bytes_of(std::uint8_t b) { return 0x0101010101010101ull * b; }

// fold_ascii() on the eight bytes of a word at once: a byte below 0x80 is a
// small letter when adding to its low seven bits carries into the eighth
// for 'a' but not for '}'; its 0x20 bit is then cleared. No sum crosses
// into the next byte, so the order of the bytes in the word does not matter.
std::uint64_t folded_word(std::uint64_t word) {
    const std::uint64_t low = word & bytes_of(0x7F);
    const std::uint64_t from_a = low + bytes_of(0x80 - 'a');
    const std::uint64_t past_z = low + bytes_of(0x80 - 'z' - 1);
    const std::uint64_t small = from_a & ~past_z & ~word & bytes_of(0x80);
    return word ^ (small >> 2);
}

}  // namespace

FoldedName::FoldedName(std::string_view name) {
    if (name.size() > capacity) throw std::length_error("area name longer than 30 characters");
    if (!name.empty()) std::memcpy(bytes.data(), name.data(), name.size());
    length = static_cast<std::uint8_t>(name.size());
    fold();
}

FoldedName::FoldedName(const std::array<char, capacity>& field, std::size_t name_length)
    : bytes(field), length(static_cast<std::uint8_t>(name_length)) {
    fold();
}

// The length and the unused byte are below 'a', so folding all 32 bytes
// leaves them as they are.
void FoldedName::fold() {
    static_assert(capacity < 'a', "a length never reads as a small letter");
    unsigned char* const whole = reinterpret_cast<unsigned char*>(this);
    for (std::size_t at = 0; at < sizeof(FoldedName); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, whole + at, sizeof word);
        word = folded_word(word);
        std::memcpy(whole + at, &word, sizeof word);
    }
}

}  // namespace tarnwick
