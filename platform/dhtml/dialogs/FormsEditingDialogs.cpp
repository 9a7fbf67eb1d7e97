/*
 * Each method opens one dialog type through forms::form, handing it the editor and the host
 * control's form as owner. properties checks the editor's selection before opening.
 */
#include "platform/dhtml/dialogs/FormsEditingDialogs.h"

#include "platform/dhtml/dialogs/FindDialog.h"
#include "platform/dhtml/dialogs/FontDialog.h"
#include "platform/dhtml/dialogs/HyperlinkDialog.h"
#include "platform/dhtml/dialogs/PictureDialog.h"
#include "platform/dhtml/dialogs/PropertiesDialog.h"
#include "platform/dhtml/editing/Editor.h"
#include "platform/error/Error.h"
#include "platform/forms/Control.h"

namespace platform::dhtml::dialogs {

void FormsEditingDialogs::find_text(editing::Editor& editor)
{
    forms::form<FindDialog>().open(editor, m_host.form());
}

void FormsEditingDialogs::font(editing::Editor& editor)
{
    forms::form<FontDialog>().open(editor, m_host.form());
}

void FormsEditingDialogs::hyperlink(editing::Editor& editor)
{
    forms::form<HyperlinkDialog>().open(editor, m_host.form());
}

void FormsEditingDialogs::image(editing::Editor& editor)
{
    forms::form<PictureDialog>().open(editor, m_host.form());
}

void FormsEditingDialogs::properties(editing::Editor& editor)
{
    // Checked before anything opens, so with no selected element the call throws invalid_call
    // under the DHTMLEdit source and no window appears.
    if (!editor.selected_element())
        throw Error(error_number::invalid_call, "DHTMLEdit", "No element is selected.");
    forms::form<PropertiesDialog>().open(editor, m_host.form());
}

}  // namespace platform::dhtml::dialogs
