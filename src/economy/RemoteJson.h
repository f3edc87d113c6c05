#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace topfloor::remotejson {

// The reading of the remote configuration's JSON texts: members are found by name, unknown ones are skipped and
// missing ones keep what the record already holds. Anything else that does not fit throws std::invalid_argument,
// so that a faulty text changes nothing.

/// The text's top-level object.
inline nlohmann::json Parse(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw std::invalid_argument("it is not JSON");
    if (!json.is_object()) throw std::invalid_argument("it is not a JSON object");
    return json;
}

inline void Read(const nlohmann::json& json, std::string_view name, int& value) {
    if (!json.is_number_integer()) throw std::invalid_argument(std::string(name) + " is not a whole number");
    value = json.get<int>();
}

inline void Read(const nlohmann::json& json, std::string_view name, std::string& value) {
    if (!json.is_string()) throw std::invalid_argument(std::string(name) + " is not a text");
    value = json.get<std::string>();
}

template <class T>
void Read(const nlohmann::json& json, std::string_view name, std::vector<T>& list);

/// A record with `void ReadJson(const nlohmann::json&)`.
template <class T>
requires requires(T& record, const nlohmann::json& json) {
    record.ReadJson(json);
}
void Read(const nlohmann::json& json, std::string_view name, T& record) {
    if (!json.is_object()) throw std::invalid_argument(std::string(name) + " is not an object");
    record.ReadJson(json);
}

template <class T>
void Read(const nlohmann::json& json, std::string_view name, std::vector<T>& list) {
    if (!json.is_array()) throw std::invalid_argument(std::string(name) + " is not a list");
    list.assign(json.size(), T{});
    for (std::size_t i = 0; i < json.size(); ++i)
        Read(json[i], std::string(name) + "[" + std::to_string(i) + "]", list[i]);
}

/// Reads the member `name` of an object into `value`, when there is one.
template <class T>
void Member(const nlohmann::json& object, const char* name, T& value) {
    if (const auto found = object.find(name); found != object.end()) Read(*found, name, value);
}

} // namespace topfloor::remotejson
