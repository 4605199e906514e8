#pragma once
#include <cstdint>

// The look of a currency pick-up object; the index of its visual variant.
enum class CurrencyDropElement : std::int32_t {
    Dollar = 0,
    Diamond = 1,
    Coin = 2,
};
