#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "analysis/progress.h"
#include "model/form_inputs.h"
#include "model/section_model.h"

namespace zelqor {

// A section's P-M-M surface: the model with the section and the surface (run_surface_chain,
// store_surface), and the warning the chain gave ("" when none).
struct SectionSurface {
    SectionModel model;
    std::string warning;
};

// The surfaces generated so far, keyed by the section's inputs (every control's text), so two
// section files with the same content share one surface, and a later check whose sections have
// not changed generates none. Safe to use from several threads.
class SurfaceCache {
   public:
    // The surface of `inputs`: the cached one, or a new one made by run_surface_chain (which
    // throws InputError for inputs it refuses; nothing is cached then). When `stop` is given,
    // asking it to cancel ends a generation under way by Cancelled, caching nothing.
    std::shared_ptr<const SectionSurface> surface(const FormInputs& inputs,
                                                  const Progress* stop = nullptr);

    // How many surfaces this cache has generated.
    int generated() const { return generated_.load(); }

   private:
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const SectionSurface>> surfaces_;
    std::atomic<int> generated_{0};
};

}  // namespace zelqor
