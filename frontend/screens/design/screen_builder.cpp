/*
 * Places captioned controls and number boxes, builds number-box styles, and weighs number boxes
 * whose items stand in relations with one another. relation_refusal checks a value typed into one
 * box against the other boxes that hold a typed value. It records the value in the box's shared
 * `typed` slot only when every relation holds. relations_broken_on, run when a page is left,
 * judges every pair of in-use boxes that show a number and stand on that page. The `typed` slot
 * ties the two checks together: it is written on acceptance and read later to tell typed values
 * from given ones.
 */
#include "screen_builder.h"

#include "item_relations.h"
#include "number_mask.h"

namespace wtn::design {

namespace {
// The control is added first and captioned after, and the reference the container hands back is
// returned.
template <typename T>
T& add_with_caption(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                    const std::string& caption) {
    T& control = in.add<T>(name, index, r);
    control.set_caption(caption);
    return control;
}
} // namespace

ui::Frame& add_frame(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                     const std::string& caption) {
    return add_with_caption<ui::Frame>(in, name, index, r, caption);
}

ui::Label& add_label(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                     const std::string& caption) {
    return add_with_caption<ui::Label>(in, name, index, r, caption);
}

ui::OptionButton& add_option(ui::Container& in, const std::string& name, int index,
                             const ui::Rect& r, const std::string& caption) {
    return add_with_caption<ui::OptionButton>(in, name, index, r, caption);
}

ui::CheckBox& add_check(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                        const std::string& caption) {
    return add_with_caption<ui::CheckBox>(in, name, index, r, caption);
}

ui::TextBox& add_number_box(ui::Container& in, const std::string& name, int index, int left,
                            int top, const ui::NumberBoxStyle& style) {
    // Every number box has the fixed kBoxWidth x kBoxHeight size, and the style is applied once
    // the box exists.
    ui::TextBox& box = in.add<ui::TextBox>(name, index, ui::Rect{left, top, kBoxWidth, kBoxHeight});
    ui::make_number_box(box, style);
    return box;
}

ui::NumberBoxStyle leading_number_style(const std::string& mask, bool* event_switch) {
    ui::NumberBoxStyle style;
    style.mask = mask;
    style.source = ui::MaskSource::LeadingNumber;
    style.event_switch = event_switch;
    return style;
}

ui::NumberBoxStyle text_as_typed_style(const std::string& mask) {
    ui::NumberBoxStyle style;
    style.mask = mask;
    style.source = ui::MaskSource::TextAsTyped;
    return style;
}

// The style is taken by value, so the caller's style is left untouched and a modified copy is
// returned.
ui::NumberBoxStyle taking(ui::NumberBoxStyle style, const ItemRange& range) {
    style.range = range;
    return style;
}

ui::NumberBoxStyle taking(ui::NumberBoxStyle style, const ItemRange& range,
                          const ItemCaption& caption) {
    style.range = range;
    style.caption = caption_utf8(caption);
    return style;
}

namespace {

// The box is enabled and its item enters the calculation chosen.
bool in_use(const RelatedBox& related) {
    // The member pointer is read at call time, so it is null while the screen has not yet made the
    // box.
    const ui::TextBox* box = *related.box;
    // An empty in_use counts as in use, which leaves the box's enabling as the only test.
    return box != nullptr && box->enabled() && (!related.in_use || related.in_use());
}

// The other box holds a value the user typed: the last value typed into it
// and taken, still shown.
bool holds_typed_value(const RelatedBox& related) {
    const ui::TextBox* box = *related.box;
    // The typed value and the text's leading number must be exactly equal. A value the load put
    // in, or a later change, therefore makes the box count as not typed.
    return in_use(related) && ui::reads_as_number(box->text()) && related.typed->has_value() &&
           **related.typed == ui::leading_number(box->text());
}

// The box shows a value, typed or given.
bool shows_value(const RelatedBox& related) {
    return in_use(related) && ui::reads_as_number((*related.box)->text());
}

// The walk starts at the control itself and climbs the parents, so a control counts as on the page
// when it is the page or lies anywhere below it.
bool stands_on(const ui::Control& control, const ui::Control& page) {
    for (const ui::Control* c = &control; c != nullptr; c = c->parent())
        if (c == &page) return true;
    return false;
}

// "「見かけの震度」0.08 は「設計震度」0.15 以上でなければなりません。"
std::string broken_words(const RelatedBox& first, double first_value, const RelatedBox& second,
                         double second_value, RelationBound bound) {
    return "「" + caption_utf8(first.caption) + "」" + value_as_shown(first.caption, first_value) +
           " は「" + caption_utf8(second.caption) + "」" +
           value_as_shown(second.caption, second_value) + " " + relation_words(bound) +
           "でなければなりません。";
}

// The broken relations of one pair, each with the box to change.
std::string pair_broken(const RelatedBox& a, const RelatedBox& b) {
    // Callers have already checked through shows_value that both texts read as numbers.
    const double a_value = ui::leading_number((*a.box)->text());
    const double b_value = ui::leading_number((*b.box)->text());
    std::string text;
    for (const PairRelation& relation : relations_between(a.key, a.item, b.key, b.item)) {
        // A swapped relation is stated with b first, so the words and the bound test follow that
        // order.
        const RelatedBox& first = relation.swapped ? b : a;
        const RelatedBox& second = relation.swapped ? a : b;
        const double first_value = relation.swapped ? b_value : a_value;
        const double second_value = relation.swapped ? a_value : b_value;
        if (relation_holds(relation.bound, first_value, second_value)) continue;
        const bool a_typed = holds_typed_value(a);
        const bool b_typed = holds_typed_value(b);
        std::string change;
        // When exactly one box holds a typed value, the other box is named. For example, if a is
        // typed and b was given, only b is named; otherwise both are offered.
        if (a_typed != b_typed) {
            change = "「" + caption_utf8((a_typed ? b : a).caption) + "」を直してください。";
        } else {
            change = "「" + caption_utf8(a.caption) + "」か「" + caption_utf8(b.caption) +
                     "」を直してください。";
        }
        // Each broken relation adds two lines, each ending in a newline.
        text += broken_words(first, first_value, second, second_value, relation.bound) + "\n" +
                change + "\n";
    }
    return text;
}

} // namespace

std::string relations_broken_on(const ui::Control& page, std::span<const RelatedBox> boxes) {
    std::string text;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Starting j at i+1 judges each unordered pair once, so 4 boxes give 6 pairs.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const RelatedBox& a = boxes[i];
            const RelatedBox& b = boxes[j];
            if (!shows_value(a) || !shows_value(b)) continue;
            // A pair is judged when at least one of its boxes lies on the page.
            if (!stands_on(**a.box, page) && !stands_on(**b.box, page)) continue;
            text += pair_broken(a, b);
        }
    }
    // Drops the newline after the last message, so an empty result still means that nothing is
    // broken.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string relation_refusal(const RelatedBox& own, double value,
                             std::span<const RelatedBox> others) {
    for (const RelatedBox& other : others) {
        // An own box out of use is weighed against nothing, and the value is still recorded as
        // typed.
        if (own.in_use && !own.in_use()) break;
        // others includes own itself, so identity is compared by address. Boxes whose shown value
        // was not typed are left to the later page judgement.
        if (&other == &own || !holds_typed_value(other)) continue;
        const double other_value = ui::leading_number((*other.box)->text());
        for (const PairRelation& relation :
             relations_between(own.key, own.item, other.key, other.item)) {
            // relation.swapped means the other box's item is stated first in the relation.
            const bool own_first = !relation.swapped;
            const RelatedBox& first = own_first ? own : other;
            const RelatedBox& second = own_first ? other : own;
            const double first_value = own_first ? value : other_value;
            const double second_value = own_first ? other_value : value;
            if (relation_holds(relation.bound, first_value, second_value)) continue;
            // The first broken relation refuses at once, and own's recorded typed value is left as
            // it was.
            return broken_words(first, first_value, second, second_value, relation.bound) + "\n「" +
                   caption_utf8(own.caption) + "」の値を直すか、先に「" +
                   caption_utf8(other.caption) + "」を直してください。";
        }
    }
    *own.typed = value;
    return "";
}

} // namespace wtn::design
