#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace tarnwick::testing {

/// A file that belongs to the running test alone, removed when the test ends.
class ScratchFile {
  public:
    /// `suffix` tells apart several files of one test.
    explicit ScratchFile(const std::string& content, const std::string& suffix = "") {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have a '/' in their names.
        std::string name = std::string("tarnwick_") + test->test_suite_name() + "_" + test->name();
        std::ranges::replace(name, '/', '_');
        path_ = ::testing::TempDir() + name + suffix;
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr) throw std::runtime_error("cannot create " + path_);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const char* path() const { return path_.c_str(); }

  private:
    std::string path_;
};

}  // namespace tarnwick::testing
