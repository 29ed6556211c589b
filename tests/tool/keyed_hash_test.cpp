/*
 * Checks the SipHash functions against tables of known results, then KeyedHash by comparing its
 * results with one another. The position in a table is the length of the message, which
 * counting_bytes builds, so the entries must keep their order. The KeyedHash tests hold no
 * expected hash values: they pin down the byte order of numbers and the dependence on the key, not
 * which SipHash variant is behind it.
 */
#include "tool/keyed_hash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace tarnwick {
namespace {

// The messages of the published vectors: 00 01 02 ... of every length.
std::string counting_bytes(std::size_t length) {
    // A length of 3 gives 00 01 02. The longest message asked for here has 63 bytes and ends in
    // 3e, so each value fits a char, signed or not.
    std::string bytes;
    for (std::size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

// SipHash-2-4 under the key 00 01 ... 0f, as its authors publish it with
// their reference implementation, for messages of 0 to 63 bytes.
constexpr std::array<std::uint64_t, 64> siphash_2_4_vectors = {
    0x726fdb47dd0e0e31, 0x74f839c593dc67fd, 0x0d6c8009d9a94f5a, 0x85676696d7fb7e2d,
    0xcf2794e0277187b7, 0x18765564cd99a68d, 0xcbc9466e58fee3ce, 0xab0200f58b01d137,
    0x93f5f5799a932462, 0x9e0082df0ba9e4b0, 0x7a5dbbc594ddb9f3, 0xf4b32f46226bada7,
    0x751e8fbc860ee5fb, 0x14ea5627c0843d90, 0xf723ca908e7af2ee, 0xa129ca6149be45e5,
    0x3f2acc7f57c29bdb, 0x699ae9f52cbe4794, 0x4bc1b3f0968dd39c, 0xbb6dc91da77961bd,
    0xbed65cf21aa2ee98, 0xd0f2cbb02e3b67c7, 0x93536795e3a33e88, 0xa80c038ccd5ccec8,
    0xb8ad50c6f649af94, 0xbce192de8a85b8ea, 0x17d835b85bbb15f3, 0x2f2e6163076bcfad,
    0xde4daaaca71dc9a5, 0xa6a2506687956571, 0xad87a3535c49ef28, 0x32d892fad841c342,
    0x7127512f72f27cce, 0xa7f32346f95978e3, 0x12e0b01abb051238, 0x15e034d40fa197ae,
    0x314dffbe0815a3b4, 0x027990f029623981, 0xcadcd4e59ef40c4d, 0x9abfd8766a33735c,
    0x0e3ea96b5304a7d0, 0xad0c42d6fc585992, 0x187306c89bc215a9, 0xd4a60abcf3792b95,
    0xf935451de4f21df2, 0xa9538f0419755787, 0xdb9acddff56ca510, 0xd06c98cd5c0975eb,
    0xe612a3cb9ecba951, 0xc766e62cfcadaf96, 0xee64435a9752fe72, 0xa192d576b245165a,
    0x0a8787bf8ecb74b2, 0x81b3e73d20b49b6f, 0x7fa8220ba3b2ecea, 0x245731c13ca42499,
    0xb78dbfaf3a8d83bd, 0xea1ad565322a1a0b, 0x60e61c23a3795013, 0x6606d7e446282b93,
    0x6ca4ecb15c5f91e1, 0x9f626da15c9625f3, 0xe51b38608ef25f57, 0x958a324ceb064572,
};

// SipHash-1-3 of the reference implementation under the key of all zeros,
// for messages of 0 to 31 bytes.
constexpr std::array<std::uint64_t, 32> siphash_1_3_vectors = {
    0xd1fba762150c532c, 0x68a914128e01e473, 0x010bac45c41e3669, 0x4d4c9a4a8ef6e0ad,
    0x7cc43f98813e4dbd, 0x5abe2169dff36275, 0xe3c25f87624f1cdb, 0x2f098ab0c751325a,
    0xead411e67ebe2eea, 0x75927f9d95124362, 0xaf9f77a65ab51a1d, 0xfe64ce8b6617fcff,
    0xa6baf4fb0f9fe1c2, 0xa0cf3211850f8e0d, 0x7f86049379fbfe67, 0xf30eb725bb91c9ea,
    0x8972188433a5c5b7, 0x4883c49a2c009c1d, 0xadc2c0b63044067d, 0x091f4a3329f87d19,
    0x639e355ae68c0100, 0xb17bef2cb5213239, 0xf8aeb1066236ccfe, 0x37332b1389daa4ff,
    0x31185a47af932f3a, 0xebf352e82ae23e2f, 0xed36ff242fe478b2, 0x2454d97d299299df,
    0x8cd57fe8130d0ac7, 0xbe98eb2faf0a0e85, 0xd427c34ee09470c6, 0x169739443111d49b,
};

TEST(SipHash, TwoFourGivesThePublishedVectors) {
    // The key bytes 00 to 0f are read as two little-endian words: 00 is the lowest byte of the
    // first word and 08 the lowest byte of the second.
    const HashKey key{0x0706050403020100, 0x0f0e0d0c0b0a0908};
    // SipHash takes its input in words of eight bytes. Lengths 0 to 63 therefore meet each
    // possible remainder, from no whole word up to seven words and seven bytes over.
    for (std::size_t length = 0; length < siphash_2_4_vectors.size(); ++length) {
        EXPECT_EQ(siphash_2_4(key, counting_bytes(length)), siphash_2_4_vectors[length])
            << "length " << length;
    }
}

TEST(SipHash, OneThreeGivesTheReferenceImplementationsValues) {
    for (std::size_t length = 0; length < siphash_1_3_vectors.size(); ++length) {
        EXPECT_EQ(siphash_1_3({0, 0}, counting_bytes(length)), siphash_1_3_vectors[length])
            << "length " << length;
    }
}

TEST(KeyedHash, HashesANumberAsItsEightBytesLeastSignificantFirst) {
    const KeyedHash hash({0x0706050403020100, 0x0f0e0d0c0b0a0908});
    // The eight bytes of this number all differ, so another byte order would show: least
    // significant first they are 00 01 to 07, just what counting_bytes(8) gives.
    EXPECT_EQ(hash(0x0706050403020100), hash(counting_bytes(8)));
    // Zero still counts as eight bytes; dropping its leading zeros would hash a shorter message.
    EXPECT_EQ(hash(0), hash(std::string(8, '\0')));
}

// The same bytes hash alike under one key and apart under another.
TEST(KeyedHash, DependsOnItsKey) {
    const KeyedHash one({1, 2});
    const KeyedHash same({1, 2});
    // Differs from the first key in the second word alone, so a hash that ignored that word would
    // fail here.
    const KeyedHash other({1, 3});
    // The names have 0, 1, 9 and 30 bytes: less than one eight-byte word, just over one, and
    // several.
    for (const char* name : {"", "A", "TECH.TALK", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"}) {
        EXPECT_EQ(one(name), same(name)) << name;
        EXPECT_NE(one(name), other(name)) << name;
    }
}

TEST(HashKey, RandomKeysDiffer) {
    const HashKey a = HashKey::random();
    const HashKey b = HashKey::random();
    // One differing half is enough; the test fails only when both halves repeat.
    EXPECT_TRUE(a.k0 != b.k0 || a.k1 != b.k1);
}

}  // namespace
}  // namespace tarnwick
