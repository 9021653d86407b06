#pragma once
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrolex {

// The error raised when a text that must be a number is not one; the
// application's error handler shows its message.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline EConvertError InvalidIntegerError(std::string_view Value) {
    std::string message = "'";
    message.append(Value);
    message.append("' is not a valid integer value");
    return EConvertError(message);
}

// A decimal integer with an optional sign, nothing around it, within 32 bits.
inline int StrToInt(std::string_view Value) {
    std::string_view digits = Value;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int result = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // from_chars takes a '-' itself but no '+'; "+-5" must still fail.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
        (digits.size() != Value.size() && digits.front() == '-'))
        throw InvalidIntegerError(Value);
    return result;
}

}  // namespace tavrolex
