/*
 * Checks that the views a NameStore hands back keep their text while it goes on adding names, and
 * that a name longer than its block size or of length zero is accepted too.
 */
#include "intake/name_store.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick {
namespace {

TEST(NameStore, CopiesOutliveTheirSourceAndNeverMove) {
    NameStore store;
    std::vector<std::string_view> copies;
    std::vector<std::string> originals;
    // Enough names to fill several blocks.
    for (int i = 0; i < 20000; ++i) {
        std::string name = "AREA." + std::to_string(i);
        copies.push_back(store.add(name));
        originals.push_back(name);
        name.assign(name.size(), '#');  // the source goes; the copy stays
    }
    // Compared after the last add, so a view into storage that was moved or freed on the way could
    // show here.
    for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i], originals[i]);
}

TEST(NameStore, KeepsNamesLongerThanABlockAndEmptyOnes) {
    NameStore store;
    const std::string_view small = store.add("SMALL");
    const std::string huge(NameStore::block_size + 10, 'x');
    const std::string_view big = store.add(huge);
    const std::string_view after = store.add("AFTER");
    EXPECT_EQ(small, "SMALL");
    EXPECT_EQ(big, huge);
    EXPECT_EQ(after, "AFTER");
    EXPECT_EQ(store.add(""), "");
}

}  // namespace
}  // namespace tarnwick
