/*
 * Checks that numbers come out in plain decimal digits, however large or small they are.
 */
#include "platform/plain_number.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/error.h"

namespace vorentis {
namespace {

TEST(PlainNumber, NeverHasAnExponent) {
    // Seven significant digits are kept by default, so 2/3 ends in 7, but the nine whole digits of
    // 123456789 all stay. Zero and positive numbers lead with a blank in place of the sign, and
    // -1e-12 becomes zero without its minus.
    const std::pair<double, const char*> cases[] = {{0, " 0"},
                                                    {-1e-12, " 0"},
                                                    {1e-5, " .00001"},
                                                    {-0.25, "-.25"},
                                                    {1200, " 1200"},
                                                    {812.35F, " 812.35"},
                                                    {2.0 / 3, " .6666667"},
                                                    {9.99999999, " 10"},
                                                    {-1e6, "-1000000"},
                                                    {123456789, " 123456789"},
                                                    {-0.0752961912, "-.07529619"},
                                                    {0.00123456789, " .001234568"},
                                                    {0.099999999, " .1"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(plain_number(value), text);
    // Seven digits would end at the decimal point here; 14 let the fraction through.
    EXPECT_EQ(plain_number(2345678.12345, 14), " 2345678.12345");
    EXPECT_THROW(plain_number(std::nan("")), Error);
}

}  // namespace
}  // namespace vorentis
