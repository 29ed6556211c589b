#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace tarnwick {

/// Copies of short strings, packed into large blocks that live as long as
/// the store: a hub may carry hundreds of thousands of areas, and a name of
/// its own on the heap would cost each of them an allocation and its
/// overhead. What add() returns never moves.
class NameStore {
  public:
    static constexpr std::size_t block_size = 64 * 1024;

    NameStore() = default;
    NameStore(const NameStore&) = delete;
    NameStore& operator=(const NameStore&) = delete;

    /// A copy of `name`, valid as long as the store. After a throw the store
    /// is as it was.
    std::string_view add(std::string_view name);

  private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;  ///< where the next copy goes in the last block
    std::size_t room_ = 0;  ///< bytes left there; too few ask for the next block
};

}  // namespace tarnwick
