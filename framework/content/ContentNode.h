#pragma once
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Zu::Data {

// One value inside a content file, with typed access that fails with a
// ContentError naming the file, the value's JSON pointer and what was
// expected. A node points into its ContentFile and must not outlive it.
//
// Member getters (Int("MoveCount"), ...) need this node to be an object
// holding the member; the As... getters read the node itself, for array
// elements. Integers must be whole JSON numbers (3, not 3.0) that fit an
// int; a float accepts any number.
class ContentNode {
public:
    // No list of the game's content comes near this; a file with a longer
    // one is refused before anything is built from it.
    static constexpr std::size_t kMaxElements = 256;

    ContentNode(const nlohmann::json& value, const std::string& file, std::string pointer);

    const std::string& Pointer() const { return pointer; }
    const std::string& File() const { return *file; }

    bool Has(std::string_view member) const;
    // The member as it is, for checks of the loader's own; when it is
    // missing, fails with `expected` and says so.
    ContentNode Member(std::string_view member, const std::string& expected) const;
    ContentNode Object(std::string_view member) const;
    ContentNode Array(std::string_view member) const;
    int Int(std::string_view member) const;
    int Int(std::string_view member, int min, int max) const;
    float Float(std::string_view member) const;
    bool Bool(std::string_view member) const;
    std::string String(std::string_view member) const;
    // Names is a list of (name, value) pairs; the member must hold one of
    // the names, spelt exactly.
    template <typename Names>
    auto Enum(std::string_view member, const Names& names) const;

    // Array elements, from 0 to Size() - 1.
    std::size_t Size() const;
    ContentNode At(std::size_t index) const;

    ContentNode AsObject() const;
    ContentNode AsArray() const;
    int AsInt() const;
    int AsInt(int min, int max) const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    template <typename Names>
    auto AsEnum(const Names& names) const;

    // The names of this object's members, sorted (the JSON reader keeps
    // them so).
    std::vector<std::string> MemberNames() const;
    // Fails on the first member of this object that is not in known, so a
    // misspelt optional member does not go unnoticed.
    void ExpectOnlyMembers(std::initializer_list<std::string_view> known) const;
    // Fails here: "<file>: <pointer>: <expected>".
    [[noreturn]] void Fail(const std::string& expected) const;

private:
    bool IsString() const;
    std::string_view StringView() const;  // only when IsString()
    template <typename Names>
    static std::string Choices(const Names& names);
    static std::string Escaped(std::string_view member);

    const nlohmann::json* value;
    const std::string* file;
    std::string pointer;
};

template <typename Names>
std::string ContentNode::Choices(const Names& names) {
    std::string choices = "expected one of ";
    for (const auto& entry : names) {
        if (&entry != &*std::begin(names)) choices += ", ";
        choices += entry.first;
    }
    return choices;
}

template <typename Names>
auto ContentNode::Enum(std::string_view member, const Names& names) const {
    return Member(member, Choices(names)).AsEnum(names);
}

template <typename Names>
auto ContentNode::AsEnum(const Names& names) const {
    if (IsString())
        for (const auto& [name, choice] : names)
            if (name == StringView()) return choice;
    Fail(Choices(names));
}

}  // namespace Zu::Data
