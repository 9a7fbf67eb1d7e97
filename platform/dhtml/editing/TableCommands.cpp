/*
 * Table editing commands: inserting and deleting cells, rows and columns, and merging and
 * splitting cells. Each command takes the cell at the selection's start and builds a TableGrid of
 * its table's rows. Those are rows directly under the table or inside TBODY, THEAD or TFOOT,
 * sorted into tree order. refuse is called when the cell is not in such a row. Columns are counted
 * by a cell's place among its row's cells, not by colspan. Every command changes the tree through
 * the TreeEdits helpers and ends by setting context.selection to a caret near the change.
 */
#include "platform/dhtml/Document.h"
#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace platform::dhtml::editing::actions {

namespace {

// Only TD and TH elements of the tagged kind count as cells.
bool is_cell(const Node& node)
{
    if (!node.is_element())
        return false;
    const auto& element = static_cast<const Element&>(node);
    return (element.tag() == Tag::td || element.tag() == Tag::th) && element.kind() == Element::Kind::tagged;
}

// Accepts null, so callers can test a parent that may be missing.
bool has_tag(const Node* node, Tag tag)
{
    return node && node->is_element() && static_cast<const Element*>(node)->tag() == tag &&
           static_cast<const Element*>(node)->kind() == Element::Kind::tagged;
}

// The nearest cell among the node and its ancestors, or null when there is none.
Element* cell_around(Node* node)
{
    for (; node; node = node->parentNode())
        if (is_cell(*node))
            return static_cast<Element*>(node);
    return nullptr;
}

// A table's parts: its rows and their cells, in order.
struct TableGrid {
    Element* table = nullptr;
    std::vector<Element*> rows;

    // Direct cell children only; other children of the row are skipped.
    static std::vector<Element*> cells(const Element& row)
    {
        std::vector<Element*> found;
        for (Node* child = row.firstChild(); child; child = child->nextSibling())
            if (is_cell(*child))
                found.push_back(static_cast<Element*>(child));
        return found;
    }
};

// Accepts a row directly in the table or in one TBODY, THEAD or TFOOT level; anything else is
// refused.
TableGrid grid_of(Element& cell)
{
    TableGrid grid;
    Node* row = cell.parentNode();
    Node* table = row ? row->parentNode() : nullptr;
    if (table && (has_tag(table, Tag::tbody) || has_tag(table, Tag::thead) || has_tag(table, Tag::tfoot)))
        table = table->parentNode();
    if (!has_tag(row, Tag::tr) || !has_tag(table, Tag::table))
        refuse("The cell is in no table row.");
    grid.table = static_cast<Element*>(table);
    auto add_rows = [&](Node& parent) {
        for (Node* child = parent.firstChild(); child; child = child->nextSibling())
            if (has_tag(child, Tag::tr))
                grid.rows.push_back(static_cast<Element*>(child));
    };
    // Rows straight under the table come first, then each section's rows.
    add_rows(*table);
    for (Node* part = table->firstChild(); part; part = part->nextSibling())
        if (has_tag(part, Tag::tbody) || has_tag(part, Tag::thead) || has_tag(part, Tag::tfoot))
            add_rows(*part);
    // Gathering rows part by part can break tree order, e.g. direct rows after a TBODY, so they
    // are sorted by position; rows of nested tables are never gathered.
    std::sort(grid.rows.begin(), grid.rows.end(), [](Element* a, Element* b) {
        return compare(Position { a, 0 }, Position { b, 0 }) < 0;
    });
    return grid;
}

// Prefers the cell around the start's node. Otherwise, when the start lies between an element's
// children (e.g. in a TR at a cell's index), it takes the cell at that offset.
Element& current_cell(CommandContext& context)
{
    const Position& start = context.selection.start();
    Element* cell = start.node ? cell_around(start.node) : nullptr;
    // A text position's offset counts characters, not children, so it is not used as a child
    // index.
    if (!cell && start.node && start.node->type() != NodeType::text)
        if (Node* child = child_at(*start.node, start.offset); child && is_cell(*child))
            cell = static_cast<Element*>(child);
    if (!cell)
        refuse("The selection is not in a table.");
    return *cell;
}

// The cells of the current cell's table that the selection touches, in order.
std::vector<Element*> selected_cells(CommandContext& context, const TableGrid& grid, Element& current)
{
    std::vector<Element*> cells;
    Position start = context.selection.start();
    Position end = context.selection.end();
    for (Element* row : grid.rows) {
        for (Element* cell : TableGrid::cells(*row)) {
            // before and after bracket the cell within its row, so the test below is an overlap of
            // [before, after] with the selection.
            Position before { cell->parentNode(), index_in_parent(*cell) };
            Position after { cell->parentNode(), before.offset + 1 };
            // The current cell always counts, so a caret yields just that cell; other cells must
            // overlap the selection strictly.
            bool touched = cell == &current || (compare(after, start) > 0 && compare(before, end) < 0);
            if (touched)
                cells.push_back(cell);
        }
    }
    return cells;
}

// An empty TD with no attributes.
Element& new_cell(Document& document)
{
    return new_element(document, "TD");
}

// Index from 0 among the row's cells; colspans are ignored.
std::size_t column_of(Element& cell)
{
    std::vector<Element*> cells = TableGrid::cells(*cell.parentElement());
    return static_cast<std::size_t>(std::find(cells.begin(), cells.end(), &cell) - cells.begin());
}

// Reads colspan, taking "1" when absent. Values that do not parse or are not positive give 1, and
// the result is capped at 1000. from_chars stops at the first non-digit, so "3x" gives 3.
int column_span(const Element& cell)
{
    std::string text = cell.attribute("colspan").value_or("1");
    int span = 1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), span);
    return error == std::errc() && span > 0 ? std::min(span, 1000) : 1;
}

