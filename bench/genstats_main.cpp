// tarnwick-genstats: writes a set of statistics files of a given shape,
// the same bytes for the same options, and a configuration naming them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "day_file.hpp"
#include "genstats_options.hpp"
#include "hub_shape.hpp"

namespace {

using tarnwick::bench::GenOptions;

// Day 7 gives day-0007.dat. The width is a minimum, so day 10000 gives day-10000.dat, and even ten
// digits make 18 characters, well within the buffer.
std::string day_file_name(unsigned day) {
    char name[32];
    std::snprintf(name, sizeof name, "day-%04u.dat", day);
    return name;
}

// Binary mode keeps Windows from turning newline bytes inside the records into two. If the open
// fails, the write does nothing and the stream's state reports it at the end.
bool write_bytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Names are relative so that the lines stay short: run tarnwick in the folder.
bool write_config(const GenOptions& options) {
    std::ofstream config(std::filesystem::path(options.out_dir) / options.config_name);
    config << "; " << options.files << " generated statistics files\n";
    for (unsigned day = 1; day <= options.files; ++day) {
        config << "statfile " << day_file_name(day) << '\n';
    }
    return static_cast<bool>(config);
}

// The configuration is written last, so a day file that fails returns before a new list can name
// it. One buffer serves all the days, since make_day_file replaces its content each time. Day
// files left by an earlier, longer run stay in the folder but are not listed.
int generate(const GenOptions& options) {
    const std::filesystem::path dir(options.out_dir);
    // A folder that exists already is fine; a failure throws and is reported in main.
    std::filesystem::create_directories(dir);
    const auto shape = tarnwick::bench::make_hub_shape(options);
    std::vector<std::uint8_t> bytes;
    std::uintmax_t total = 0;
    for (unsigned day = 1; day <= options.files; ++day) {
        tarnwick::bench::make_day_file(shape, options, day, bytes);
        if (!write_bytes(dir / day_file_name(day), bytes)) {
            std::cerr << "tarnwick-genstats: cannot write " << (dir / day_file_name(day)) << "\n";
            return 1;
        }
        total += bytes.size();
    }
    if (!write_config(options)) {
        std::cerr << "tarnwick-genstats: cannot write the configuration\n";
        return 1;
    }
    std::cout << options.files << " files, " << total << " bytes in " << options.out_dir << "\n";
    return 0;
}

}  // namespace

// Exit status is 0 for success or help, 1 when the work fails and 2 for bad options. Help is
// recognised only as the sole argument; otherwise the text goes to the parser like any other.
int main(int argc, char** argv) {
    const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
    if (args.size() == 2 && std::string_view(args[1]) == "--help") {
        std::cout << tarnwick::bench::gen_usage;
        return 0;
    }
    const auto parsed = tarnwick::bench::parse_gen_options(args.subspan(1));
    // The variant holds either a message or the options, so past this test std::get cannot throw.
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tarnwick-genstats: " << *error << "\n" << tarnwick::bench::gen_usage;
        return 2;
    }
    try {
        return generate(std::get<GenOptions>(parsed));
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-genstats: " << error.what() << "\n";
        return 1;
    }
}
