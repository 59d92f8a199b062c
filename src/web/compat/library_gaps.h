// What the C++20 library of the WebAssembly build (libc++ 13, as Debian's
// emscripten ships it) lacks and the program uses, written from what the
// standard says each does. The web build includes this before every file;
// each piece stands only where that library lacks it.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(
    size_t size) {
  return unique_ptr<T>(new remove_extent_t<T>[size]);
}

// The shortest text in fixed notation that reads back as `value`: the
// first precision whose correctly rounded text does.
inline to_chars_result to_chars(char* first, char* last, double value,
                                chars_format format) {
  (void)format;  // fixed is the only one the program asks for
  char text[400];
  for (int precision = 0; precision <= 400; ++precision) {
    const int size = snprintf(text, sizeof text, "%.*f", precision, value);
    if (size < 0 || size >= static_cast<int>(sizeof text)) break;
    if (strtod(text, nullptr) != value && precision < 400) continue;
    if (size > last - first) return {last, errc::value_too_large};
    return {copy(text, text + size, first), errc{}};
  }
  return {last, errc::value_too_large};
}

namespace ranges {
struct AnyOfGap {
  template <class Range, class Predicate>
  constexpr bool operator()(Range&& range, Predicate predicate) const {
    return std::any_of(std::begin(range), std::end(range), predicate);
  }
};
inline constexpr AnyOfGap any_of;
}  // namespace ranges

}  // namespace std

#endif
