#pragma once

#include <string>
#include <string_view>

#include "report/bill.hpp"

namespace tarnwick {

/// The bill options as given: --bill=AMOUNT, --bill-by=bytes|msgs and
/// --bill-exclude=ADDRESS (repeatable).
struct BillOptions {
    bool asked = false;            ///< --bill was given: `request` holds the bill
    const char* detail = nullptr;  ///< the first other bill option given, by name
    BillRequest request;

    /// The bill to end the report with; null when none was asked for.
    const BillRequest* requested() const { return asked ? &request : nullptr; }
};

/// Each parser takes an option's value into `options` and returns what was
/// wrong with it, one line, or nothing.
std::string parse_bill_amount(std::string_view text, BillOptions& options);
std::string parse_bill_weight(std::string_view text, BillOptions& options);
std::string parse_bill_exclusion(std::string_view text, BillOptions& options);

/// What is wrong with the bill options as a whole, or nothing.
std::string bill_options_problem(const BillOptions& options);

}  // namespace tarnwick
