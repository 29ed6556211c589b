#include "render/address_texts.hpp"

#include <bit>

namespace tarnwick {

FormattedAddress AddressTexts::looked_up(const NodeAddress& address) {
    const std::uint64_t key = key_of(address);
    if (used_ * 2 >= entries_.size() && entries_.size() < most_entries) grow();
    Entry* const entry = find_or_claim(key);
    if (entry == nullptr) return fill(uncached_, address, key);
    if (entry->size() != 0) return {entry->chars.data(), entry->size()};
    ++used_;
    return fill(*entry, address, key);
}

// The entry holding the key's text, an empty one among its first probes, or
// none.
AddressTexts::Entry* AddressTexts::find_or_claim(std::uint64_t key) {
    const std::size_t mask = entries_.size() - 1;
    std::size_t at = first_slot(key);
    for (std::size_t probe = 0; probe < probes; ++probe, at = (at + 1) & mask) {
        Entry& entry = entries_[at];
        if (entry.size() == 0 || entry.key == key) return &entry;
    }
    return nullptr;
}

// Twice the entries, each text placed again; one that finds no room is
// dropped, and formatted again when asked for.
void AddressTexts::grow() {
    std::vector<Entry> old(entries_.empty() ? first_entries : entries_.size() * 2);
    old.swap(entries_);
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(entries_.size()));
    used_ = 0;
    for (const Entry& entry : old) {
        if (entry.size() == 0) continue;
        if (Entry* const moved = find_or_claim(entry.key)) {
            *moved = entry;
            ++used_;
        }
    }
}

FormattedAddress AddressTexts::fill(Entry& entry, const NodeAddress& address, std::uint64_t key) {
    const char* const end = address_chars(entry.chars.data(), address);
    entry.chars.back() = static_cast<char>(end - entry.chars.data());
    entry.key = key;
    return {entry.chars.data(), entry.size()};
}

}  // namespace tarnwick
