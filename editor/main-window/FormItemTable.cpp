/*
 * Holds the twelve form items in the box's order, each with the fragment it appends and the menu
 * item that selects it. form_item_table hands them out as a span over this static array.
 */
#include "editor/main-window/FormItemTable.h"

namespace editor {

namespace {

constexpr FormItem k_form_items[] = {
    { "Button", "<INPUT TYPE=Button Value=Button >", "ert6e54645" },
    { "Text box", "<INPUT TYPE=Text Value=Text >", "dfyety" },
    { "Password box", "<INPUT TYPE=PASSWORD Value=Password >", "dfgye6" },
    { "Check box", "<INPUT TYPE=CHECKBOX Value=Check >", "fhewr5tw46" },
    { "Radio button", "<INPUT TYPE=Radio Value=Radio >", "rfurt6y756" },
    { k_toggle_combo, "", "rty56" },
    { "Textarea", "<Textarea>", "tujtyy7e56" },
    { "File Browser", "<INPUT TYPE=FILE >", "ye574654e" },
    { "Frame", "<fieldset><legend>Frame</legend></fieldset>", "tyes565" },
    { "Reset", "<INPUT TYPE=Reset Value=Reset >", "fgher6e5" },
    { "Submit", "<INPUT TYPE=Submit Value=Submit >", "dfye56e54" },
    { "Hidden", "<INPUT TYPE=Hidden>", "dhd" },
};

} // namespace

std::span<const FormItem> form_item_table()
{
    // The array becomes a span of its twelve elements, and its static storage keeps that span
    // valid.
    return k_form_items;
}

} // namespace editor
