/*
 * Drives the top-level Qt window of a model form. A FormWindow holds a menu bar, hidden until some
 * menu is visible, above a client widget. It passes close, move, resize and activation events to
 * the peer, which turns them into model input. In the other direction, changed(aspect) reads the
 * form and applies its title, geometry, flags, owner, palette, font, icon, cursor, visibility and
 * focus. Geometry is kept in twips as the outer frame. m_applying stops the peer's own moves from
 * coming back as input.
 */
#include "platform/forms/qt/FormWindowPeer.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/UserInput.h"
#include "platform/forms/qt/MenuPeer.h"
#include "platform/forms/qt/MousePointer.h"
#include "platform/forms/qt/Picture.h"
#include "platform/forms/qt/QtBackend.h"
#include "platform/forms/qt/QtColor.h"
#include "platform/forms/qt/QtFont.h"
#include "platform/forms/qt/QtText.h"
#include "platform/forms/qt/Twips.h"
#include "platform/forms/qt/WidgetPeer.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform::forms::qt {

namespace {

// The window carries a raw pointer to its peer in this property, so FormWindowPeer::of can find
// the peer from a QWidget. The destructor clears it.
constexpr const char* peer_property = "tessary_form_peer";

// The top-level widget: the menu bar above the client area. Its events go to
// the peer while the peer exists.
class FormWindow : public QWidget {
public:
    explicit FormWindow(FormWindowPeer& peer)
        : QWidget(nullptr, Qt::Window)
        , m_peer(&peer)
        , m_menu_bar(new QMenuBar(this))
        , m_client(new QWidget(this))
    {
        // A non-native bar stays inside the widget, so lay_out can place the client below it.
        m_menu_bar->setNativeMenuBar(false);
        m_menu_bar->hide();
        m_client->setObjectName(QStringLiteral("client"));
    }

    // After detach, events of a window whose deletion is pending no longer reach the destroyed
    // peer.
    void detach() { m_peer = nullptr; }
    QMenuBar* menu_bar() const { return m_menu_bar; }
    QWidget* client() const { return m_client; }

    void lay_out()
    {
        int bar = 0;
        if (!m_menu_bar->isHidden()) {
            // When heightForWidth gives a negative value, meaning no height for that width, the
            // size hint's height is used instead.
            bar = m_menu_bar->heightForWidth(width());
            if (bar < 0)
                bar = m_menu_bar->sizeHint().height();
        }
        m_menu_bar->setGeometry(0, 0, width(), bar);
        m_client->setGeometry(0, bar, width(), std::max(0, height() - bar));
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Every close is ignored here. The model decides through input::close whether the form
        // unloads, and unloading destroys the peer.
        event->ignore();
        if (m_peer)
            m_peer->close_requested();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        lay_out();
        if (m_peer)
            m_peer->geometry_changed();
    }

    void moveEvent(QMoveEvent* event) override
    {
        QWidget::moveEvent(event);
        if (m_peer)
            m_peer->geometry_changed();
    }

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && m_peer)
            m_peer->activation_changed();
    }

private:
    FormWindowPeer* m_peer;
    QMenuBar* m_menu_bar;
    QWidget* m_client;
};

FormWindow* form_window(const QPointer<QWidget>& window)
{
    return static_cast<FormWindow*>(window.data());
}

bool fixed_size(Border border)
{
    return border != Border::sizable;
}

Qt::WindowFlags flags_of(const Form& form)
{
    // A form that is not shown in the taskbar becomes a tool window.
    Qt::WindowFlags flags = form.ShowInTaskbar() ? Qt::Window : Qt::Tool;
    if (form.BorderStyle() == Border::none)
        return flags | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off the default decorations, so only the buttons added below
    // appear. ControlBox on, MinButton off and MaxButton on gives a system menu, a close button
    // and a maximize button.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.ControlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form.MinButton())
            flags |= Qt::WindowMinimizeButtonHint;
        if (form.MaxButton())
            flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

int twips_of(int pixels)
{
    // Rounds the twips value of a pixel count to the nearest integer.
    return static_cast<int>(std::lround(to_twips(pixels)));
}

} // namespace

