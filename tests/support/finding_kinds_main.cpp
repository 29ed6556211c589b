// tarnwick-finding-kinds: the table of finding kinds, one line a kind in its
// order, "NAME strict" for a kind that counts for --strict and "NAME" for
// another, for the test that holds the documentation to the table.
#include <cstdio>
#include <string>

#include "tool/finding_kinds.hpp"

int main() {
    for (const tarnwick::FindingKindRow& row : tarnwick::finding_kinds) {
        const std::string name(row.name);
        std::printf("%s%s\n", name.c_str(), row.counts_for_strict ? " strict" : "");
    }
    return 0;
}