// A caret at the very start of the node's content.
Selection caret_in(Node& node)
{
    return Selection::caret(Position { &node, 0 });
}

// After cells, rows or a table went: the caret where the first of them stood.
Position place_of(Node& node)
{
    // Taken before the node is removed, it then points where the node stood among its siblings.
    return Position { node.parentNode(), index_in_parent(node) };
}

}  // namespace

// grid_of here only refuses cells outside a table row. The new TD goes just before the current
// cell.
void insert_cell(CommandContext& context)
{
    Element& cell = current_cell(context);
    grid_of(cell);
    Element& added = new_cell(context.document);
    insert_node(*cell.parentNode(), added, &cell);
    context.selection = caret_in(added);
}

// Adds a cell at the current cell's index in every row, before the cell found there. Rows with
// fewer cells get it at their end.
void insert_column(CommandContext& context)
{
    Element& cell = current_cell(context);
    TableGrid grid = grid_of(cell);
    std::size_t column = column_of(cell);
    Element* in_current_row = nullptr;
    for (Element* row : grid.rows) {
        std::vector<Element*> cells = TableGrid::cells(*row);
        Element& added = new_cell(context.document);
        insert_node(*row, added, column < cells.size() ? cells[column] : nullptr);
        if (row == cell.parentNode())
            in_current_row = &added;
    }
    // Never null: the current cell's row is always among grid.rows.
    context.selection = caret_in(*in_current_row);
}

// The new row goes just before the current row, inside the same section or table, with as many
// cells as the current row (one for an empty row).
void insert_row(CommandContext& context)
{
    Element& cell = current_cell(context);
    grid_of(cell);
    Element& row = *cell.parentElement();
    Element& added = new_element(context.document, "TR");
    std::size_t count = std::max<std::size_t>(TableGrid::cells(row).size(), 1);
    for (std::size_t i = 0; i < count; ++i)
        insert_node(added, new_cell(context.document), nullptr);
    insert_node(*row.parentNode(), added, &row);
    context.selection = caret_in(*added.firstChild());
}

// The list is never empty, since selected_cells always includes the current cell; the caret
// position is taken before anything is removed.
void delete_cells(CommandContext& context)
{
    Element& cell = current_cell(context);
    TableGrid grid = grid_of(cell);
    std::vector<Element*> cells = selected_cells(context, grid, cell);
    Position where = place_of(*cells.front());
    for (Element* removed : cells)
        remove_node(*removed);
    context.selection = Selection::caret(where);
}

