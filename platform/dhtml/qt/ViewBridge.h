#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

namespace platform::dhtml::qt {

class DesignView;

// What the page's part of the design view reports, through the web channel
// (its object "view"). Selections and places come as the page writes them:
// [[element, characters], [element, characters]] and [element, characters],
// null where there is none.
class ViewBridge final : public QObject {
    Q_OBJECT

public:
    ViewBridge(DesignView& view, QObject* parent) : QObject(parent), m_view(view) {}

public slots:
    void pageReady(const QString& address);
    void selectionChanged(const QJsonValue& selection);
    void keyDown(int code, int shift, const QString& text, const QJsonValue& selection);
    void navigationKey(bool down, int code, int shift, const QJsonValue& selection);
    void clicked(const QJsonValue& selection);
    void doubleClicked(const QJsonValue& selection);
    void dropped(const QJsonValue& place, const QString& html, const QString& text);
    // The user dragged the selection content to a place (copy: with Ctrl).
    void moved(const QJsonValue& content, const QJsonValue& place, bool copy);
    // The user moved or sized an element by its handles: its new left, top,
    // width and height in pixels, null where they stay.
    void reshaped(int element, const QJsonValue& left, const QJsonValue& top, const QJsonValue& width,
        const QJsonValue& height);

private:
    DesignView& m_view;
};

}  // namespace platform::dhtml::qt
