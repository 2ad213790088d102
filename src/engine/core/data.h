#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

/// A JSON-shaped value: the fields of a template, a setting, a state machine. Reading never fails: a missing member
/// is a null value, and a value of another kind gives the fallback.
class Data {
public:
    enum class Kind { Null, Bool, Number, String, List, Record };
    struct Member;

    Data();
    Data(bool value);
    Data(int value);
    Data(double value);
    Data(std::string value);
    Data(const char* value);
    Data(std::vector<Data> items);
    Data(std::vector<Member> members);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    /// Comments are allowed. On failure `error`, when given, says where.
    static std::optional<Data> Parse(std::string_view json, std::string* error = nullptr);
    std::string ToJson() const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isList() const { return kind_ == Kind::List; }
    bool isRecord() const { return kind_ == Kind::Record; }

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    /// A list of numbers, or one number for every axis.
    Vec2 AsVec2(Vec2 fallback = Vec2{0}) const;
    Vec3 AsVec3(Vec3 fallback = Vec3{0}) const;
    /// "#RRGGBB", "#RRGGBBAA" or a list of three or four channels.
    Color AsColor(Color fallback = kWhite) const;

    const Data& operator[](std::string_view name) const;
    const Data& operator[](std::size_t index) const;
    bool Has(std::string_view name) const { return !(*this)[name].isNull(); }
    std::span<const Data> items() const { return items_; }
    /// In the order in which they were written.
    const std::vector<Member>& members() const { return members_; }

    /// Makes this a record and adds or replaces a member.
    void Set(std::string_view name, Data value);

private:
    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string string_;
    std::vector<Data> items_;
    std::vector<Member> members_;
};

struct Data::Member {
    std::string name;
    Data value;
};

} // namespace corvane
