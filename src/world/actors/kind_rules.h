// Rules that differ by kind are tables of rows, each row marked with the editions it holds in; a
// table is indexed by kind once, at compile time, for this edition.
#pragma once

#include "base/build_settings.h"
#include "world/actors/actor.h"

#include <array>
#include <cstddef>

inline constexpr int NUMKINDS = KIND_SPARK + 1;

enum class Editions { Both, First, Second };

constexpr bool InThisEdition(Editions editions) {
    return editions == Editions::Both || (editions == Editions::First) == isFirstEdition;
}

// The row for each kind in this edition, or null for a kind the table does not name.
template <class Row, std::size_t N>
constexpr std::array<const Row*, NUMKINDS> IndexByKind(const Row (&rows)[N]) {
    std::array<const Row*, NUMKINDS> index{};
    for (const Row& row : rows)
        if (InThisEdition(row.editions))
            index[row.kind] = &row;
    return index;
}

template <class Row>
constexpr const Row* RuleFor(const std::array<const Row*, NUMKINDS>& index, objkind_t kind) {
    return static_cast<unsigned>(kind) < NUMKINDS ? index[kind] : nullptr;
}
