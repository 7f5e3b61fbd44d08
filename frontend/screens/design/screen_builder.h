// Small helpers that place the controls of a screen: each adds one control
// with its caption to a container, in the order the user tabs through them.
#pragma once

#include "controls.h"
#include "item_captions.h"
#include "number_box.h"
#include "picture_box.h"
#include "screen_codes.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace wtn::design {

// Rows of a screen lie this far apart; boxes have this size (twips).
inline constexpr int kRowStep = 360;
inline constexpr int kBoxWidth = 1100;
inline constexpr int kBoxHeight = 300;
// A two-line option button or check box at the window's 9-point font.
inline constexpr int kTwoLineHeight = 510;

ui::Frame& add_frame(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                     const std::string& caption);
ui::Label& add_label(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                     const std::string& caption);
ui::OptionButton& add_option(ui::Container& in, const std::string& name, int index,
                             const ui::Rect& r, const std::string& caption);
ui::CheckBox& add_check(ui::Container& in, const std::string& name, int index, const ui::Rect& r,
                        const std::string& caption);
// A number box of kBoxWidth x kBoxHeight with its upper-left corner at
// (left, top).
ui::TextBox& add_number_box(ui::Container& in, const std::string& name, int index, int left,
                            int top, const ui::NumberBoxStyle& style);

// The number box styles of the screens: the leading number shown with mask,
// and the text itself formatted when it reads as a number.
ui::NumberBoxStyle leading_number_style(const std::string& mask, bool* event_switch = nullptr);
ui::NumberBoxStyle text_as_typed_style(const std::string& mask);
// style for a box that takes the values of range alone.
ui::NumberBoxStyle taking(ui::NumberBoxStyle style, const ItemRange& range);
// The same, for a box whose label it shares with others: its refusals name it
// by the item's caption.
ui::NumberBoxStyle taking(ui::NumberBoxStyle style, const ItemRange& range,
                          const ItemCaption& caption);

// A box of a screen that holds an item of the calculation input: its key and
// item, its caption, and the last value the user typed into it and the box
// took. The box is read through a member pointer, so the list can be written
// before the boxes are made. in_use says whether the item enters the
// calculation the screens choose where the box's own enabling does not say
// it (empty: whenever the box is enabled); a box out of use is weighed
// against nothing.
struct RelatedBox {
    ui::TextBox* const* box;
    const char* key;
    std::size_t item;
    ItemCaption caption;
    std::function<bool()> in_use = {};
    std::shared_ptr<std::optional<double>> typed = std::make_shared<std::optional<double>>();
};

// Why value typed in own breaks a relation between items (item_relations.h)
// with another enabled box of others that still shows a value the user typed
// (a value the screen was given, as the template's 0, is weighed by the
// calculation input's reader when the run starts, so that no order of typing
// is refused); empty when every relation holds, and own then holds a value
// typed. The message says which box to change: "「見かけの震度」0.08 は「設計
// 震度」0.15 以上でなければなりません。\n「見かけの震度」の値を直すか、先に
// 「設計震度」を直してください。"
std::string relation_refusal(const RelatedBox& own, double value,
                             std::span<const RelatedBox> others);

// The relations broken between the enabled boxes that both show a value,
// typed or given, of each pair with a box on page: what leaving the page
// judges, so that the user may type the boxes in any order while on it and
// learns of a pair left wrong before the run. Each broken pair gives its
// words and the box to change: the one that shows no value the user typed
// (the value the screen was given), else either. Empty when every pair holds.
std::string relations_broken_on(const ui::Control& page, std::span<const RelatedBox> boxes);

// style for a box that weighs its value against the related boxes of its
// screen as well.
template <std::size_t N>
ui::NumberBoxStyle weighed_with(ui::NumberBoxStyle style, const std::array<RelatedBox, N>& boxes,
                                std::size_t own) {
    style.relation = [&boxes, own](double value) {
        return relation_refusal(boxes[own], value, boxes);
    };
    return style;
}

// Switch encodings of the stores: a check box stores checked in any state
// but clear; a two-button group stores the code of its first list entry when
// the button tested is on, else the code of the second.
inline CheckBox check_value(const ui::CheckBox& box) {
    return box_value(box.value() != ui::CheckBox::kUnchecked);
}
template <class Code> Code code_when_on(const ui::OptionButton& tested) {
    return code_of_list_index<Code>(tested.value() ? kFirstButtonOn : kSecondButtonOn);
}

// Selects the button of a two-button group for a stored code, the first for
// the code of the first list entry, as a load does (the button's handler
// runs on a change); another code selects none.
template <class Code>
void select_pair(Code code, ui::OptionButton& first, ui::OptionButton& second) {
    const int index = list_index_of(code);
    if (index == kFirstButtonOn) first.set_value(true);
    if (index == kSecondButtonOn) second.set_value(true);
}

// The button of a group that stands for a code, by its list index; nullptr
// for a code whose index lies outside the group.
template <class Code, std::size_t N>
ui::OptionButton* button_of(const std::array<ui::OptionButton*, N>& group, Code code, int first = 0,
                            int count = static_cast<int>(N)) {
    const int index = list_index_of(code);
    return is_list_index(index, count) ? group[static_cast<std::size_t>(first + index)] : nullptr;
}

// Turns a check box on or off as a load does (its handler runs on a change).
inline void set_check(ui::CheckBox& box, bool on) {
    box.set_value(on ? ui::CheckBox::kChecked : ui::CheckBox::kUnchecked);
}

} // namespace wtn::design
