#pragma once

#include <span>
#include <utility>

namespace vocato::records {

// The system's one sort, used for the person index, the entry table and the
// skill build, whose results (the order of equal keys included) the files
// depend on. Items are numbered 1..n; key_less(i, j) tells whether item i's
// key is below item j's, and swap(i, j) exchanges the two items.
// The gap starts at n÷2 and halves; for each j = 1..n-gap the walk from i = j
// swaps i and i+gap whenever key(i) is not below key(i+gap) (equal keys are
// swapped too) and goes on with i - gap, stopping at the first pair in order.
template <class KeyLess, class Swap>
void shell_sort(long n, KeyLess&& key_less, Swap&& swap) {
  for (long gap = n / 2; gap > 0; gap /= 2) {
    for (long j = 1; j <= n - gap; ++j) {
      for (long i = j; i >= 1; i -= gap) {
        if (key_less(i, i + gap)) break;
        swap(i, i + gap);
      }
    }
  }
}

// The same sort over the items of a span; less(a, b) compares two items' keys.
template <class T, class ItemLess>
void shell_sort(std::span<T> items, ItemLess&& less) {
  shell_sort(
      static_cast<long>(items.size()),
      [&](long i, long j) {
        return less(std::as_const(items[i - 1]), std::as_const(items[j - 1]));
      },
      [&](long i, long j) { std::swap(items[i - 1], items[j - 1]); });
}

}  // namespace vocato::records
