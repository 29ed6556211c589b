// The packet's clock: calendar dates from seconds since 1970 without the C
// library's shared time structures, and the date field written from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "post/packet.hpp"

namespace tarnwick {
namespace {

struct MomentRow {
    std::int64_t unix_seconds;
    std::string date;  // as a packed message writes it
    std::uint16_t year;
};

class MomentOf : public ::testing::TestWithParam<MomentRow> {};

TEST_P(MomentOf, IsWrittenAsDayMonthYearAndTime) {
    const PacketTime time = packet_time(GetParam().unix_seconds);
    EXPECT_EQ(message_date(time), GetParam().date);
    EXPECT_EQ(time.year, GetParam().year);
}

INSTANTIATE_TEST_SUITE_P(CalendarEdges, MomentOf,
                         ::testing::Values(MomentRow{0, "01 Jan 70  00:00:00", 1970},
                                           MomentRow{-1, "31 Dec 69  23:59:59", 1969},
                                           MomentRow{951782400, "29 Feb 00  00:00:00", 2000},
                                           MomentRow{4107542399, "28 Feb 00  23:59:59", 2100},
                                           MomentRow{4107542400, "01 Mar 00  00:00:00", 2100},
                                           MomentRow{1709164800, "29 Feb 24  00:00:00", 2024},
                                           MomentRow{2147483648, "19 Jan 38  03:14:08", 2038},
                                           MomentRow{1766025773, "18 Dec 25  02:42:53", 2025}));

}  // namespace
}  // namespace tarnwick
