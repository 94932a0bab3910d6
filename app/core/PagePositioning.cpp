/*
 * Maps page codes to the scroll sheet and decoding rule of each positionable page, and turns a
 * position code into horizontal and vertical scroll values by that rule. PositionTargetOf is asked
 * first, and the rule it returns is then passed to DecodePosition.
 */
#include "PagePositioning.h"

namespace {

struct Positionable {
    int pageCode;
    const char* sheet;
    PositionRule rule;
};

constexpr Positionable kPages[] = {
    {10, "ScrollBox1", PositionRule::Grid},       {20, "ScrollBox2", PositionRule::Grid},
    {30, "ScrollBox3", PositionRule::Grid},       {40, "ScrollBox4", PositionRule::Grid},
    {50, "ScrollBox5", PositionRule::Grid},       {60, "ScrollBox6", PositionRule::Grid},
    {70, "ScrollBox7", PositionRule::Grid},       {80, "ScrollBox8", PositionRule::Grid},
    {90, "ScrollBox9", PositionRule::Grid},       {100, "ScrollBox10", PositionRule::Grid},
    {51, "ScrollBox51", PositionRule::Column},    {52, "ScrollBox52", PositionRule::Column},
    {53, "ScrollBox53", PositionRule::Grid},      {54, "ScrollBox54", PositionRule::Column},
    {55, "ScrollBox55", PositionRule::TwoColumns}, {56, "ScrollBox56", PositionRule::Grid},
    {57, "ScrollBox57", PositionRule::Grid},
};

} // namespace

// Linear search over the 17 rows; the first row with the code wins, and codes such as 0, 1 or 110
// find none.
std::optional<PositionTarget> PositionTargetOf(int pageCode) {
    for (const Positionable& p : kPages)
        if (p.pageCode == pageCode)
            return PositionTarget{QString::fromLatin1(p.sheet), p.rule};
    return std::nullopt;
}

ScrollPlace DecodePosition(PositionRule rule, int code) {
    switch (rule) {
    case PositionRule::Grid:
        // Integer division splits the code: 3500 gives H 350, V 0, and 14 gives H 0, V 140.
        return {(code / 100) * 10, (code % 100) * 10};
    case PositionRule::Column:
        return {0, code * 10};
    case PositionRule::TwoColumns:
        // For example 4111 gives H 400, V 1110.
        return {(code / 1000) * 100, (code % 1000) * 10};
    }
    return {};
}
