#pragma once
// Random record keys for order tests, drawn from small pools so that duplicates are
// common, reaching every branch of the key order: numbers, negatives, the spellings of
// zero, blanks, numbers followed by text, text with bytes above 0x7F, the empty key.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace quenchel::testsupport {

class RandomKeys {
 public:
  explicit RandomKeys(std::uint32_t seed) : rng_(seed) {}

  std::string Next() {
    switch (Pick(8)) {
      case 0: return std::to_string(static_cast<int>(Pick(40)) - 10);
      case 1: return std::to_string(Pick(1000000));
      case 2: return std::string(kFixed[Pick(kFixed.size())]);
      case 3: return std::string(Pick(3), ' ') + std::to_string(Pick(30));
      case 4: return std::to_string(Pick(20)) + static_cast<char>('a' + Pick(3));
      default: {
        std::string text(Pick(4), 'a');
        for (char& c : text) c = kLetters[Pick(sizeof kLetters - 1)];
        return text;
      }
    }
  }

  // A whole number in 0..bound-1, from the same sequence.
  std::size_t Pick(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng_); }

 private:
  static constexpr std::array<std::string_view, 12> kFixed = {
      "", "0", "00", "-0", "+0", " ", "  ", "-", "+", "99999999999999999999", "-99999999999999999999", "\xE9"};
  static constexpr char kLetters[] = "aAbZ0 -~\xFF";

  std::mt19937 rng_;
};

}  // namespace quenchel::testsupport
