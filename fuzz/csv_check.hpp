#pragma once
// A strict CSV reader (RFC 4180 quoting, "\n" line ends) for the fuzz
// targets. A field is either plain, without comma, quote, CR or LF, or in
// double quotes with every quote inside doubled; every record, the last one
// too, ends in "\n". It hands out the records one by one with their fields
// unquoted, and says when the text breaks a rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The checker is no part of what is fuzzed: without coverage instrumentation
// it costs less and does not draw the fuzzer to its own branches.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("coverage"))), apply_to = function)
#endif

namespace tarnwick::fuzzing {

using CsvRecord = std::vector<std::string>;

class CsvReader {
  public:
    explicit CsvReader(std::string_view text) : text_(text) {}

    /// Reads the next record into `record`, reusing its strings; false at the
    /// end of the text or at the first broken rule, which broken() then tells.
    bool next(CsvRecord& record) {
        if (broken_ || at_ >= text_.size()) return false;
        std::size_t fields = 0;
        for (;;) {
            if (fields == record.size()) record.emplace_back();
            std::string& field = record[fields++];
            field.clear();
            bool read;
            if (peek() == '"') {
                ++at_;
                read = quoted_field(field);
            } else {
                read = plain_field(field);
            }
            if (!read || at_ >= text_.size()) return fail();  // no line end
            const char separator = text_[at_++];
            if (separator == '\n') break;
            if (separator != ',') return fail();  // text after a closing quote
        }
        record.resize(fields);
        return true;
    }

    bool broken() const { return broken_; }

  private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool fail() {
        broken_ = true;
        return false;
    }

    // From just after the opening quote to just after the closing one.
    bool quoted_field(std::string& field) {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c != '"') {
                field += c;
            } else if (peek() == '"') {
                field += '"';
                ++at_;
            } else {
                return true;
            }
        }
        return false;  // no closing quote
    }

    bool plain_field(std::string& field) {
        while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n') {
            const char c = text_[at_++];
            if (c == '"' || c == '\r') return false;
            field += c;
        }
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool broken_ = false;
};

/// Every record of `text`, or nothing when it breaks a rule.
inline std::optional<std::vector<CsvRecord>> read_csv(std::string_view text) {
    CsvReader reader(text);
    std::vector<CsvRecord> records;
    for (CsvRecord record; reader.next(record);) records.push_back(record);
    if (reader.broken()) return std::nullopt;
    return records;
}

}  // namespace tarnwick::fuzzing

#if defined(__clang__)
#pragma clang attribute pop
#endif
