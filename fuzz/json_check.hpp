#pragma once
// A strict JSON checker (RFC 8259) for the fuzz targets: recursive descent
// over the whole text, which must be exactly one value with optional
// whitespace around it. Strings must be valid UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF) and their \u escapes must pair their
// surrogates; objects must not repeat a key. It only says whether the text
// is JSON, and where it stops being so.

#include <cstddef>
#include <string_view>
#include <vector>

// The checker is no part of what is fuzzed: without coverage instrumentation
// it costs less and does not draw the fuzzer to its own branches.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("coverage"))), apply_to = function)
#endif

namespace tarnwick::fuzzing {

class JsonCheck {
  public:
    /// Checks `text`; valid() says the outcome, error_at() where it failed.
    explicit JsonCheck(std::string_view text) : text_(text) {
        valid_ = value(0) && (skip_whitespace(), at_ == text_.size());
    }

    bool valid() const { return valid_; }
    std::size_t error_at() const { return at_; }

  private:
    // Deeper than any report, shallow enough for the stack.
    static constexpr int max_depth = 64;

    bool at_end() const { return at_ >= text_.size(); }
    unsigned char peek() const { return at_end() ? 0 : static_cast<unsigned char>(text_[at_]); }

    bool take(char c) {
        if (at_end() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    bool take_word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    void skip_whitespace() {
        while (!at_end() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }

    bool value(int depth) {
        skip_whitespace();
        if (depth > max_depth) return false;
        switch (peek()) {
            case '{':
                return object(depth + 1);
            case '[':
                return array(depth + 1);
            case '"':
                return string();
            case 't':
                return take_word("true");
            case 'f':
                return take_word("false");
            case 'n':
                return take_word("null");
            default:
                return number();
        }
    }

    // The keys of the objects being read are kept on one stack, so that an
    // object costs no allocation of its own.
    bool object(int depth) {
        take('{');
        skip_whitespace();
        if (take('}')) return true;
        const std::size_t first_key = keys_.size();
        bool read = true;
        do {
            skip_whitespace();
            const std::size_t key_start = at_;
            read = string();
            if (!read) break;
            const std::string_view key = text_.substr(key_start, at_ - key_start);
            for (std::size_t i = first_key; i < keys_.size(); ++i) {
                if (keys_[i] == key) read = false;
            }
            keys_.push_back(key);
            skip_whitespace();
            read = read && take(':') && value(depth);
            if (!read) break;
            skip_whitespace();
        } while (take(','));
        keys_.resize(first_key);
        return read && take('}');
    }

    bool array(int depth) {
        take('[');
        skip_whitespace();
        if (take(']')) return true;
        do {
            if (!value(depth)) return false;
            skip_whitespace();
        } while (take(','));
        return take(']');
    }

    bool digits() {
        const std::size_t start = at_;
        while (peek() >= '0' && peek() <= '9') ++at_;
        return at_ > start;
    }

    // -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
    bool number() {
        take('-');
        if (!take('0')) {
            if (peek() < '1' || peek() > '9') return false;
            digits();
        }
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }

    bool hex4(unsigned& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char c = peek();
            unsigned digit;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
            code = code * 16 + digit;
            ++at_;
        }
        return true;
    }

    // After "\u": four hex digits, and a high surrogate's low partner.
    bool unicode_escape() {
        unsigned code;
        if (!hex4(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate alone
        if (code < 0xD800 || code > 0xDBFF) return true;
        unsigned low;
        return take('\\') && take('u') && hex4(low) && low >= 0xDC00 && low <= 0xDFFF;
    }

    bool escape() {
        switch (peek()) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                ++at_;
                return true;
            case 'u':
                ++at_;
                return unicode_escape();
            default:
                return false;
        }
    }

    bool continuation_byte(unsigned& code) {
        const unsigned char c = peek();
        if ((c & 0xC0) != 0x80) return false;
        code = code << 6 | (c & 0x3Fu);
        ++at_;
        return true;
    }

    // One UTF-8 sequence of two to four bytes, lead byte first: the shortest
    // form of a code point that is no surrogate and at most U+10FFFF.
    bool utf8_sequence() {
        const unsigned char lead = peek();
        int more = 0;
        unsigned least = 0;  // the smallest code point with this many bytes
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            least = 0x10000;
        } else {
            return false;  // a continuation byte, C0, C1 or F5 and up
        }
        unsigned code = lead & (0x3Fu >> more);
        ++at_;
        for (int i = 0; i < more; ++i) {
            if (!continuation_byte(code)) return false;
        }
        return code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }

    bool string() {
        if (!take('"')) return false;
        while (!at_end()) {
            const unsigned char c = peek();
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                ++at_;
                if (!escape()) return false;
            } else if (c >= 0x80) {
                if (!utf8_sequence()) return false;
            } else {
                ++at_;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::string_view> keys_;  ///< of the objects open, outermost first
    bool valid_ = false;
};

}  // namespace tarnwick::fuzzing

#if defined(__clang__)
#pragma clang attribute pop
#endif
