// Relations between items of the calculation input that every wall section
// must keep: each item alone lies in its range (input_items.h), yet together
// the items can still describe no site (an L.W.L. over the H.W.L., a wall
// friction beyond the friction angle of its soil, a soil lighter than the
// water it lies in, an allowable stress over the steel's yield), and the
// programs would compute a design for it all the same, often one that looks
// safer than the wall is. The table of relations (item_relations.cpp) says
// for each one which items it weighs, when it applies and why it holds. A
// relation is weighed only where both its items enter a calculation the
// input studies (studied_stages.h), so an item no studied calculation reads
// never refuses a real site. The batch reader weighs them once a file is
// read, the screens the pairs whose boxes stand on one screen once the user
// typed both.
#pragma once

#include "input_record.h"
#include "item_captions.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wtn {

// One item of a relation in the record: its key, its place on the line, the
// row of a row key (0-based, among the lines of the key), its value and
// caption. A constant of the calculation has no key. The wave row of a tide level, one key per
// level, is named by its level as the caption's list ("Ｈ．Ｗ．Ｌ． 有義波高 Ｈ1/3").
struct RelationItem {
    const char* key = nullptr;
    std::size_t item = 0;
    std::size_t row = 0;
    double value = 0.0;
    ItemCaption caption;
};

// How the first item of a relation stands to the second one: first OP
// factor x second + offset, |first| at most second, or a test of its own
// (a code that must fit another) with its words.
enum class Comparison { AtOrBelow, Below, AtOrAbove, MagnitudeWithin, Custom };
struct RelationBound {
    Comparison comparison = Comparison::AtOrBelow;
    double factor = 1.0;
    double offset = 0.0; // m
    bool (*holds)(double first, double second) = nullptr;
    const char8_t* words = nullptr;
};

// Whether first stands to second as bound says.
bool relation_holds(const RelationBound& bound, double first, double second);

// The relation in words after the second item's value, UTF-8: "以下",
// "の2倍以下", "+5m以下", "の±の範囲内".
std::string relation_words(const RelationBound& bound);

// The row as the screens number it (1-based) for an item of a row key; 0
// for a single item.
std::size_t screen_row(const RelationItem& item);

// One pair of items that breaks a relation.
struct BrokenRelation {
    RelationItem first;
    RelationItem second;
    RelationBound bound;
};

// Calls weigh for every pair of items the relations of the table weigh in
// this record, in the order of the table; weigh returns false to stop.
// A pair is offered only where both items enter a calculation the record
// studies (studied_stages.h): a level of a stage or a tide level not
// studied, a unit weight of 0 (not given), a case not studied are not.
void for_each_related_pair(const InputRecord& in,
                           const std::function<bool(const BrokenRelation&)>& weigh);

// The relations the table holds between two single items (key and item of
// each), for the screens that hold both boxes; swapped when the table names
// the second of them first. Relations of rows, or of values worked out from
// items, are the reader's alone.
struct PairRelation {
    RelationBound bound;
    bool swapped = false;
};
std::vector<PairRelation> relations_between(std::string_view key_a, std::size_t item_a,
                                            std::string_view key_b, std::size_t item_b);

// The first pair of items of the record that breaks a relation; false when
// every relation holds. available says whether an item was read (a file
// that lacks a key keeps its defaults, which are not weighed).
bool first_broken_relation(const InputRecord& in,
                           const std::function<bool(const RelationItem&)>& available,
                           BrokenRelation& broken);

} // namespace wtn
