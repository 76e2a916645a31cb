/*
 * Looks up a row of day-wage rates by category and picks one of its two halves by the study's kind
 * of frame.
 */
#include "core/lib/study/day_wage_rates.h"

namespace zu {
namespace {

// Both halves are filled by position, so the figures must keep the order of the categories and
// space classes. In the first row the fourth class has 1.03 on site and 0.39 by housed trades: 100
// m² count 103 or 39 day-wages.
struct CategoryRates {
    BySpaceClass frameOnSite;
    BySpaceClass frameByHousedTrades;
};

/// A new roof and a demolition have no frame, so they count the same under both tables.
constexpr IkaCategoryTable<CategoryRates> dayWageRates = {{{
    {{{0.62, 0.86, 0.59, 1.03, 0.89, 0.06, 1.35}}, {{0.15, 0.81, 0.15, 0.39, 0.83, 0.06, 0.54}}},
    {{{0, 0.60, 0.51, 0.79, 0.71, 0.05, 0.99}}, {{0, 0.60, 0.15, 0.36, 0.71, 0.05, 0.47}}},
    {{{0, 0.60, 0.51, 0.79, 0.71, 0.05, 0.65}}, {{0, 0.60, 0.15, 0.36, 0.71, 0.05, 0.41}}},
    {{{0, 0.78, 0.62, 1.04, 0.86, 0.06, 1.29}}, {{0, 0.78, 0.17, 0.46, 0.86, 0.06, 0.61}}},
    {{{0, 0.51, 0.51, 0, 0.51, 0.03, 0.51}}, {{0, 0.51, 0.14, 0, 0.51, 0.03, 0.16}}},
    {{{0, 0.51, 0.51, 0, 0, 0.04, 0.76}}, {{0, 0.51, 0.14, 0, 0, 0.04, 0.32}}},
    {{{0, 0.48, 0.48, 0, 0, 0.04, 0.51}}, {{0, 0.48, 0.14, 0, 0, 0.04, 0.16}}},
    {{{0, 0.31, 0.31, 0, 0, 0, 0.31}}, {{0, 0.31, 0.13, 0, 0, 0, 0.13}}},
    {{{0, 0, 0, 0, 0, 0, 0.27}}, {{0, 0, 0, 0, 0, 0, 0.27}}},
    {{{0, 0, 0, 0, 0, 0, 0.04}}, {{0, 0, 0, 0, 0, 0, 0.04}}},
}}};

}  // namespace

// The reference points into a constant table, so it stays valid for the whole run.
const BySpaceClass& DayWageRates(const StudyBlock& study, IkaCategory category) {
    const CategoryRates& rates = dayWageRates[category];
    return study.housedTradesStructure ? rates.frameByHousedTrades : rates.frameOnSite;
}

}  // namespace zu
