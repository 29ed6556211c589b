#pragma once

#include <cstddef>
#include <memory_resource>

namespace tarnwick {

/// An upstream for arenas that grow large: a block of 2 MiB or more comes
/// straight from the system, aligned to 2 MiB and, on Linux, marked past its
/// first 2 MiB for transparent huge pages, so that touching it costs one page
/// fault per 2 MiB rather than one per 4 KiB. Smaller blocks, and every block
/// on other systems, come from the default resource.
class LargeBlockResource final : public std::pmr::memory_resource {
  public:
    /// The size and alignment of a huge page, where blocks start to be mapped.
    static constexpr std::size_t huge_page = std::size_t{2} << 20;

  private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }
};

}  // namespace tarnwick
