// Json to and from text. The parsing library is slow to compile, so this is the one file that includes it.
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace vantoria {
namespace {

// Copying and destroying a value recurse, so nesting must stay far from the depth of the stack.
constexpr size_t kMaxDepth = 100;

// Receives the parser's events and builds the tree in place: a container is put into its parent
// when it opens, then filled through the pointers in open, whose last entry is the innermost.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(int64_t number) override { return Add(number); }
    bool number_unsigned(uint64_t number) override {
        // Whole numbers past the int64_t range, from 9223372036854775808 on, become doubles and
        // may lose their last digits.
        return std::in_range<int64_t>(number) ? Add(static_cast<int64_t>(number)) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& text) override {
        nextKey = std::move(text);
        return true;
    }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        constexpr size_t kMaxLength = 200;
        const std::string_view text = error.what();
        // Cuts the library's bracketed tag off the front and keeps at most 200 bytes of the rest.
        // Throwing here is what ends the parse.
        throw Error("{}", text.substr(text.find("] ") + 2, kMaxLength));
    }

private:
    Json& Place(Json value) {
        if (open.empty()) return root = std::move(value);
        Json& parent = *open.back();
        // Set replaces a member of the same name, so of {"a":1,"a":2} the 2 stays.
        return parent.IsArray() ? parent.Push(std::move(value)) : parent.Set(nextKey, std::move(value));
    }
    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        // The outermost container opens at size 0, so 100 levels pass and the 101st throws.
        if (open.size() == kMaxDepth) throw Error("nested more than {} deep", kMaxDepth);
        // The pointer stays good because the parent's vector gains nothing more until this child
        // is closed and popped.
        open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Json*> open;
    std::string nextKey;
};

std::string Quoted(const std::string& text) {
    // Letters beyond ASCII are written as they are. Bytes that are not UTF-8 become the
    // replacement character, where the library's default would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Always with a decimal place or an exponent, so that it reads back as a fraction. JSON has no infinity.
std::string FractionText(double number) {
    std::string text = fmt::format("{}", std::isfinite(number) ? number : 0.0);
    // 2.0 formats as "2" and gets its ".0"; 1e+20 has an exponent and stays. Without this, 2.0
    // would read back as an integer.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string ScalarText(const Json& json) {
    if (json.IsNull()) return "null";
    if (json.IsBool()) return json.AsBool() ? "true" : "false";
    // Must come before IsNumber, which is true for integers too.
    if (json.IsInteger()) return std::to_string(json.AsInt64());
    return json.IsNumber() ? FractionText(json.AsDouble()) : Quoted(json.AsString());
}

void Write(const Json& json, int indent, size_t depth, std::string& text) {
    if (!json.IsArray() && !json.IsObject()) {
        text += ScalarText(json);
        return;
    }
    const auto breakLine = [&](size_t level) {
        if (indent > 0) text.append("\n").append(level * indent, ' ');
    };
    text += json.IsArray() ? '[' : '{';
    for (size_t i = 0; i < json.size(); ++i) {
        if (i > 0) text += ',';
        breakLine(depth + 1);
        if (json.IsObject()) text += Quoted(json.AsObject()[i].first) + (indent > 0 ? ": " : ":");
        Write(json.IsArray() ? json.AsArray()[i] : json.AsObject()[i].second, indent, depth + 1, text);
    }
    // An empty container stays closed up as [] or {} even with an indent.
    if (json.size() > 0) breakLine(depth);
    text += json.IsArray() ? ']' : '}';
}

}  // namespace

Json Json::Parse(std::string_view text, Comments comments) {
    Builder builder;
    const bool strict = true;
    // Strict refuses stray text after the first value. The result is not looked at, since a syntax
    // error leaves through the throw in parse_error.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, strict,
                              comments == Comments::Allowed);
    return std::move(builder.root);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    std::string text;
    Write(*this, indent, 0, text);
    return text;
}

}  // namespace vantoria
