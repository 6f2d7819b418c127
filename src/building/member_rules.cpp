#include "building/member_rules.h"

#include <algorithm>

#include "text/input_error.h"
#include "text/quote.h"
#include "text/translate.h"

namespace zelqor {

namespace {

int position_of(const std::vector<std::string>& labels, const std::string& label) {
    const auto it = std::find(labels.begin(), labels.end(), label);
    return it == labels.end() ? -1 : static_cast<int>(it - labels.begin());
}

// The refusals of a story or a column label the force file does not hold.
const char* const kUnknownStory = ZTR_NOOP(
    "building", "%1中的楼层%2不在内力文件“%3”中：楼层应与内力文件中写的完全一致（区分大小写）。");
const char* const kUnknownColumn = ZTR_NOOP(
    "building", "%1中的柱号%2不在内力文件“%3”中：柱号应与内力文件中写的完全一致（区分大小写）。");

class RuleMatcher {
   public:
    RuleMatcher(const BuildingFile& file, const BuildingRule& rule, const ColumnForces& forces)
        : file_(file), rule_(rule) {
        stories_ = covered(rule.stories, forces.stories, kUnknownStory,
                           [&](const LabelPick& pick, std::vector<char>& marks) {
                               const int a = known(forces.stories, pick.from, kUnknownStory);
                               const int b = known(forces.stories, pick.to, kUnknownStory);
                               for (int k = std::min(a, b); k <= std::max(a, b); ++k)
                                   marks[static_cast<size_t>(k)] = 1;
                           });
        columns_ = covered(rule.columns, forces.columns, kUnknownColumn,
                           [&](const LabelPick& pick, std::vector<char>& marks) {
                               const LabelNumber a = split_label_number(pick.from),
                                                 b = split_label_number(pick.to);
                               for (size_t k = 0; k < forces.columns.size(); ++k) {
                                   const LabelNumber n = split_label_number(forces.columns[k]);
                                   if (n.has_number && n.prefix == a.prefix &&
                                       n.number >= std::min(a.number, b.number) &&
                                       n.number <= std::max(a.number, b.number))
                                       marks[k] = 1;
                               }
                           });
    }

    bool covers(int story, int column) const {
        return stories_[static_cast<size_t>(story)] && columns_[static_cast<size_t>(column)];
    }

   private:
    template <class Range>
    std::vector<char> covered(const LabelSet& set, const std::vector<std::string>& labels,
                              const char* unknown, Range mark_range) const {
        std::vector<char> marks(labels.size(), set.every ? 1 : 0);
        for (const LabelPick& pick : set.picks) {
            if (pick.is_range()) {
                mark_range(pick, marks);
            } else {
                marks[static_cast<size_t>(known(labels, pick.from, unknown))] = 1;
            }
        }
        return marks;
    }

    // The position of `label` among `labels`; refused with the message `unknown` (kUnknownStory
    // or kUnknownColumn) when it is not there.
    int known(const std::vector<std::string>& labels, const std::string& label,
              const char* unknown) const {
        const int k = position_of(labels, label);
        if (k >= 0) return k;
        throw InputError(text::fill(text::tr_text("building", unknown),
                                    {rule_.place, quote_text(label), file_.forces}));
    }

    const BuildingFile& file_;
    const BuildingRule& rule_;
    std::vector<char> stories_, columns_;
};

}  // namespace

RuleAssignment assign_rules(const BuildingFile& file, const ColumnForces& forces) {
    const size_t columns = forces.columns.size();
    std::vector<char> has_rows(forces.stories.size() * columns, 0);
    for (const ColumnForceRow& row : forces.rows) {
        has_rows[static_cast<size_t>(row.story) * columns + static_cast<size_t>(row.column)] = 1;
    }
    RuleAssignment a;
    a.rule_of.assign(forces.stories.size() * columns, -1);
    a.matches.assign(file.rules.size(), 0);
    for (size_t r = 0; r < file.rules.size(); ++r) {
        const RuleMatcher matcher(file, file.rules[r], forces);
        for (size_t s = 0; s < forces.stories.size(); ++s) {
            for (size_t c = 0; c < columns; ++c) {
                if (!matcher.covers(static_cast<int>(s), static_cast<int>(c))) continue;
                int& rule = a.rule_of[s * columns + c];
                if (rule < 0) rule = static_cast<int>(r);
                if (has_rows[s * columns + c]) a.matches[r] = 1;
            }
        }
    }
    return a;
}

}  // namespace zelqor