// Collects each selected cell's row once, in grid order.
void delete_rows(CommandContext& context)
{
    Element& cell = current_cell(context);
    TableGrid grid = grid_of(cell);
    std::vector<Element*> rows;
    for (Element* selected : selected_cells(context, grid, cell))
        if (std::find(rows.begin(), rows.end(), selected->parentElement()) == rows.end())
            rows.push_back(selected->parentElement());
    // When every row would go, the whole table is removed instead, and the caret goes where it
    // stood.
    if (rows.size() == grid.rows.size()) {
        Position where = place_of(*grid.table);
        remove_node(*grid.table);
        context.selection = Selection::caret(where);
        return;
    }
    Position where = place_of(*rows.front());
    for (Element* row : rows)
        remove_node(*row);
    context.selection = Selection::caret(where);
}

// Removes, in every row, the cells whose index is one of the selected cells' indexes; the indexes
// come from each row as it was before any removal.
void delete_columns(CommandContext& context)
{
    Element& cell = current_cell(context);
    TableGrid grid = grid_of(cell);
    std::set<std::size_t> columns;
    for (Element* selected : selected_cells(context, grid, cell))
        columns.insert(column_of(*selected));
    // Stays false only when every cell of every row was removed, and then the table goes too.
    bool cells_left = false;
    for (Element* row : grid.rows) {
        std::vector<Element*> cells = TableGrid::cells(*row);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (columns.count(i))
                remove_node(*cells[i]);
            else
                cells_left = true;
        }
    }
    if (!cells_left) {
        Position where = place_of(*grid.table);
        remove_node(*grid.table);
        context.selection = Selection::caret(where);
        return;
    }
    // Rows are never removed here, so the first row still exists, even if now empty.
    context.selection = Selection::caret(Position { grid.rows.front(), 0 });
}

// Merges a run of two or more selected cells that sit next to one another in the first selected
// cell's row into the first of them.
void merge_cells(CommandContext& context)
{
    Element& cell = current_cell(context);
    TableGrid grid = grid_of(cell);
    std::vector<Element*> cells = selected_cells(context, grid, cell);
    if (cells.size() < 2)
        refuse("Merging needs two or more cells.");
    Element* row = cells.front()->parentElement();
    std::vector<Element*> in_row = TableGrid::cells(*row);
    auto first = std::find(in_row.begin(), in_row.end(), cells.front());
    // cells[i] must be the i-th cell after the first one within the row; any gap, other row or end
    // of row refuses.
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (first + static_cast<std::ptrdiff_t>(i) >= in_row.end() || first[static_cast<std::ptrdiff_t>(i)] != cells[i])
            refuse("Only neighbouring cells of one row can be merged.");
    // The new colspan is the sum of the old ones, e.g. cells with spans 2 and 1 become one cell
    // spanning 3.
    int span = 0;
    for (Element* merged : cells)
        span += column_span(*merged);
    Attributes attributes = cells.front()->attributes();
    // put_attribute matches names ignoring case, so an existing colspan is replaced, not
    // duplicated.
    put_attribute(attributes, "colSpan", std::to_string(span));
    // replace_attributes builds a new element and removes the old one, so from here on only target
    // is used, not cells.front().
    Element& target = replace_attributes(*cells.front(), attributes);
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // The later cells' contents are appended in order, then each emptied cell is removed.
        while (Node* child = cells[i]->firstChild())
            move_node(*child, target, nullptr);
        remove_node(*cells[i]);
    }
    context.selection = caret_in(target);
}

// Turns a cell with colspan N into itself with no colspan, followed by N - 1 empty cells, e.g.
// colspan=3 gives the cell plus two TDs.
void split_cell(CommandContext& context)
{
    Element& cell = current_cell(context);
    grid_of(cell);
    int span = column_span(cell);
    if (span < 2)
        refuse("Only a merged cell can be split.");
    Attributes attributes = cell.attributes();
    drop_attribute(attributes, "colspan");
    Element& first = replace_attributes(cell, attributes);
    for (int i = 1; i < span; ++i)
        insert_node(*first.parentNode(), new_cell(context.document), first.nextSibling());
    context.selection = caret_in(first);
}

}  // namespace platform::dhtml::editing::actions
