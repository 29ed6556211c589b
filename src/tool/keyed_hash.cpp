/*
 * Computes SipHash over a run of bytes or a single 64-bit value, with the round counts as template
 * parameters. The key is mixed into four state words, the input is compressed into them one 64-bit
 * word at a time, and finishing folds them into the result. Finishing changes the state too, so a
 * state serves one hash and is finished once, after the last word.
 */
#include "tool/keyed_hash.hpp"

#include <bit>
#include <cstddef>
#include <exception>
#include <random>

namespace tarnwick {
namespace {

// Shifts make the result independent of the machine's byte order and of alignment: bytes 01 02
// give 0x0201. The count may be 0 to 8; 0 gives 0.
std::uint64_t little_endian_word(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the unsigned char cast, a byte from 0x80 up could be sign-extended and set all
        // the bits above it.
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return word;
}

class SipState {
  public:
    explicit SipState(const HashKey& key)
        : v0_(key.k0 ^ 0x736f6d6570736575ull),
          v1_(key.k1 ^ 0x646f72616e646f6dull),
          v2_(key.k0 ^ 0x6c7967656e657261ull),
          v3_(key.k1 ^ 0x7465646279746573ull) {}

    template <int rounds>
    void compress(std::uint64_t word) {
        // The word enters v3 before the rounds and v0 after them; both places and their order are
        // part of SipHash, and changing either changes every hash.
        v3_ ^= word;
        for (int i = 0; i < rounds; ++i) round();
        v0_ ^= word;
    }

    template <int rounds>
    std::uint64_t finish() {
        v2_ ^= 0xff;
        for (int i = 0; i < rounds; ++i) round();
        return v0_ ^ v1_ ^ v2_ ^ v3_;
    }

  private:
    void round() {
        v0_ += v1_;
        v2_ += v3_;
        v1_ = std::rotl(v1_, 13);
        v3_ = std::rotl(v3_, 16);
        v1_ ^= v0_;
        v3_ ^= v2_;
        v0_ = std::rotl(v0_, 32);
        v2_ += v1_;
        v0_ += v3_;
        v1_ = std::rotl(v1_, 17);
        v3_ = std::rotl(v3_, 21);
        v1_ ^= v2_;
        v3_ ^= v0_;
        v2_ = std::rotl(v2_, 32);
    }

    std::uint64_t v0_, v1_, v2_, v3_;
};

// Whole 8-byte words first; the last word holds the bytes left over and, in
// its top byte, the input's length modulo 256.
template <int compression_rounds, int final_rounds>
std::uint64_t siphash(const HashKey& key, std::string_view bytes) {
    SipState state(key);
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        state.compress<compression_rounds>(little_endian_word(bytes.data() + at, 8));
    }
    // At most seven bytes are left over, so they never reach the top byte. For 11 bytes, whole is
    // 8, three bytes fill the low 24 bits and 11 goes on top. An empty input still compresses this
    // one word.
    const std::uint64_t last = little_endian_word(bytes.data() + whole, bytes.size() - whole) |
                               std::uint64_t{bytes.size() & 0xff} << 56;
    state.compress<compression_rounds>(last);
    return state.finish<final_rounds>();
}

}  // namespace

HashKey HashKey::random() {
    try {
        std::random_device device;
        // The device gives 32 bits a call, so each half of the key takes two calls.
        const auto word = [&device] { return std::uint64_t{device()} << 32 | device(); };
        const std::uint64_t k0 = word();
        return {k0, word()};
    } catch (const std::exception&) {
        return {0x0123456789ABCDEFull, 0xFEDCBA9876543210ull};  // no randomness to be had
    }
}

std::uint64_t siphash_1_3(const HashKey& key, std::string_view bytes) {
    return siphash<1, 3>(key, bytes);
}

std::uint64_t siphash_2_4(const HashKey& key, std::string_view bytes) {
    return siphash<2, 4>(key, bytes);
}

std::uint64_t KeyedHash::operator()(std::uint64_t value) const {
    SipState state(key_);
    state.compress<1>(value);
    // The closing word of an 8-byte input: length 8 on top, nothing left over. The result thus
    // equals siphash_1_3 over the value's bytes, least significant first.
    state.compress<1>(std::uint64_t{8} << 56);
    return state.finish<3>();
}

}  // namespace tarnwick
