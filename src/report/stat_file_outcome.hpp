#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "format/stat_damage.hpp"

namespace tarnwick {

/// One statistics file the configuration named, in the order read: whether
/// it could be opened and, when it was, the damage that stopped its reading,
/// if any: a report that lacks a file, or part of one, can say so.
class StatFileOutcome {
  public:
    /// A file that could not be opened.
    static StatFileOutcome not_opened(std::string name) { return {std::move(name), false, {}}; }
    /// A file opened and read to its end, or to the damage that stopped it.
    static StatFileOutcome read(std::string name, std::optional<StatDamage> damage = {}) {
        return {std::move(name), true, std::move(damage)};
    }

    const std::string& name() const { return name_; }
    bool opened() const { return opened_; }
    bool read_whole() const { return opened_ && !damage_; }
    /// What stopped the reading of an opened file.
    const std::optional<StatDamage>& damage() const { return damage_; }
    /// The byte reading stopped at, when not read whole; 0 for a file not opened.
    std::uint64_t stopped_at() const { return damage_ ? damage_->offset : 0; }

  private:
    StatFileOutcome(std::string name, bool opened, std::optional<StatDamage> damage)
        : name_(std::move(name)), opened_(opened), damage_(std::move(damage)) {}

    std::string name_;
    bool opened_;
    std::optional<StatDamage> damage_;
};

using StatFileOutcomes = std::vector<StatFileOutcome>;

}  // namespace tarnwick
