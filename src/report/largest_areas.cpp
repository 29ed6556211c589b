#include "report/largest_areas.hpp"

#include <algorithm>

namespace tarnwick {
namespace {

std::optional<Percentage> share_of(Wide part, std::uint64_t total) {
    if (total == 0 || part > UINT64_MAX) return std::nullopt;
    return percent_of(static_cast<std::uint64_t>(part), total);
}

}  // namespace

// More bytes first; of equal bytes, the earlier area.
bool LargestAreas::ranks_before(const Kept& a, const Kept& b) {
    return a.bytes_in != b.bytes_in ? a.bytes_in > b.bytes_in : a.order < b.order;
}

void LargestAreas::drop_smallest() {
    std::ranges::pop_heap(heap_, ranks_before);
    ++rest_count_;
    rest_bytes_in_ += heap_.back().bytes_in;
    heap_.pop_back();
}

void LargestAreas::note(std::string_view name, std::uint64_t bytes_in, bool passthru) {
    const std::uint64_t order = noted_++;
    // A later area of as many bytes as the smallest kept one ranks after it:
    // it joins the rest without its name being copied.
    if (heap_.size() == count_ && (count_ == 0 || bytes_in <= heap_.front().bytes_in)) {
        ++rest_count_;
        rest_bytes_in_ += bytes_in;
        return;
    }
    heap_.push_back({std::string(name), passthru, bytes_in, order});
    std::ranges::push_heap(heap_, ranks_before);
    if (heap_.size() > count_) drop_smallest();
}

void LargestAreas::hand_to(ReportSink& sink, std::uint64_t total_bytes_in) {
    std::vector<Kept> kept = heap_;
    std::ranges::sort(kept, ranks_before);
    std::vector<LargeAreaFigures> largest;
    largest.reserve(kept.size());
    for (const Kept& area : kept) {
        largest.push_back({area.name, Wide{area.bytes_in} * 100,
                           share_of(area.bytes_in, total_bytes_in), area.passthru});
    }
    sink.largest_areas(
        {largest, rest_count_, rest_bytes_in_ * 100, share_of(rest_bytes_in_, total_bytes_in)});
}

}  // namespace tarnwick