FormWindowPeer::FormWindowPeer(QtBackend& backend, Form& form)
    : m_backend(backend)
    , m_form(form)
    , m_window(new FormWindow(*this))
{
    m_window->setObjectName(to_qstring(form.name()));
    m_window->setProperty(peer_property, QVariant::fromValue(static_cast<void*>(this)));
    m_window->setWindowFlags(flags_of(form));
    // Visibility, style, owner and focus are applied later, when the form is shown or asks for
    // them.
    for (Aspect aspect :
        { Aspect::caption, Aspect::colors, Aspect::font, Aspect::pointer, Aspect::picture, Aspect::place })
        changed(aspect);
}

FormWindowPeer::~FormWindowPeer()
{
    if (!m_window)
        return;
    // The window may be running the very event that unloads it (its close box,
    // a button's click): it goes at the next turn of the event loop.
    form_window(m_window)->detach();
    m_window->setProperty(peer_property, QVariant());
    // The backend stops tracking this window, and any modal state for the form ends, before the
    // deletion is queued.
    m_backend.forget_window(m_window);
    m_backend.modal_window_done(m_form);
    m_window->deleteLater();
}

FormWindowPeer* FormWindowPeer::of(const QWidget* window)
{
    if (!window)
        return nullptr;
    QVariant peer = window->property(peer_property);
    // A window without the property, or one whose peer has cleared it, gives nullptr.
    return peer.isValid() ? static_cast<FormWindowPeer*>(peer.value<void*>()) : nullptr;
}

QWidget* FormWindowPeer::window() const
{
    return m_window;
}

QWidget* FormWindowPeer::client() const
{
    // m_window is null once the widget is deleted, so the accessors give nullptr.
    return m_window ? form_window(m_window)->client() : nullptr;
}

QMenuBar* FormWindowPeer::menu_bar() const
{
    return m_window ? form_window(m_window)->menu_bar() : nullptr;
}

void FormWindowPeer::changed(Aspect aspect)
{
    if (!m_window)
        return;
    switch (aspect) {
    case Aspect::caption:
        m_window->setWindowTitle(window_title(m_form.Caption()));
        break;
    case Aspect::place:
        apply_geometry();
        break;
    case Aspect::visible:
        if (m_form.Visible()) {
            // Flags and owner are applied before show, since a change of flags hides the window.
            apply_flags();
            apply_owner();
            // A window shown modal keeps input from the others while it is shown.
            m_window->setWindowModality(m_form.modal() ? Qt::ApplicationModal : Qt::NonModal);
            apply_tab_order();
            // Geometry is applied before show and again after it, because frame_margins asks the
            // window system only once the window is visible.
            apply_geometry();
            m_window->show();
            apply_geometry();
        } else {
            m_window->hide();
            // Hiding ends the form's modal state, just as destruction does.
            m_backend.modal_window_done(m_form);
        }
        break;
    case Aspect::colors: {
        QPalette palette = client()->palette();
        palette.setColor(QPalette::Window, to_qcolor(m_form.BackColor()));
        client()->setPalette(palette);
        // Without auto-fill, the client would not paint the BackColor set in its palette.
        client()->setAutoFillBackground(true);
        break;
    }
    case Aspect::font:
        client()->setFont(to_qfont(m_form.Font()));
        break;
    case Aspect::picture:
        m_window->setWindowIcon(Picture(m_form.Icon()).icon());
        break;
    case Aspect::pointer:
        if (auto cursor = cursor_of(m_form.MousePointer()))
            m_window->setCursor(*cursor);
        else
            m_window->unsetCursor();
        break;
    case Aspect::style:
        apply_flags();
        apply_geometry();
        break;
    case Aspect::owner:
        apply_owner();
        break;
    case Aspect::focus:
        apply_focus();
        break;
    default:
        break;
    }
}

