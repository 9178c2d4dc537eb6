#pragma once

namespace ab {

// The catalogue merge after an application update: the built-in table decides which items
// exist and in which order; an item the player already had keeps every field as stored (not
// only ownership and level), a new item arrives with its built-in values, and a stored item the
// table no longer has is dropped.
struct CatalogueMerge {
    template <typename Table>
    static Table Merge(const Table& stored, const Table& builtIn) {
        Table merged = builtIn;
        for (auto& slot : merged.data) {
            for (const auto& old : stored.data) {
                if (old.name == slot.name) {  // the first namesake wins
                    slot = old;
                    break;
                }
            }
        }
        return merged;
    }
};

}  // namespace ab
