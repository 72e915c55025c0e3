// SPDX-FileCopyrightText: 2026 The Quorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "numbers.h"

namespace quorvanta {
namespace {

// An expected value of nullopt means the text must be refused.
struct WholeCase {
    const char* text;
    std::optional<std::int16_t> expected;
};

// Halves round to even: 0.5→0, 2.5→2, 3.5→4 and -2.5→-2. The range check comes after rounding. So
// 32766.5 rounds to 32766 and is kept, 32767.5 rounds to 32768 and is refused, and -32768.5 rounds
// to -32768, which fits. Blanks, exponents, commas, hex, a doubled sign and a lone sign or point
// are all refused.
TEST(ReadWholeNumber, RoundsHalvesToEvenAndRefusesAnythingElse) {
    const WholeCase cases[] = {
        {"0", 0},          {"634", 634},      {"-40", -40},      {"+7", 7},         {"0.5", 0},
        {"1.5", 2},        {"2.5", 2},        {"3.5", 4},        {"-2.5", -2},      {"-3.5", -4},
        {"2.51", 3},       {"2.49", 2},       {"5.", 5},         {".5", 0},         {"007", 7},
        {"32767", 32767},  {"-32768", -32768}, {"32767.5", std::nullopt}, {"32766.5", 32766},
        {"-32768.5", -32768}, {"40000", std::nullopt}, {"-32769", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"1e3", std::nullopt}, {"1,5", std::nullopt}, {"1.2.3", std::nullopt},
        {"-", std::nullopt}, {".", std::nullopt}, {"+-1", std::nullopt}, {"0x10", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(ReadWholeNumber(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

// Exact equality with 12.7f shows that the result is the single-precision rounding of the decimal
// text. Sixty nines lie far beyond the largest float, so that text gives nothing.
TEST(ReadRealNumber, KeepsFractionsInSinglePrecision) {
    EXPECT_EQ(ReadRealNumber("20"), 20.0f);
    EXPECT_EQ(ReadRealNumber("-0.25"), -0.25f);
    EXPECT_EQ(ReadRealNumber("12.7"), 12.7f);
    EXPECT_EQ(ReadRealNumber("1e3"), std::nullopt);
    EXPECT_EQ(ReadRealNumber(""), std::nullopt);
    EXPECT_EQ(ReadRealNumber(std::string(60, '9')), std::nullopt);  // beyond single precision
}

}  // namespace
}  // namespace quorvanta
