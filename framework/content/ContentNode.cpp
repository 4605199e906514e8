/*
 * Reads typed values out of parsed JSON and turns a mismatch into a ContentError that carries the
 * file and a JSON pointer. A named getter such as Int goes through Member, which finds the child
 * and extends the pointer by one step, then through the child's As... method, which checks the
 * type and converts. Array elements are reached through At and read with the same As... methods. A
 * node owns its pointer text but only refers to the JSON value and the file name.
 */
#include "framework/content/ContentNode.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/content/ContentError.h"

namespace Zu::Data {

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr unsigned long long kLongLongMax = std::numeric_limits<long long>::max();

const std::string kInteger = "expected an integer";
const std::string kNumber = "expected a number";
const std::string kBool = "expected true or false";
const std::string kString = "expected a string";
const std::string kObject = "expected an object";
const std::string kArray = "expected an array";

std::string IntegerFrom(int min, int max) {
    return kInteger + " from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

ContentNode::ContentNode(const nlohmann::json& value, const std::string& file, std::string pointer)
    : value(&value), file(&file), pointer(std::move(pointer)) {}

// Answers false on a node that is not an object instead of failing. A member holding null counts
// as present.
bool ContentNode::Has(std::string_view member) const {
    return value->is_object() && value->find(member) != value->end();
}

// The expected text is used only when the member is absent; one of the wrong type is returned as
// it is and reported by the As... method called on it. If this node is not an object, the error
// names this node, not the member.
ContentNode ContentNode::Member(std::string_view member, const std::string& expected) const {
    if (!value->is_object()) Fail(kObject);
    const auto found = value->find(member);
    // From "/Tasks/0", the member "TargetCount" gives "/Tasks/0/TargetCount"; a missing member is
    // reported under the same pointer a present one would carry.
    const std::string at = pointer + "/" + Escaped(member);
    if (found == value->end()) throw ContentError(*file, at, expected + " (the member is missing)");
    return ContentNode(*found, *file, at);
}

ContentNode ContentNode::Object(std::string_view member) const { return Member(member, kObject).AsObject(); }
ContentNode ContentNode::Array(std::string_view member) const { return Member(member, kArray).AsArray(); }
int ContentNode::Int(std::string_view member) const { return Member(member, kInteger).AsInt(); }
int ContentNode::Int(std::string_view member, int min, int max) const {
    return Member(member, IntegerFrom(min, max)).AsInt(min, max);
}
float ContentNode::Float(std::string_view member) const { return Member(member, kNumber).AsFloat(); }
bool ContentNode::Bool(std::string_view member) const { return Member(member, kBool).AsBool(); }
std::string ContentNode::String(std::string_view member) const { return Member(member, kString).AsString(); }

// Goes through AsArray, so a value that is no array, or one longer than kMaxElements, fails here
// and also in At, which calls this first.
std::size_t ContentNode::Size() const { return AsArray().value->size(); }

ContentNode ContentNode::At(std::size_t index) const {
    const std::size_t size = Size();
    const std::string at = pointer + "/" + std::to_string(index);
    // Checked before the access because the JSON library's operator[] does not throw for an index
    // past the end of a const array.
    if (index >= size)
        throw ContentError(*file, at, "expected an element (the array has " + std::to_string(size) + ")");
    return ContentNode((*value)[index], *file, at);
}

ContentNode ContentNode::AsObject() const {
    if (!value->is_object()) Fail(kObject);
    return *this;
}

ContentNode ContentNode::AsArray() const {
    if (!value->is_array()) Fail(kArray);
    if (value->size() > kMaxElements)
        Fail(kArray + " of at most " + std::to_string(kMaxElements) + " elements (found " +
             std::to_string(value->size()) + ")");
    return *this;
}

int ContentNode::AsInt() const { return AsInt(kIntMin, kIntMax); }

// Both bounds are inclusive. With the full int range a wrong type is reported as plain "expected
// an integer", while a whole number that does not fit still gets the range in its message.
int ContentNode::AsInt(int min, int max) const {
    const bool anyInt = min == kIntMin && max == kIntMax;
    if (!value->is_number_integer()) Fail(anyInt ? kInteger : IntegerFrom(min, max));
    // A positive number beyond long long would wrap when read as one.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > kLongLongMax) Fail(IntegerFrom(min, max));
    // Compared as long long before narrowing: 3000000000 is still itself here and fails against
    // the largest int, 2147483647, whereas casting first would give -1294967296.
    const long long number = value->get<long long>();
    if (number < min || number > max) Fail(IntegerFrom(min, max));
    return static_cast<int>(number);
}

float ContentNode::AsFloat() const {
    if (!value->is_number()) Fail(kNumber);
    // A double beyond a float's range has no float to become.
    const double number = value->get<double>();
    // The negated comparison also rejects NaN, for which <= is false. 1e39 is a valid double but
    // fails here, a float ending near 3.4e38.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Fail(kNumber + " within a float's range");
    return static_cast<float>(number);
}

bool ContentNode::AsBool() const {
    if (!value->is_boolean()) Fail(kBool);
    return value->get<bool>();
}

// No name, path or text of the game's content holds a NUL; one would cut
// the name wherever it is passed on as a C string (a file's path).
std::string ContentNode::AsString() const {
    if (!IsString()) Fail(kString);
    if (StringView().find('\0') != std::string_view::npos) Fail(kString + " without NUL characters");
    return std::string(StringView());
}

bool ContentNode::IsString() const { return value->is_string(); }

// On a value that is not a string, get_ref throws the JSON library's own type error rather than a
// ContentError, hence the IsString test first. The view points into the JSON value and copies
// nothing.
std::string_view ContentNode::StringView() const { return value->get_ref<const std::string&>(); }

std::vector<std::string> ContentNode::MemberNames() const {
    AsObject();
    std::vector<std::string> names;
    for (const auto& [name, member] : value->items()) names.push_back(name);
    return names;
}

// An empty object passes. With "A" and "B" known, an object that also holds "C" fails at the
// pointer of "C" with "expected no such member (known: A, B)".
void ContentNode::ExpectOnlyMembers(std::initializer_list<std::string_view> known) const {
    AsObject();
    for (const auto& [name, member] : value->items()) {
        bool listed = false;
        for (std::string_view k : known) listed = listed || k == name;
        if (listed) continue;
        std::string names;
        for (std::string_view k : known) {
            if (!names.empty()) names += ", ";
            names += k;
        }
        throw ContentError(*file, pointer + "/" + Escaped(name), "expected no such member (known: " + names + ")");
    }
}

void ContentNode::Fail(const std::string& expected) const { throw ContentError(*file, pointer, expected); }

// One pass over the characters, so a "~" just written is not escaped again: "a/b~c" becomes
// "a~1b~0c".
std::string ContentNode::Escaped(std::string_view member) {
    // JSON pointer escapes: "~" is "~0" and "/" is "~1".
    std::string out;
    for (const char c : member) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace Zu::Data
