#include "platform/core/SearchCache.h"

#include <utility>

namespace Platform {

const std::vector<void*>* SearchCache::Find(const Node& node, const std::type_info& type, Kind kind,
                                            bool includeInactive) const {
    if (answersVersion_ != version_) return nullptr;
    // A handful of answers at most: a few classes asked for from a few roots.
    for (const Answer& answer : answers_)
        if (answer.node == &node && answer.type == &type && answer.kind == kind &&
            answer.includeInactive == includeInactive)
            return &answer.found;
    return nullptr;
}

void SearchCache::Store(const Node& node, const std::type_info& type, Kind kind, bool includeInactive,
                        std::vector<void*> found) {
    if (answersVersion_ != version_) {
        answers_.clear();
        answersVersion_ = version_;
    }
    answers_.push_back({&node, &type, kind, includeInactive, std::move(found)});
}

}  // namespace Platform
