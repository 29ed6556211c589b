/*
 * Checks how count overflows noted in the traffic tables come out as problem lines. Tests fill a
 * TrafficTables through note_overflow, and `reported` runs its overflows through a Diagnostics
 * onto a captured stream, whose exact text is compared. The last test calls report_doubts instead,
 * which merges the tables' overflows with those held in a ReportDoubts and also counts errors. An
 * overflow points at its AreaEntry, so the tables must outlive the reporting.
 */
#include "pass/count_overflow_findings.hpp"

#include <gtest/gtest.h>

#include <string>

#include "capture.hpp"
#include "intake/traffic_tables.hpp"
#include "pass/pass_findings.hpp"
#include "stat_writer.hpp"

namespace tarnwick {
namespace {

using testing::address;
using testing::capture;

// Each overflow of the tables, reported on the channel in `form`.
std::string reported(const TrafficTables& tables, bool quiet, bool gnu) {
    // Console and Diagnostics are built afresh on the captured stream, so nothing carries over
    // from one call to the next.
    return capture([&](std::FILE* stream) {
        const Console console(stream, quiet);
        Diagnostics diagnostics(
            console, gnu ? Diagnostics::Form::console_and_errors : Diagnostics::Form::console);
        for (const CountOverflow& overflow : tables.overflows()) {
            diagnostics.report(count_overflow(overflow, "hub.cfg"));
        }
    });
}

TEST(CountOverflowFindings, OneProblemLinePerOverflowEvenWhenQuiet) {
    TrafficTables tables;
    const AreaEntry& echo = tables.find_or_add_area("FIDO.ECHO").entry();
    // The explicit length of 9 keeps the embedded NUL in the area name; a plain literal would end
    // at "NUL". The console line expected below shows the name only up to that NUL.
    const AreaEntry& other = tables.find_or_add_area(std::string_view("NUL\0AFTER", 9)).entry();
    tables.note_overflow({&echo, address("2:250/1.3")});
    tables.note_overflow({&echo, std::nullopt});
    // With neither area nor node the overflow belongs to the inbound totals; with a null area and
    // a node, to the node totals.
    tables.note_overflow({});
    tables.note_overflow({&other, std::nullopt});
    tables.note_overflow({nullptr, address("2:250/7")});
    // This repeats the first overflow, so six notes give five lines, in the order first noted.
    tables.note_overflow({&echo, address("2:250/1.3")});

    // The second round reads the same tables, so reporting must leave the overflows in place.
    for (const bool quiet : {false, true}) {
        EXPECT_EQ(reported(tables, quiet, false),
                  " ! Count overflow in area FIDO.ECHO, node 2:250/1.3: held at the maximum!\n\r"
                  " ! Count overflow in area FIDO.ECHO: held at the maximum!\n\r"
                  " ! Count overflow in the inbound totals: held at the maximum!\n\r"
                  " ! Count overflow in area NUL: held at the maximum!\n\r"
                  " ! Count overflow in the node totals, node 2:250/7: held at the maximum!\n\r");
    }
}

// In this form the console line comes first and its error follows, overflow by overflow, even
// though the console is quiet.
TEST(CountOverflowFindings, AnErrorInTheGnuFormToo) {
    TrafficTables tables;
    const AreaEntry& echo = tables.find_or_add_area("FIDO.ECHO").entry();
    tables.note_overflow({&echo, address("2:250/1.3")});
    tables.note_overflow({nullptr, address("2:250/7")});
    EXPECT_EQ(reported(tables, true, true),
              " ! Count overflow in area FIDO.ECHO, node 2:250/1.3: held at the maximum!\n\r"
              "\nhub.cfg: error: count overflow in area 'FIDO.ECHO', node 2:250/1.3: held at the "
              "largest 64-bit value, which the report shows instead of the true sum "
              "[count-overflow]\n"
              " ! Count overflow in the node totals, node 2:250/7: held at the maximum!\n\r"
              "\nhub.cfg: error: count overflow in the node totals of node 2:250/7: held at the "
              "largest 64-bit value, which the report shows instead of the true sum "
              "[count-overflow]\n");
}

// The console keeps its lines and their order: the excluded addresses, then
// the tables' overflows, then the report's; each one counts as an error.
TEST(ReportDoubts, ConsoleLinesInTheirOrderAndEveryDoubtCounted) {
    TrafficTables tables;
    const AreaEntry& echo = tables.find_or_add_area("FIDO.ECHO").entry();
    tables.note_overflow({&echo, address("2:250/1.3")});
    ReportDoubts doubts;
    // An empty overflow held by the report itself, not by the tables; it gives the inbound totals
    // line, which comes last.
    doubts.held.note({});
    doubts.bill_without_payer = true;
    doubts.excluded_unseen = {address("2:250/9")};
    std::size_t errors = 0;
    EXPECT_EQ(capture([&](std::FILE* stream) {
                  const Console console(stream, true);
                  Diagnostics diagnostics(console);
                  report_doubts(doubts, tables, "hub.cfg", diagnostics);
                  // The count is copied out here because the Diagnostics ends with the lambda.
                  errors = diagnostics.errors();
              }),
              " ! Excluded node (2:250/9) is in no row of NODE TOTALS!\n\r"
              " ! Count overflow in area FIDO.ECHO, node 2:250/1.3: held at the maximum!\n\r"
              " ! Count overflow in the inbound totals: held at the maximum!\n\r");
    // Three come from the lines above; the fourth is bill_without_payer, which counts as an error
    // but has no console line in this form.
    EXPECT_EQ(errors, 4u);
}

}  // namespace
}  // namespace tarnwick
