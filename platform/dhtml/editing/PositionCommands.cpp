/*
 * Implements the commands that place a selected element: switching absolute positioning, moving
 * and sizing, locking, and changing stacking order through z-index. Each command first gets the
 * element from the selection, refusing when there is none and, for locking and layering, when it
 * is not absolutely positioned. It then rewrites a style property or the attributes through the
 * tree edits, which return the element to use afterwards. The selection then becomes that element,
 * unless both its ends stood in texts. The layer commands read the z-indexes of every other
 * absolutely positioned element in the document and place the element against them.
 */
#include "platform/dhtml/Document.h"
#include "platform/dhtml/TagAttributes.h"
#include "platform/dhtml/editing/CommandActions.h"
#include "platform/dhtml/editing/Range.h"
#include "platform/dhtml/editing/TreeEdits.h"
#include "platform/text/AsciiCase.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace platform::dhtml::editing::actions {

namespace {

// Only the presence of this attribute is tested, never its value: reshape refuses an element that
// has it, and lock_element adds or removes it.
constexpr std::string_view k_lock_attribute = "Design_Time_Lock";

Element& target_element(CommandContext& context)
{
    Element* element = selected_element(context.selection);
    if (!element)
        refuse("No element is selected.");
    return *element;
}

// The comparison ignores ASCII case, so a style of "ABSOLUTE" counts too.
bool absolute(const Element& element)
{
    return text::equal_ignoring_ascii_case(style_property(element, "position"), "absolute");
}

Element& positioned_element(CommandContext& context)
{
    Element& element = target_element(context);
    if (!absolute(element))
        refuse("The element is not absolutely positioned.");
    return element;
}

// from_chars reads a leading integer, so "5px" gives 5, while "auto", an empty value, a leading
// blank or "+", or a number beyond int range all give 0.
int z_index(const Element& element)
{
    std::string text = style_property(element, "z-index");
    int z = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), z);
    return error == std::errc() ? z : 0;
}

// Rewrites the element: texts inside it stay selected, any other selection
// becomes the element.
template<class Rewrite>
void rewrite(CommandContext& context, Rewrite rewrite)
{
    keep_texts_selected(context.selection, [&] { return select_node(rewrite()); });
}

// The z-indexes of the page's other positioned elements.
std::vector<int> other_layers(const Element& element)
{
    std::vector<int> layers;
    const Document& document = element.ownerDocument();
    // Walks every node of the document in tree order, leaving out the element itself.
    for (Node* node = document.firstChild(); node; node = node->next_in_tree(&document))
        if (node != &element && node->is_element() && absolute(*static_cast<Element*>(node)))
            layers.push_back(z_index(*static_cast<Element*>(node)));
    return layers;
}

void set_layer(CommandContext& context, Element& element, long long z)
{
    // Clamping to half the int range leaves room for later steps of one either way, and keeps the
    // written value readable again by z_index; for example, a page value of 2147483647 raised by
    // one is written as 1073741823.
    z = std::clamp<long long>(z, INT_MIN / 2, INT_MAX / 2);
    rewrite(context, [&]() -> Element& { return set_style_property(element, "z-index", std::to_string(z)); });
}

}  // namespace

void make_absolute(CommandContext& context)
{
    Element& element = target_element(context);
    // Toggles the value: an absolute element gets an empty position, any other gets absolute.
    // Unlike the layer commands, this one does not need a positioned element.
    rewrite(context, [&]() -> Element& { return set_style_property(element, "position", absolute(element) ? "" : "absolute"); });
}

