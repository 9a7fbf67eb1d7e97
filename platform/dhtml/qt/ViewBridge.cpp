/*
 * Forwards each call the page makes over the web channel to its DesignView. The input reports
 * first hand the browser's selection to the view and only then raise the view's signal, so a
 * listener of keyDown, clicked or the like already finds the user's selection made the engine's.
 */
#include "platform/dhtml/qt/ViewBridge.h"

#include "platform/dhtml/qt/DesignView.h"

namespace platform::dhtml::qt {

void ViewBridge::pageReady(const QString& address)
{
    m_view.page_ready(address);
}

void ViewBridge::selectionChanged(const QJsonValue& selection)
{
    m_view.take_selection(selection);
}

void ViewBridge::keyDown(int code, int shift, const QString& text, const QJsonValue& selection)
{
    // Must come before the emit: a handler of keyDown acts on the selection the user has just
    // made.
    m_view.take_selection(selection);
    emit m_view.keyDown(code, shift, text);
}

void ViewBridge::navigationKey(bool down, int code, int shift, const QJsonValue& selection)
{
    m_view.take_selection(selection);
    emit m_view.navigationKey(down, code, shift);
}

void ViewBridge::clicked(const QJsonValue& selection)
{
    m_view.take_selection(selection);
    emit m_view.clicked();
}

void ViewBridge::doubleClicked(const QJsonValue& selection)
{
    m_view.take_selection(selection);
    emit m_view.doubleClicked();
}

void ViewBridge::dropped(const QJsonValue& place, const QString& html, const QString& text)
{
    // Drops, moves and reshapes carry their own places and go straight to the view, without a
    // selection.
    m_view.drop(place, html, text);
}

void ViewBridge::moved(const QJsonValue& content, const QJsonValue& place, bool copy)
{
    m_view.move_content(content, place, copy);
}

void ViewBridge::reshaped(int element, const QJsonValue& left, const QJsonValue& top, const QJsonValue& width,
    const QJsonValue& height)
{
    m_view.reshape(element, left, top, width, height);
}

}  // namespace platform::dhtml::qt
