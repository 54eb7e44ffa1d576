// A small strict JSON reader and writer for the engine protocol. What an engine writes is not
// trusted: the reader takes exactly one value per line (RFC 8259, no comments, no trailing commas,
// no duplicate keys, no lone surrogates, nesting and size bounded) and says what is wrong with
// anything else.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::sim {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) { }
    Json(bool b)
        : kind_(Kind::Bool)
        , bool_(b) { }
    Json(int n)
        : kind_(Kind::Number)
        , number_(n)
        , integral_(true) { }
    Json(long long n)
        : kind_(Kind::Number)
        , number_(static_cast<double>(n))
        , integral_(true) { }
    Json(const char* s)
        : kind_(Kind::String)
        , string_(s) { }
    Json(std::string s)
        : kind_(Kind::String)
        , string_(std::move(s)) { }
    Json(Array a)
        : kind_(Kind::Array)
        , array_(std::make_shared<Array>(std::move(a))) { }
    Json(Object o)
        : kind_(Kind::Object)
        , object_(std::make_shared<Object>(std::move(o))) { }

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsObject() const { return kind_ == Kind::Object; }
    bool IsArray() const { return kind_ == Kind::Array; }
    // A number that is a whole number within the range of int.
    std::optional<int> AsInt() const;
    std::optional<bool> AsBool() const;
    const std::string* AsString() const { return IsString() ? &string_ : nullptr; }
    const Array* AsArray() const { return IsArray() ? array_.get() : nullptr; }
    const Object* AsObject() const { return IsObject() ? object_.get() : nullptr; }
    // The member of an object, or nullptr (also when this is no object).
    const Json* Find(const std::string& key) const;

    // Compact text on one line, keys in sorted order.
    std::string Dump() const;

private:
    friend class JsonReader;
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    double number_ = 0;
    bool integral_ = false;
    std::string string_;
    std::shared_ptr<Array> array_;
    std::shared_ptr<Object> object_;
};

struct JsonParse {
    std::optional<Json> value;
    std::string error; // what is wrong and where, when there is no value
};

// Reads exactly one JSON value from the text (white space around it allowed).
JsonParse ParseJson(std::string_view text);

// The text in JSON's string quoting.
std::string JsonQuote(std::string_view text);

} // namespace quorvane::sim