void FormWindowPeer::activated()
{
    if (!m_window || !m_form.Visible())
        return;
    m_window->raise();
    m_window->activateWindow();
    // The backend records this window as the one asked to become active, and activation_changed
    // checks that record on the other windows.
    m_backend.request_activation(m_window);
    // The model picks the control that gets the focus after this call.
    QTimer::singleShot(0, &m_context, [this] { apply_focus(); });
}

void FormWindowPeer::popup_menu(Menu& menu)
{
    // A menu pops up at the mouse pointer only when its peer is a MenuPeer that has built its
    // QMenu.
    if (auto* peer = dynamic_cast<MenuPeer*>(menu.peer()); peer && peer->menu())
        peer->menu()->popup(QCursor::pos());
}

void FormWindowPeer::close_requested()
{
    input::close(m_form);
}

void FormWindowPeer::activation_changed()
{
    // Only a window that has just become active, and whose form is still loaded, acts.
    if (!m_window || !m_window->isActiveWindow() || !m_form.loaded())
        return;
    // While another window's activation request is pending, this change is left to that request.
    if (m_backend.activation_requested_elsewhere(m_window))
        return;
    m_backend.clear_activation_request();
    // The activation stands when the form is already active in the model, or when input::focus
    // accepts it.
    if (m_form.active() || input::focus(m_form))
        return;
    // A disabled window is not activated: the window the model keeps active
    // takes the activation back.
    Form* active = Application::current().active_form();
    auto* peer = active ? dynamic_cast<FormWindowPeer*>(active->peer()) : nullptr;
    if (!peer || !peer->window())
        return;
    // The window itself is the timer's context, so the deferred call is dropped if the window
    // goes. of() finds no peer once that peer is destroyed.
    QPointer<QWidget> back = peer->window();
    QTimer::singleShot(0, back, [back] {
        if (FormWindowPeer* again = FormWindowPeer::of(back))
            again->activated();
    });
}

void FormWindowPeer::mouse_pressed()
{
    // A mouse press is the user's own activation, so any pending request no longer applies.
    m_backend.clear_activation_request();
}

void FormWindowPeer::geometry_changed()
{
    // Skips the events raised by apply_geometry itself, and those that come while the window is
    // hidden or the form is unloaded.
    if (m_applying || !m_window || !m_form.loaded() || !m_window->isVisible())
        return;
    QMargins frame = frame_margins();
    // When the margins differ from those apply_geometry used, the model's outer size is applied
    // again with the new margins, and nothing is sent to the model.
    if (frame != m_margins_applied) {
        // The window system told the frame only now: the outer size stays.
        if (!frame.isNull() && m_form.BorderStyle() != Border::none)
            m_backend.learn_frame_margins(frame);
        apply_geometry();
        return;
    }
    QRect outer = m_window->frameGeometry();
    int left = to_pixels(m_form.Left());
    int top = to_pixels(m_form.Top());
    // The width is the difference of the two converted edges, computed the same way as in
    // apply_geometry, so an unmoved window compares equal in spite of rounding.
    int width = to_pixels(m_form.Left() + m_form.Width()) - left;
    int height = to_pixels(m_form.Top() + m_form.Height()) - top;
    if (outer == QRect(left, top, width, height))
        return;
    // An edge that did not change keeps the model's exact twips, so rounding does not creep into
    // values the user did not change.
    int new_left = outer.x() == left ? m_form.Left() : twips_of(outer.x());
    int new_top = outer.y() == top ? m_form.Top() : twips_of(outer.y());
    int new_width = outer.width() == width ? m_form.Width() : twips_of(outer.width());
    int new_height = outer.height() == height ? m_form.Height() : twips_of(outer.height());
    input::place(m_form, new_left, new_top, new_width, new_height);
}

void FormWindowPeer::menus_changed()
{
    if (!m_window)
        return;
    bool any = false;
    // The bar shows only while at least one of its top-level actions is visible. lay_out then
    // moves the client below the bar, or to the top.
    for (QAction* action : menu_bar()->actions())
        any = any || action->isVisible();
    menu_bar()->setVisible(any);
    form_window(m_window)->lay_out();
}

