#include "building/surface_cache.h"

#include "analysis/progress.h"
#include "input/column_input.h"
#include "surface/pmm_surface.h"

namespace zelqor {

namespace {

std::string key_of(const FormInputs& inputs) {
    std::string key;
    // Every field's text in the order of Field, each after its length, so no two lists of
    // texts give one key.
    for (const std::string& text : inputs.texts()) {
        key += std::to_string(text.size());
        key += ':';
        key += text;
    }
    return key;
}

}  // namespace

std::shared_ptr<const SectionSurface> SurfaceCache::surface(const FormInputs& inputs,
                                                            const Progress* stop) {
    const std::string key = key_of(inputs);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = surfaces_.find(key);
        if (it != surfaces_.end()) return it->second;
    }
    auto made = std::make_shared<SectionSurface>();
    // The chain checks its own progress for a stop: each step it reports passes on `stop`'s.
    Progress progress([&progress, stop](int) {
        if (stop && stop->cancelled()) progress.cancel();
    });
    if (stop) stop->throw_if_cancelled();
    const PmmSurface surface = run_surface_chain(made->model, read_column_input(inputs), progress);
    store_surface(made->model, surface);
    made->warning = surface.warning;
    ++generated_;
    std::lock_guard<std::mutex> lock(mutex_);
    return surfaces_.try_emplace(key, std::move(made)).first->second;
}

}  // namespace zelqor
