/*
 * Turns JSON text into a tree of Json values and such a tree back into text. ParseJson gives the
 * text to a JsonReader, which works by recursive descent: Value looks at one character and hands
 * over to the method for that kind of value, and arrays and objects call Value again one level
 * deeper. The reader's methods share one position in the text and one error message; a false
 * return travels up to Read, which adds the byte position. On the way out, Dump walks the tree and
 * uses JsonQuote for strings and keys.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace quorvane::sim {

namespace {
// The outermost value has depth 0, so arrays can stand 33 deep (depths 0 to 32) if the innermost
// is empty. Every level is a recursive call, so without a bound a long row of '[' could exhaust
// the stack.
constexpr int MaxDepth = 32;
} // namespace

// integral_ depends on how a number was written, so 5 gives an int while 5.0 and 5e0 do not. The
// range is compared as double before the cast, because casting a double outside the range of int
// is undefined behaviour.
std::optional<int> Json::AsInt() const {
    if (kind_ != Kind::Number || !integral_ || number_ < std::numeric_limits<int>::min()
        || number_ > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number_);
}

std::optional<bool> Json::AsBool() const {
    if (kind_ != Kind::Bool)
        return std::nullopt;
    return bool_;
}

// The pointer leads into the map this value holds and must not outlive it. Copies of a Json share
// that map through the shared_ptr.
const Json* Json::Find(const std::string& key) const {
    if (kind_ != Kind::Object)
        return nullptr;
    const auto it = object_->find(key);
    return it == object_->end() ? nullptr : &it->second;
}

// Bytes from 0x80 up are copied unchanged: whether they form valid UTF-8 is not checked here.
std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a byte of a UTF-8 sequence is negative and would pass the test for
        // control characters below 0x20; the cast prevents that.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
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
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
    return out;
}

std::string Json::Dump() const {
    switch (kind_) {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return bool_ ? "true" : "false";
    case Kind::Number: {
        // Written without a point or exponent, so that the number is read back as a whole number
        // and AsInt still accepts it.
        if (integral_)
            return std::to_string(static_cast<long long>(number_));
        // Seventeen significant digits are enough to read back the same double. A long case such
        // as -1.7976931348623157e+308 has 24 characters and fits.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", number_);
        // A number written with a fraction or an exponent stays one when read back ("-0e3").
        std::string text = buf;
        if (text.find_first_of(".e") == std::string::npos)
            text += ".0";
        return text;
    }
    case Kind::String:
        return JsonQuote(string_);
    case Kind::Array: {
        std::string out = "[";
        for (std::size_t i = 0; i < array_->size(); ++i)
            out += (i ? "," : "") + (*array_)[i].Dump();
        return out + "]";
    }
    case Kind::Object: {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : *object_) {
            out += (first ? "" : ",") + JsonQuote(key) + ":" + value.Dump();
            first = false;
        }
        return out + "}";
    }
    }
    return "null";
}

// Good for one Read, since position and error are not reset. The view does not own its characters,
// so the text must outlive the reader. The methods for values start at the first character of the
// value and, on success, leave the position just behind its last one.
class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : text_(text) { }

    // The value reaches the result only once the whole text is used up; otherwise it stays empty
    // and the error is set. Positions count from 1: for the text "1 2" the message names byte 3.
    JsonParse Read() {
        JsonParse result;
        SkipSpace();
        Json value;
        if (!Value(value, 0)) {
            result.error = error_ + " at byte " + std::to_string(pos_ + 1);
            return result;
        }
        SkipSpace();
        if (pos_ != text_.size()) {
            result.error = "text after the value at byte " + std::to_string(pos_ + 1);
            return result;
        }
        result.value = std::move(value);
        return result;
    }

private:
    // Returns false so that callers can record the reason and give up in one statement; a message
    // already set is kept.
    bool Fail(const char* what) {
        if (error_.empty())
            error_ = what;
        return false;
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The zero given at the end of the text matches no character the grammar asks for, so callers
    // can compare without testing for the end first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
                break;
            ++pos_;
        }
    }
    // Compares just as many characters as the word has: "truex" passes here, and the x is then
    // refused by the caller that reads on.
    bool Literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word)
            return Fail("not a JSON value");
        pos_ += word.size();
        return true;
    }

    bool Value(Json& out, int depth) {
        if (depth > MaxDepth)
            return Fail("nested too deeply");
        switch (Peek()) {
        case '{':
            return ObjectValue(out, depth);
        case '[':
            return ArrayValue(out, depth);
        case '"': {
            std::string s;
            if (!StringValue(s))
                return false;
            out = Json(std::move(s));
            return true;
        }
        case 't':
            out = Json(true);
            return Literal("true");
        case 'f':
            out = Json(false);
            return Literal("false");
        case 'n':
            out = Json();
            return Literal("null");
        // A stray ']' after a trailing comma and the end of the text also arrive here, and
        // NumberValue refuses them as no JSON value.
        default:
            return NumberValue(out);
        }
    }

    bool ObjectValue(Json& out, int depth) {
        ++pos_;
        Json::Object object;
        SkipSpace();
        if (Peek() == '}') {
            ++pos_;
            out = Json(std::move(object));
            return true;
        }
        for (;;) {
            // After a comma the loop insists on another key, so {"a":1,} fails at the closing
            // brace.
            SkipSpace();
            if (Peek() != '"')
                return Fail("expected a quoted key");
            std::string key;
            if (!StringValue(key))
                return false;
            SkipSpace();
            if (Peek() != ':')
                return Fail("expected ':'");
            ++pos_;
            SkipSpace();
            Json value;
            if (!Value(value, depth + 1))
                return false;
            if (!object.emplace(std::move(key), std::move(value)).second)
                return Fail("a key given twice");
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == '}') {
                ++pos_;
                out = Json(std::move(object));
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    bool ArrayValue(Json& out, int depth) {
        ++pos_;
        Json::Array array;
        SkipSpace();
        if (Peek() == ']') {
            ++pos_;
            out = Json(std::move(array));
            return true;
        }
        for (;;) {
            SkipSpace();
            Json value;
            if (!Value(value, depth + 1))
                return false;
            array.push_back(std::move(value));
            SkipSpace();
            if (Peek() == ',') {
                ++pos_;
                continue;
            }
            if (Peek() == ']') {
                ++pos_;
                out = Json(std::move(array));
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    bool Hex4(unsigned& out) {
        if (pos_ + 4 > text_.size())
            return Fail("a short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<unsigned>(c - 'A' + 10);
            else
                return Fail("a bad \\u escape");
        }
        return true;
    }

    // Expects a code point up to 0x10FFFF that is no surrogate; StringValue sees to that. Shifts
    // bind tighter than & and |, so 0xE9 becomes 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
    static void PutUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | cp >> 6);
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | cp >> 12);
            s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | cp >> 18);
            s += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            s += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One UTF-8 sequence, checked for its form (no overlong forms, no surrogates).
    bool Utf8(std::string& s) {
        const auto c = static_cast<unsigned char>(text_[pos_]);
        int extra = 0;
        unsigned cp = 0;
        // The lead byte tells how many bytes follow and holds the top bits. C0 and C1 could start
        // only overlong forms, and F5 and above would exceed 0x10FFFF, so they are refused at
        // once.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return Fail("text that is not UTF-8");
        }
        if (pos_ + static_cast<std::size_t>(extra) >= text_.size())
            return Fail("text that is not UTF-8");
        for (int i = 1; i <= extra; ++i) {
            const auto d = static_cast<unsigned char>(text_[pos_ + static_cast<std::size_t>(i)]);
            if ((d & 0xC0) != 0x80)
                return Fail("text that is not UTF-8");
            cp = cp << 6 | (d & 0x3Fu);
        }
        // The smallest code point that needs one, two or three further bytes, indexed by extra. E0
        // 80 80 decodes to 0, below 0x800, and is refused as overlong; ED A0 80 decodes to the
        // surrogate 0xD800.
        const unsigned least[] = { 0, 0x80, 0x800, 0x10000 };
        if (cp < least[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return Fail("text that is not UTF-8");
        s.append(text_.substr(pos_, static_cast<std::size_t>(extra) + 1));
        pos_ += static_cast<std::size_t>(extra) + 1;
        return true;
    }

    // Starts on the opening quote and appends to out, so callers pass an empty string.
    bool StringValue(std::string& out) {
        ++pos_;
        for (;;) {
            if (AtEnd())
                return Fail("an unterminated string");
            const auto c = static_cast<unsigned char>(text_[pos_]);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c < 0x20)
                return Fail("a control character in a string");
            // Utf8 moves the position itself, so this must come before the single step below.
            if (c >= 0x80) {
                if (!Utf8(out))
                    return false;
                continue;
            }
            ++pos_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (AtEnd())
                return Fail("an unterminated string");
            const char e = text_[pos_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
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
                unsigned cp = 0;
                if (!Hex4(cp))
                    return false;
                // A low half may not come first, and a high half must be followed directly by an
                // escaped low half.
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    return Fail("a lone surrogate");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low = 0;
                    if (text_.substr(pos_, 2) != "\\u")
                        return Fail("a lone surrogate");
                    pos_ += 2;
                    if (!Hex4(low))
                        return false;
                    if (low < 0xDC00 || low > 0xDFFF)
                        return Fail("a lone surrogate");
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                PutUtf8(out, cp);
                break;
            }
            default:
                return Fail("a bad escape");
            }
        }
    }

    bool NumberValue(Json& out) {
        const std::size_t start = pos_;
        bool integral = true;
        if (Peek() == '-')
            ++pos_;
        // A leading zero ends the whole part, so in 01 the 1 is left over and the caller refuses
        // it.
        if (Peek() == '0') {
            ++pos_;
        } else if (Peek() >= '1' && Peek() <= '9') {
            while (Peek() >= '0' && Peek() <= '9')
                ++pos_;
        } else {
            return Fail("not a JSON value");
        }
        if (Peek() == '.') {
            integral = false;
            ++pos_;
            if (!(Peek() >= '0' && Peek() <= '9'))
                return Fail("a bad number");
            while (Peek() >= '0' && Peek() <= '9')
                ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++pos_;
            if (Peek() == '+' || Peek() == '-')
                ++pos_;
            if (!(Peek() >= '0' && Peek() <= '9'))
                return Fail("a bad number");
            while (Peek() >= '0' && Peek() <= '9')
                ++pos_;
        }
        // strtod needs a closing zero, which a view does not promise, hence the copy.
        const std::string digits(text_.substr(start, pos_ - start));
        const double value = std::strtod(digits.c_str(), nullptr);
        // A number such as 1e999 overflows to infinity, which JSON cannot write.
        if (!std::isfinite(value))
            return Fail("a number out of range");
        // Json has no constructor for a double, so the fields are set directly, which the friend
        // declaration allows.
        out = Json();
        out.kind_ = Json::Kind::Number;
        out.number_ = value;
        // Whole numbers beyond 2^53 are not exact: they are no integers here.
        out.integral_ = integral && std::fabs(value) <= 9007199254740992.0;
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

JsonParse ParseJson(std::string_view text) {
    return JsonReader(text).Read();
}

} // namespace quorvane::sim
