#pragma once

namespace tarnwick {

/// A container walked from its last element to its first. Plain reverse
/// iterators, because clang 14 cannot compile libstdc++ 12's views::reverse.
template <typename Container>
class NewestFirst {
  public:
    explicit NewestFirst(Container& items) : items_(items) {}
    auto begin() const { return items_.rbegin(); }
    auto end() const { return items_.rend(); }

  private:
    Container& items_;
};

}  // namespace tarnwick
