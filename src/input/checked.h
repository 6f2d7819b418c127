#pragma once
#include <optional>
#include <utility>

#include "text/input_error.h"

namespace zelqor {

// A part of the column input, converted and checked when the form is read: either its value or
// the InputError its texts gave. Reading a part that was refused throws that error, so a chain
// that uses the part fails with today's message and a chain that does not use it is not
// stopped by a bad text it never reads.
template <class T>
class Checked {
   public:
    Checked() : error_(InputError("")) {}

    // Runs `read` (a function returning T) and keeps its value or its InputError.
    template <class Read>
    static Checked of(Read&& read) {
        Checked part;
        try {
            part.value_.emplace(std::forward<Read>(read)());
            part.error_.reset();
        } catch (const InputError& e) {
            part.error_.emplace(e);
        }
        return part;
    }

    bool ok() const { return value_.has_value(); }
    // The value; throws the part's InputError when its texts were refused.
    const T& get() const {
        if (!value_) throw *error_;
        return *value_;
    }

   private:
    std::optional<T> value_;
    std::optional<InputError> error_;
};

}  // namespace zelqor
