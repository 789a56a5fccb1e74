/*
 * Turns a SettingMap into JSON text and back. Writing walks the map in key order and appends to
 * one string, passing keys and text values through AppendQuoted. Reading puts a Reader over the
 * caller's text, whose methods share one cursor, _at, that moves on as characters are accepted.
 * The first mismatch ends the parse: the message and the cursor's byte position go into the
 * caller's error string and an empty optional travels back up, so a half-read map is never
 * returned.
 */
#include "Platform/Store/SettingsJson.h"

#include "Platform/Core/Utf16.h"

#include <limits>

namespace Platform {

namespace {

constexpr char kFirstPrintable = 0x20;
constexpr int kHexDigitsPerEscape = 4;
constexpr int kHexBase = 16;
constexpr int kDecimalBase = 10;
constexpr std::string_view kHexDigits = "0123456789abcdef";

// Bytes from 0x80 up pass through unchanged, so UTF-8 sequences are copied as they are and not
// checked here.
void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < static_cast<unsigned char>(kFirstPrintable)) {
                auto byte = static_cast<unsigned char>(c);
                out += "\\u00";
                out += kHexDigits[byte / kHexBase];
                out += kHexDigits[byte % kHexBase];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A strict reader for exactly the shape Write produces (any JSON white space allowed).
class Reader
{
public:
    explicit Reader(std::string_view text) : _text(text) {}

    // Good for one call per Reader, since the cursor is not reset.
    std::optional<SettingMap> ReadObject(std::string& error)
    {
        SettingMap values;
        SkipSpace();
        if (!Take('{')) return Fail(error, "expected '{'");
        SkipSpace();
        if (!Take('}')) {
            for (;;) {
                // After a comma the loop needs another key, so {"a":1,} fails at the closing brace
                // with "expected a string".
                SkipSpace();
                std::string key;
                if (!ReadString(key, error)) return std::nullopt;
                SkipSpace();
                if (!Take(':')) return Fail(error, "expected ':'");
                SkipSpace();
                std::optional<SettingValue> value = ReadValue(error);
                if (!value) return std::nullopt;
                values.insert_or_assign(std::move(key), std::move(*value));
                SkipSpace();
                if (Take(',')) continue;
                if (Take('}')) break;
                return Fail(error, "expected ',' or '}'");
            }
        }
        SkipSpace();
        if (_at != _text.size()) return Fail(error, "text after the object");
        return values;
    }

private:
    // Returns nullopt_t so that methods with different optional results can return it directly.
    // The position is read from _at at the time of the call, so the cursor must already stand
    // where the error should point.
    std::nullopt_t Fail(std::string& error, std::string_view what) const
    {
        error = std::string(what) + " at byte " + std::to_string(_at);
        return std::nullopt;
    }

    bool FailString(std::string& error, std::string_view what) const
    {
        Fail(error, what);
        return false;
    }

    bool Take(char c)
    {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    void SkipSpace()
    {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\t' || _text[_at] == '\n' || _text[_at] == '\r'))
            ++_at;
    }

    std::optional<SettingValue> ReadValue(std::string& error)
    {
        if (_at < _text.size() && _text[_at] == '"') {
            std::string text;
            if (!ReadString(text, error)) return std::nullopt;
            return SettingValue(std::move(text));
        }
        // Whatever does not open with a quote is tried as an integer, so true, null, arrays and
        // nested objects end there with "expected a string or an integer".
        return ReadInteger(error);
    }

    std::optional<SettingValue> ReadInteger(std::string& error)
    {
        bool negative = Take('-');
        size_t digitsStart = _at;
        // One past the magnitude of INT32_MIN, so both limits are checked the same way.
        constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
        int64_t magnitude = 0;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
            magnitude = magnitude * kDecimalBase + (_text[_at] - '0');
            // Checked after each digit, before the next multiplication, so the 64-bit magnitude
            // cannot overflow however long the number is.
            if (magnitude > kLimit) return Fail(error, "integer out of range");
            ++_at;
        }
        size_t digits = _at - digitsStart;
        if (digits == 0) return Fail(error, "expected a string or an integer");
        if (digits > 1 && _text[digitsStart] == '0') return Fail(error, "leading zero");
        if (_at < _text.size() && (_text[_at] == '.' || _text[_at] == 'e' || _text[_at] == 'E'))
            return Fail(error, "only integers are stored");
        int64_t value = negative ? -magnitude : magnitude;
        // Only the positive side can still be too large: 2147483648 passes the limit in the loop,
        // is valid as -2147483648 and is refused without the sign.
        if (value > std::numeric_limits<int32_t>::max()) return Fail(error, "integer out of range");
        return SettingValue(static_cast<int32_t>(value));
    }

    // Appends to out while decoding, so out holds a partial text when the result is false; both
    // callers then drop it.
    bool ReadString(std::string& out, std::string& error)
    {
        if (!Take('"')) return FailString(error, "expected a string");
        for (;;) {
            if (_at >= _text.size()) return FailString(error, "unterminated string");
            char c = _text[_at++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < static_cast<unsigned char>(kFirstPrintable)) {
                // Step back so the error names the offending byte and not the one after it.
                --_at;
                return FailString(error, "control character in a string");
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_at >= _text.size()) return FailString(error, "unterminated string");
            char escape = _text[_at++];
            switch (escape) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<char16_t> unit = ReadHexUnit();
                if (!unit) return FailString(error, "bad \\u escape");
                // Joins an escaped surrogate pair into one UTF-8 sequence.
                Utf16::AppendCodeUnit(out, *unit);
                break;
            }
            default:
                --_at;
                return FailString(error, "bad escape");
            }
        }
    }

    // Takes four hex digits in either case, most significant first: 00e9 builds 0, 0, 14, 233. The
    // cursor moves only when all four are valid, so a failure is reported at the first expected
    // digit.
    std::optional<char16_t> ReadHexUnit()
    {
        if (_text.size() - _at < kHexDigitsPerEscape) return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < kHexDigitsPerEscape; ++i) {
            char c = _text[_at + static_cast<size_t>(i)];
            unsigned digit = 0;
            if (c >= '0' && c <= '9')
                digit = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                digit = static_cast<unsigned>(c - 'a' + kDecimalBase);
            else if (c >= 'A' && c <= 'F')
                digit = static_cast<unsigned>(c - 'A' + kDecimalBase);
            else
                return std::nullopt;
            value = value * kHexBase + digit;
        }
        _at += kHexDigitsPerEscape;
        return static_cast<char16_t>(value);
    }

    // Not owned: the characters must outlive the Reader, which Read ensures by using it as a
    // temporary within one call.
    std::string_view _text;
    // Next unread byte, never above _text.size(), which keeps the subtraction in ReadHexUnit from
    // wrapping.
    size_t _at = 0;
};

} // namespace

std::string SettingsJson::Write(const SettingMap& values)
{
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : values) {
        // The separator goes before a member, so no comma trails the last one; Read would refuse
        // it.
        out += first ? "\n  " : ",\n  ";
        first = false;
        AppendQuoted(out, key);
        out += ": ";
        if (const auto* number = std::get_if<int32_t>(&value))
            out += std::to_string(*number);
        else
            AppendQuoted(out, std::get<std::string>(value));
    }
    // An empty map gives {} and a newline, without the line break that otherwise precedes the
    // closing brace.
    out += first ? "}\n" : "\n}\n";
    return out;
}

std::optional<SettingMap> SettingsJson::Read(std::string_view text, std::string& error)
{
    return Reader(text).ReadObject(error);
}

} // namespace Platform
