#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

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

/// A container walked from its last element to its first, giving one data
/// member of each element: what a caller may see of elements that hold more.
template <typename Container, auto member>
class NewestFirstOf {
    using Base = decltype(std::declval<Container&>().rbegin());

  public:
    class iterator {
      public:
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_cvref_t<decltype((*std::declval<Base>()).*member)>;

        iterator() = default;
        explicit iterator(Base at) : at_(at) {}

        decltype(auto) operator*() const { return ((*at_).*member); }
        auto operator->() const { return &**this; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++at_;
            return old;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

      private:
        Base at_{};
    };

    explicit NewestFirstOf(Container& items) : items_(items) {}
    iterator begin() const { return iterator(items_.rbegin()); }
    iterator end() const { return iterator(items_.rend()); }

  private:
    Container& items_;
};

}  // namespace tarnwick