// Only the fields the box holds are written. Left and top always go into the style as pixels, and
// sizes below 1 become 1. Each edit goes to the element the previous edit returned.
void reshape(CommandContext& context, Element& element, const ElementBox& box)
{
    if (element.attribute(k_lock_attribute))
        refuse("The element is locked.");
    auto pixels = [](int value) { return std::to_string(value) + "px"; };
    Element* shaped = &element;
    if (box.left)
        shaped = &set_style_property(*shaped, "left", pixels(*box.left));
    if (box.top)
        shaped = &set_style_property(*shaped, "top", pixels(*box.top));
    // The size goes where the element's style places or sizes it, else into
    // the width and height it has as attributes.
    bool styled = absolute(*shaped) || !style_property(*shaped, "width").empty()
        || !style_property(*shaped, "height").empty();
    if (styled) {
        if (box.width)
            shaped = &set_style_property(*shaped, "width", pixels(std::max(*box.width, 1)));
        if (box.height)
            shaped = &set_style_property(*shaped, "height", pixels(std::max(*box.height, 1)));
    } else if (box.width || box.height) {
        // The attributes are copied, changed and put back in one replacement, so width and height
        // change together.
        Attributes attributes = shaped->attributes();
        if (box.width)
            put_attribute(attributes, "width", std::to_string(std::max(*box.width, 1)));
        if (box.height)
            put_attribute(attributes, "height", std::to_string(std::max(*box.height, 1)));
        shaped = &replace_attributes(*shaped, attributes);
    }
    // Unlike the other commands, this always selects the element, even when the selection stood in
    // texts.
    context.selection = select_node(*shaped);
}

void lock_element(CommandContext& context)
{
    Element& element = positioned_element(context);
    Attributes attributes = element.attributes();
    if (element.attribute(k_lock_attribute))
        drop_attribute(attributes, k_lock_attribute);
    else
        put_attribute(attributes, k_lock_attribute, "true");
    rewrite(context, [&]() -> Element& { return replace_attributes(element, attributes); });
}

void send_backward(CommandContext& context)
{
    Element& element = positioned_element(context);
    // The sum is taken in long long, so an INT_MIN z-index does not overflow; set_layer then
    // clamps the result.
    set_layer(context, element, static_cast<long long>(z_index(element)) - 1);
}

void bring_forward(CommandContext& context)
{
    Element& element = positioned_element(context);
    set_layer(context, element, static_cast<long long>(z_index(element)) + 1);
}

// A negative z-index is already below the text, so nothing changes. Otherwise the element goes one
// below both 0 and the lowest other layer: with others at 3 and -2 it gets -3; with only positive
// others, or none, it gets -1.
void send_below_text(CommandContext& context)
{
    Element& element = positioned_element(context);
    if (z_index(element) < 0)
        return;
    std::vector<int> layers = other_layers(element);
    int lowest = layers.empty() ? 0 : std::min(0, *std::min_element(layers.begin(), layers.end()));
    set_layer(context, element, static_cast<long long>(lowest) - 1);
}

// Mirrors send_below_text: with others at -5 and 4 the element gets 5, and with none it gets 1.
void bring_above_text(CommandContext& context)
{
    Element& element = positioned_element(context);
    if (z_index(element) >= 0)
        return;
    std::vector<int> layers = other_layers(element);
    int highest = layers.empty() ? 0 : std::max(0, *std::max_element(layers.begin(), layers.end()));
    set_layer(context, element, static_cast<long long>(highest) + 1);
}

// The element goes one below the lowest other layer, but it is never raised: at z-index 1 with
// others at 5 and 7 it keeps 1, and with another at -2 it gets -3. With no others, it is rewritten
// at its own value.
void send_to_back(CommandContext& context)
{
    Element& element = positioned_element(context);
    std::vector<int> layers = other_layers(element);
    long long lowest = z_index(element);
    if (!layers.empty())
        lowest = std::min(lowest, static_cast<long long>(*std::min_element(layers.begin(), layers.end())) - 1);
    set_layer(context, element, lowest);
}

// Mirrors send_to_back: it never lowers the element, and otherwise puts it one above the highest
// other layer.
void bring_to_front(CommandContext& context)
{
    Element& element = positioned_element(context);
    std::vector<int> layers = other_layers(element);
    long long highest = z_index(element);
    if (!layers.empty())
        highest = std::max(highest, static_cast<long long>(*std::max_element(layers.begin(), layers.end())) + 1);
    set_layer(context, element, highest);
}

}  // namespace platform::dhtml::editing::actions
