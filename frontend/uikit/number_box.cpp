#include "number_box.h"

#include "number_mask.h"
#include "text_trim.h"

#include <climits>
#include <memory>

namespace wtn::ui {
namespace {

bool is_blank_text(const std::string& text) {
    return fold_full_width(text).find_first_not_of(" \t") == std::string::npos;
}

// A caption may be broken over lines; what the user reads has no blanks round it.
constexpr std::string_view kCaptionBlanks = " \t\n";

Form* form_of(const Control& control) {
    for (Container* c = control.parent(); c != nullptr; c = c->parent()) {
        if (c->kind() == ControlKind::Form) return static_cast<Form*>(c);
    }
    return nullptr;
}

void refuse(const TextBox& box, const std::string& message) {
    Form* form = form_of(box);
    if (form == nullptr || !form->on_input_refused) return;
    form->on_input_refused(message);
}

// The words of a range in the screens' messages: "0 以上 90 未満".
constexpr RangeWords kRangeWords{" 以上", " より大きく", " 以下", " 未満", " "};

// The text the box shows for typed when it takes it.
std::string masked_text(const NumberBoxStyle& style, const std::string& typed) {
    if (style.source == MaskSource::LeadingNumber)
        return format_mask(leading_number(typed), style.mask);
    return format_mask_text(typed, style.mask);
}

// Why the box cannot take typed; empty when it can. Both the value typed
// (what a screen storing while typing keeps) and the value shown (what a
// screen reading the box takes) must lie in the box's range.
std::string refusal_of(const TextBox& box, const NumberBoxStyle& style, const std::string& typed,
                       const std::string& on_entry) {
    const bool blank_allowed = style.source == MaskSource::TextAsTyped && is_blank_text(typed);
    if (blank_allowed) return "";
    const std::string caption = style.caption.empty() ? box_caption(box) : style.caption;
    const std::string named = "「" + caption + "」に入力された「" + typed + "」";
    if (!reads_as_number(typed)) return named + "は数値ではありません。\n数値を入力してください。";
    // A value the box was given and the user did not change is the data's
    // own: the calculation input names it if it is outside the range.
    const auto outside = [&style](const std::string& text) {
        return !in_range(leading_number(text), *style.range);
    };
    if (style.range && typed != on_entry &&
        (outside(typed) || outside(masked_text(style, typed)))) {
        return named + "は入力できる範囲にありません。\n" + range_text(*style.range, kRangeWords) +
               "の値を入力してください。";
    }
    if (style.relation && typed != on_entry) {
        const std::string broken = style.relation(leading_number(masked_text(style, typed)));
        if (!broken.empty()) return named + "は入力できません。\n" + broken;
    }
    return "";
}

} // namespace

std::string box_caption(const TextBox& box) {
    const Container* in = box.parent();
    if (in == nullptr) return box.full_name();
    const Rect& r = box.rect();
    const Label* left_of = nullptr;
    const Label* above = nullptr;
    int left_gap = INT_MAX;
    int above_gap = INT_MAX;
    for (const auto& child : in->children()) {
        if (child->kind() != ControlKind::Label ||
            trim_blanks(child->caption(), kCaptionBlanks).empty())
            continue;
        const Rect& l = child->rect();
        const bool same_row = l.top < r.top + r.height && r.top < l.top + l.height;
        const bool same_column = l.left < r.left + r.width && r.left < l.left + l.width;
        if (same_row && l.left + l.width <= r.left + r.width / 2) {
            const int gap = r.left - (l.left + l.width);
            if (gap < left_gap) {
                left_gap = gap;
                left_of = static_cast<const Label*>(child.get());
            }
        } else if (same_column && l.top + l.height <= r.top + r.height / 2) {
            const int gap = r.top - (l.top + l.height);
            if (gap < above_gap) {
                above_gap = gap;
                above = static_cast<const Label*>(child.get());
            }
        }
    }
    if (left_of != nullptr) return trim_blanks(left_of->caption(), kCaptionBlanks);
    if (above != nullptr) return trim_blanks(above->caption(), kCaptionBlanks);
    if (!trim_blanks(in->caption(), kCaptionBlanks).empty())
        return trim_blanks(in->caption(), kCaptionBlanks);
    return box.full_name();
}

void report_refusals(Form& form, MessageBoxes& boxes) {
    form.on_input_refused = [&boxes](const std::string& message) {
        show_note(boxes, kAppTitle, message, BoxIcon::Exclamation);
    };
}

void make_number_box(TextBox& box, const NumberBoxStyle& style) {
    box.max_length = style.max_length;
    box.select_on_focus = true;
    std::function<void()> entered = std::move(box.on_got_focus);
    std::function<void()> left = std::move(box.on_lost_focus);
    // The text the box held when the user entered it: what a refusal restores.
    auto on_entry = std::make_shared<std::string>();
    box.on_got_focus = [&box, style, entered, on_entry] {
        *on_entry = box.text();
        if (style.status != nullptr && !style.hint.empty())
            style.status->set_panel_text(1, style.hint);
        if (entered) entered();
    };
    box.on_lost_focus = [&box, style, left, on_entry] {
        if (style.status != nullptr && !style.hint.empty()) style.status->set_panel_text(1, "");
        const std::string typed = box.text();
        const std::string refusal = refusal_of(box, style, typed, *on_entry);
        if (!refusal.empty()) {
            // Back to the value on entry with the change handler live, so the
            // screen stores that value again in place of what it took while
            // the user typed.
            box.set_text(*on_entry);
            refuse(box, refusal);
            if (left) left();
            return;
        }
        const bool was_on = style.event_switch != nullptr && *style.event_switch;
        if (style.event_switch != nullptr) *style.event_switch = false;
        box.set_text(masked_text(style, box.text()));
        if (style.event_switch != nullptr) *style.event_switch = was_on;
        if (left) left();
    };
}

} // namespace wtn::ui
