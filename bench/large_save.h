// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <random>

#include "testing/save_builder.h"

namespace tv::bench {

// Random bytes between the generals and the castles make the builder's save `size` bytes long, so
// every whole-roster pass crosses them to reach the castle section.
inline void padBeforeCastles(test::SaveBuilder& builder, std::size_t size) {
    const std::size_t base = builder.build().size();
    std::mt19937_64 rng(11);
    builder.beforeCastles.resize(size - base);
    for (char& c : builder.beforeCastles) {
        c = static_cast<char>(rng());
    }
}

}  // namespace tv::bench
