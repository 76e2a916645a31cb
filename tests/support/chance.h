#pragma once

#include <random>
#include <vector>

#include "platform/file.h"

namespace zu {

/// The number in that environment variable, if it is set.
long NumberFromEnvironment(const char* variable, long otherwise);

/// The same throws in every run, unless ZU_RANDOM_SEED asks for others.
class Dice {
public:
    std::size_t below(std::size_t bound) { return engine_() % bound; }
    bool percent(std::size_t chance) { return below(100) < chance; }
    template <typename Item>
    const Item& oneOf(const std::vector<Item>& items) {
        return items[below(items.size())];
    }

private:
    std::mt19937 engine_{static_cast<unsigned>(NumberFromEnvironment("ZU_RANDOM_SEED", 2004))};
};

/// With up to a dozen bytes or numbers overwritten, and now and then cut short.
Bytes Damaged(Bytes content, Dice& dice);

}  // namespace zu
