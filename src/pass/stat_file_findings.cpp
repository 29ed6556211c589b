#include "pass/stat_file_findings.hpp"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "tool/single_quoted.hpp"

namespace tarnwick {
namespace {

// A relative name is taken from the current folder; a cron job starts
// elsewhere than the folder of the configuration, where the file may lie.
std::string beside_the_configuration(const std::string& name, const std::string& config_name) {
    const std::filesystem::path path(name);
    const std::filesystem::path folder = std::filesystem::path(config_name).parent_path();
    if (path.is_absolute() || folder.empty()) return {};
    const std::filesystem::path beside = folder / path;
    std::error_code error;
    if (!std::filesystem::exists(beside, error)) return {};
    // With '/' on every system, as the names in configurations are written.
    return " (names are taken from the current folder, not the configuration's: " +
           single_quoted(beside.generic_string()) + " exists)";
}

}  // namespace

Finding unopenable_stat_file(const NameItem& file, const std::string& config_name, int error) {
    const std::string reason = std::strerror(error);
    return Finding::error(config_name, file.line, FindingKind::cannot_open_stat_file,
                          "cannot open statistics file " + single_quoted(file.name) + ": " +
                              reason + beside_the_configuration(file.name, config_name))
        .with_console_line(
            formatted(" ! Unable to open statistics file (%s) for read!\n\r", file.name.c_str()));
}

namespace {

// Read to its end, so nothing was lost where reading stopped: what was read
// is simply not to be trusted.
Finding stat_file_changed(const std::string& name, const StatDamage& damage) {
    return Finding::error(name, 0, FindingKind::stat_file_changed,
                          "at byte " + std::to_string(damage.offset) + ": " + describe(damage) +
                              "; the counts read may be incomplete or mix two versions of it");
}

}  // namespace

Finding stat_file_cut(const std::string& name, const StatDamage& damage) {
    if (damage.kind == StatDamage::Kind::changed) return stat_file_changed(name, damage);
    std::string message = "at byte " + std::to_string(damage.offset) + ": " + describe(damage) +
                          "; reading stopped there";
    if (damage.piece == RecordPiece::node_record) {
        message += ", and the block's remaining node records and its added-node credit are lost";
    }
    const bool failed = damage.kind == StatDamage::Kind::read_error;
    return Finding::error(
        name, 0, failed ? FindingKind::stat_file_read_error : FindingKind::stat_file_cut, message);
}

Finding stat_file_without_areas(const std::string& name) {
    return Finding::error(name, 0, FindingKind::no_area_block,
                          "holds no area block: is it a statistics file?");
}

}  // namespace tarnwick
