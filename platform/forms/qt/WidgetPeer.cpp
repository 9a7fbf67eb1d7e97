/*
 * Base of the peers that show a control as a QWidget. It stores a pointer to itself on its widget
 * so that of() can find it from any child, and it places the widget in its container's widget or
 * the form's client area. changed() handles the aspects shared by all widgets and then passes
 * every aspect to the subclass's apply(), with m_applying set. apply_all sends each aspect once to
 * set up a new peer.
 */
#include "platform/forms/qt/WidgetPeer.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/qt/FormWindowPeer.h"
#include "platform/forms/qt/MousePointer.h"
#include "platform/forms/qt/QtColor.h"
#include "platform/forms/qt/QtFont.h"
#include "platform/forms/qt/QtText.h"
#include "platform/forms/qt/Twips.h"

#include <QVariant>

namespace platform::forms::qt {

namespace {

constexpr const char* peer_property = "tessary_widget_peer";

constexpr Aspect all_aspects[] = { Aspect::place, Aspect::caption, Aspect::text, Aspect::list, Aspect::selection,
    Aspect::value, Aspect::visible, Aspect::enabled, Aspect::font, Aspect::colors, Aspect::picture, Aspect::tooltip,
    Aspect::pointer, Aspect::checked, Aspect::shortcut, Aspect::style, Aspect::timer, Aspect::bands };

} // namespace

WidgetPeer::WidgetPeer(Control& control, QWidget* widget)
    : m_control(control)
    , m_widget(widget)
{
    m_widget->setObjectName(to_qstring(control.name()));
    // of() reads this pointer back, and the destructor clears it.
    m_widget->setProperty(peer_property, QVariant::fromValue(static_cast<void*>(this)));
    m_widget->setMouseTracking(true);
    if (!control.takes_focus())
        m_widget->setFocusPolicy(Qt::NoFocus);
    else
        m_widget->setFocusPolicy(control.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

WidgetPeer::~WidgetPeer()
{
    if (!m_widget)
        return;
    // The widget may be running the very event that unloads its window: it goes
    // at the next turn of the event loop, no longer known as a control.
    m_widget->setProperty(peer_property, QVariant());
    m_widget->deleteLater();
}

WidgetPeer* WidgetPeer::of(const QWidget* widget)
{
    // The walk stops after the first window, so a lookup does not cross into an enclosing window.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QVariant peer = w->property(peer_property);
        if (peer.isValid())
            return static_cast<WidgetPeer*>(peer.value<void*>());
    }
    return nullptr;
}

QWidget* WidgetPeer::parent_widget(Control& control)
{
    for (Control* container = control.container(); container; container = container->container()) {
        // The nearest container with a widget peer hosts the widget; without one it goes into the
        // form window's client, or gets no parent when the form has no window peer.
        if (auto* peer = dynamic_cast<WidgetPeer*>(container->peer()))
            return peer->widget();
    }
    auto* window = dynamic_cast<FormWindowPeer*>(control.form().peer());
    return window ? window->client() : nullptr;
}

void WidgetPeer::apply_all()
{
    for (Aspect aspect : all_aspects)
        changed(aspect);
}

void WidgetPeer::changed(Aspect aspect)
{
    if (!m_widget)
        return;
    // The previous value is restored afterwards, so a nested changed() does not clear the flag too
    // early.
    bool was_applying = m_applying;
    m_applying = true;
    switch (aspect) {
    case Aspect::place:
        apply_place();
        break;
    case Aspect::visible:
        m_widget->setVisible(m_control.Visible());
        break;
    case Aspect::enabled:
        m_widget->setEnabled(m_control.Enabled());
        break;
    case Aspect::font:
        m_widget->setFont(to_qfont(m_control.Font()));
        break;
    case Aspect::colors:
        apply_colors();
        break;
    case Aspect::tooltip:
        m_widget->setToolTip(plain_tooltip(m_control.ToolTipText()));
        break;
    case Aspect::pointer:
        if (auto cursor = cursor_of(m_control.MousePointer()))
            m_widget->setCursor(*cursor);
        else
            m_widget->unsetCursor();
        break;
    default:
        break;
    }
    apply(aspect);
    m_applying = was_applying;
}

void WidgetPeer::apply_place()
{
    // Edges rounded one by one, so that neighbours meet without a gap.
    int left = to_pixels(m_control.Left());
    int top = to_pixels(m_control.Top());
    int right = to_pixels(m_control.Left() + m_control.Width());
    int bottom = to_pixels(m_control.Top() + m_control.Height());
    // At 96 dpi, a control at Left 0 with Width 24 ends at pixel 2 (1.6 rounded), and a neighbour
    // at Left 24 starts at 2.
    m_widget->setGeometry(left, top, right - left, bottom - top);
}

void WidgetPeer::apply_colors()
{
    QPalette palette = m_widget->palette();
    palette.setColor(back_role(), to_qcolor(m_control.BackColor()));
    palette.setColor(fore_role(), to_qcolor(m_control.ForeColor()));
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(fills_background());
}

KeyRoute WidgetPeer::key_route(KeyStroke stroke) const
{
    // Tab with neither Ctrl nor Alt goes to the widget, with or without Shift, and every other key
    // goes to the model.
    bool plain_tab = stroke.key == key::Tab && !(stroke.shift & (shift::Ctrl | shift::Alt));
    return plain_tab ? KeyRoute::widget : KeyRoute::model;
}

} // namespace platform::forms::qt
