/*
 * Turns seconds since 1970 into calendar fields, and those fields into a fixed-width text date.
 * packet_time splits the count into whole days and a remainder within the day, leaving the
 * calendar arithmetic on the days to civil_date; message_date only formats the fields it is given.
 */
#include <array>
#include <string>

#include "post/packet.hpp"

namespace tarnwick {
namespace {

constexpr std::int64_t seconds_per_day = 86400;

// The civil date of a day count since 1970-01-01, in the proleptic Gregorian
// calendar (Howard Hinnant's days_from_civil, reversed), exact for any day.
PacketTime civil_date(std::int64_t days) {
    // A year that starts in March has its leap day last, so no month start shifts. Day 0 becomes
    // 719468: era 4, year 369, day 306, month 10, which is 1 January 1970.
    days += 719468;  // from 0000-03-01
    // Division truncates toward zero, so negatives are moved down first: -1 gives era -1, not 0.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t day_of_era = days - era * 146097;
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year =
        day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t march_month = (5 * day_of_year + 2) / 153;  // 0 is March
    PacketTime time;
    time.day = static_cast<std::uint16_t>(day_of_year - (153 * march_month + 2) / 5 + 1);
    time.month = static_cast<std::uint16_t>(march_month < 10 ? march_month + 3 : march_month - 9);
    time.year = static_cast<std::uint16_t>(year_of_era + era * 400 + (time.month <= 2 ? 1 : 0));
    return time;
}

void two_digits(std::string& text, unsigned value) {
    // Higher digits drop out, so year 1970 gives "70".
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

}  // namespace

PacketTime packet_time(std::int64_t unix_seconds) {
    std::int64_t days = unix_seconds / seconds_per_day;
    std::int64_t rest = unix_seconds % seconds_per_day;
    // Second -1 becomes 86399 of day -1: 23:59:59 on 31 December 1969.
    if (rest < 0) {
        rest += seconds_per_day;
        --days;
    }
    PacketTime time = civil_date(days);
    time.hour = static_cast<std::uint16_t>(rest / 3600);
    time.minute = static_cast<std::uint16_t>(rest / 60 % 60);
    time.second = static_cast<std::uint16_t>(rest % 60);
    return time;
}

std::string message_date(const PacketTime& time) {
    static constexpr std::array<const char*, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string date;
    two_digits(date, time.day);
    date += ' ';
    // Month 1 gives index 0 and 12 gives 11; the modulo keeps any other value inside the table.
    date += months[(time.month + 11u) % 12u];
    date += ' ';
    two_digits(date, time.year);
    date += "  ";
    two_digits(date, time.hour);
    date += ':';
    two_digits(date, time.minute);
    date += ':';
    two_digits(date, time.second);
    return date;
}

}  // namespace tarnwick