QMargins FormWindowPeer::frame_margins() const
{
    if (m_form.BorderStyle() == Border::none)
        return {};
    // The window system's margins are used while it reports them. Otherwise the margins the
    // backend has learnt are used, and a borderless form gets none.
    if (m_window->isVisible() && m_window->windowHandle()) {
        QMargins known = m_window->windowHandle()->frameMargins();
        if (!known.isNull())
            return known;
    }
    return m_backend.frame_margins();
}

void FormWindowPeer::apply_flags()
{
    Qt::WindowFlags flags = flags_of(m_form);
    if (m_window->windowFlags() == flags)
        return;
    // setWindowFlags hides the window, so a window that was shown is shown again, and the owner is
    // set again on the new native window.
    bool shown = m_window->isVisible();
    m_window->setWindowFlags(flags);
    apply_owner();
    if (shown)
        m_window->show();
}

void FormWindowPeer::apply_geometry()
{
    QMargins frame = frame_margins();
    int left = to_pixels(m_form.Left());
    int top = to_pixels(m_form.Top());
    int width = to_pixels(m_form.Left() + m_form.Width()) - left;
    int height = to_pixels(m_form.Top() + m_form.Height()) - top;
    // The model's size is the outer frame, while resize sets the inner size, so the margins are
    // taken off and the result is clamped at 0. A width of 400 pixels with side margins of 8 each
    // gives an inner width of 384.
    QSize inner(std::max(0, width - frame.left() - frame.right()), std::max(0, height - frame.top() - frame.bottom()));
    // The flag is saved and restored rather than cleared, so that a call nested inside another
    // keeps it set.
    bool was_applying = m_applying;
    m_applying = true;
    // A fixed border pins the minimum and maximum sizes. A sizable border first lifts those
    // limits, undoing any earlier fixed size.
    if (fixed_size(m_form.BorderStyle())) {
        m_window->setFixedSize(inner);
    } else {
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->resize(inner);
    }
    m_window->move(left, top);
    // geometry_changed compares later margins against the ones recorded here.
    m_margins_applied = frame;
    m_applying = was_applying;
}

void FormWindowPeer::apply_owner()
{
    Form* owner = m_form.owner();
    auto* owner_peer = owner ? dynamic_cast<FormWindowPeer*>(owner->peer()) : nullptr;
    // winId() makes sure both native windows exist, so that windowHandle() is not null. With no
    // owner, the transient parent is cleared.
    m_window->winId();
    QWindow* parent = nullptr;
    if (owner_peer && owner_peer->window()) {
        owner_peer->window()->winId();
        parent = owner_peer->window()->windowHandle();
    }
    m_window->windowHandle()->setTransientParent(parent);
}

void FormWindowPeer::apply_focus()
{
    Control* focused = m_form.ActiveControl();
    auto* peer = focused ? dynamic_cast<WidgetPeer*>(focused->peer()) : nullptr;
    // Focus is set only when the widget does not already have it, to avoid a repeated focus
    // change.
    if (peer && peer->widget() && !peer->widget()->hasFocus())
        peer->widget()->setFocus(Qt::OtherFocusReason);
}

void FormWindowPeer::apply_tab_order()
{
    std::vector<Control*> order;
    for (Control* control : m_form.controls()) {
        auto* peer = dynamic_cast<WidgetPeer*>(control->peer());
        // Controls whose widgets take no focus are left out of the tab chain.
        if (peer && peer->widget() && peer->widget()->focusPolicy() != Qt::NoFocus)
            order.push_back(control);
    }
    // stable_sort keeps controls with equal TabIndex in the model's controls() order. The pairs
    // that follow then link the widgets into one chain.
    std::stable_sort(
        order.begin(), order.end(), [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(static_cast<WidgetPeer*>(order[i - 1]->peer())->widget(),
            static_cast<WidgetPeer*>(order[i]->peer())->widget());
    }
}

} // namespace platform::forms::qt
