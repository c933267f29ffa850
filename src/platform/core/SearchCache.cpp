/*
 * Keeps and looks up remembered search results by comparing two counters: stored answers count
 * only while the version they were filed under equals the tree's current one.
 */
#include "platform/core/SearchCache.h"

namespace Platform {

const std::vector<void*>* SearchCache::Find(const Node& node, const std::type_info& type, Kind kind,
                                            bool includeInactive) const {
    if (answersVersion_ != version_) return nullptr;
    // A handful of answers at most: a few classes asked for from a few roots.
    for (size_t i = 0; i < used_; ++i) {
        const Answer& answer = answers_[i];
        if (answer.node == &node && answer.type == &type && answer.kind == kind &&
            answer.includeInactive == includeInactive)
            return &answer.found;
    }
    return nullptr;
}

std::vector<void*>& SearchCache::Store(const Node& node, const std::type_info& type, Kind kind, bool includeInactive) {
    if (answersVersion_ != version_) {
        used_ = 0;
        answersVersion_ = version_;
    }
    // Slots past `used_` are leftovers from earlier versions and are overwritten in place. Growing
    // the vector moves the answers, so a list reference from an earlier Store must not be used
    // afterwards.
    if (used_ == answers_.size()) answers_.emplace_back();
    Answer& answer = answers_[used_++];
    answer.node = &node;
    answer.type = &type;
    answer.kind = kind;
    answer.includeInactive = includeInactive;
    answer.found.clear();
    return answer.found;
}

}  // namespace Platform
