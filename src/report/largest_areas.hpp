#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_sink.hpp"

namespace tarnwick {

/// Keeps the `count` areas with the most inbound bytes while the areas go by,
/// and sums the others: memory for `count` areas, however many there are.
class LargestAreas {
  public:
    static constexpr std::size_t charted = 20;  ///< the areas a chart shows one by one

    explicit LargestAreas(std::size_t count = charted) : count_(count) {}

    /// One area, in report order; `bytes_in` in hundreds of bytes.
    void note(std::string_view name, std::uint64_t bytes_in, bool passthru = false);

    /// Hands the figures to `sink`; `total_bytes_in` (hundreds) gives the shares.
    void hand_to(ReportSink& sink, std::uint64_t total_bytes_in);

  private:
    struct Kept {
        std::string name;
        bool passthru;
        std::uint64_t bytes_in;
        std::uint64_t order;  ///< in the report, so that the first of equals stays
    };
    static bool ranks_before(const Kept& a, const Kept& b);
    void drop_smallest();

    std::size_t count_;
    std::vector<Kept> heap_;  ///< the smallest kept area on top
    std::uint64_t noted_ = 0;
    std::uint64_t rest_count_ = 0;
    Wide rest_bytes_in_ = 0;  ///< hundreds of bytes
};

}  // namespace tarnwick
