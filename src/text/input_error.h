#pragma once
#include <stdexcept>
#include <string>

namespace zelqor {

// A refused input: a text that is not a number, a count outside its range, a mesh too large.
// The message is for the user as it stands (Chinese, names the field by its label).
class InputError : public std::runtime_error {
   public:
    explicit InputError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zelqor
