/*
 * Each test works in a directory named after it under the temporary directory. SetUp empties and
 * creates it before the test body, the helpers resolve plain file names against it, and TearDown
 * deletes it.
 */
#pragma once
// A fresh folder per test, for what goes into a packet folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace tarnwick {

class PacketFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  (std::string("tarnwick_packets_") + test->name());
        // The path is the same on every run, so remains of an interrupted one would show up in
        // names().
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    // Symlinks are removed themselves, their targets left alone.
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            found.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order.
        std::ranges::sort(found);
        return found;
    }

    void write_file(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes as the statement ends, so the bytes can be read back at
        // once.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    std::string read_file(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    /// False where the system or the user cannot make one.
    bool make_symlink(const std::filesystem::path& target, const std::string& name) const {
        std::error_code error;
        // A relative target resolves against folder_, not the working directory.
        std::filesystem::create_symlink(target, folder_ / name, error);
        return !error;
    }

    std::filesystem::path folder_;
};

}  // namespace tarnwick
