#pragma once

#include "platform/dhtml/ChangeLog.h"
#include "platform/dhtml/DocumentObserver.h"
#include "platform/dhtml/view/ViewPosition.h"

#include <QJsonValue>
#include <QString>
#include <QWebEngineView>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QPrinter;
class QWebChannel;
class QWebEngineProfile;

namespace platform::dhtml {
class DesignEngine;
}
namespace platform::dhtml::editing {
class Editor;
}

namespace platform::dhtml::qt {

class PageSchemeHandler;
class ViewBridge;
class ViewPage;

// The design view's widget: a browser showing a copy of the engine's page,
// which stays the only truth. The browser runs none of the page's scripts,
// goes to no other page and loads only the page's own files. It follows the
// page by patches: the engine's changes of one turn of the event loop are
// applied together, replacing only the runs of children and the attributes
// that changed. It edits nothing itself: the user's keys, clicks and drops come
// back as signals (and a drop as a paste at its place), each after the
// selection the user made in the browser has become the engine's; the
// engine's selection is shown in the browser. The mouse's gestures (the
// selection dragged elsewhere, an element moved or sized by its handles) come
// back as the engine's commands.
class DesignView final : public QWebEngineView, private DocumentObserver {
    Q_OBJECT

public:
    DesignView(DesignEngine& engine, editing::Editor& editor, QWidget* parent = nullptr);
    ~DesignView() override;

    // Stops following the page (the control's peer is gone; the widget itself
    // goes a little later).
    void detach();
    // Whether the browser shows the page and the selection as the engine
    // holds them: no load, patch or selection on its way.
    bool settled() const;
    // Whether the browser shows the page and hands the user's keys on.
    bool takes_keys() const { return m_engine && !m_loading; }
    // Prints the page as the view shows it, on a printer the user picks in the
    // system's print dialog; a cancelled dialog prints nothing.
    void print_page(const QString& title);

signals:
    // A key the page does not take itself (all but the caret's moves): code
    // and shift as the forms runtime counts them, the character it types
    // (code 0 and no character for a key that only starts a composed one).
    void keyDown(int code, int shift, const QString& text);
    // A key that moves the caret in the browser, pressed or released.
    void navigationKey(bool down, int code, int shift);
    void clicked();
    void doubleClicked();
    // Something was dropped on the page (and pasted where it was dropped).
    void dropped();
    // The view became settled.
    void caughtUp();

private:
    friend class ViewBridge;
    using Places = std::pair<view::ViewPlace, view::ViewPlace>;

    // What the page reports, through the web channel.
    void page_ready(const QString& address);
    void take_selection(const QJsonValue& selection);
    void drop(const QJsonValue& place, const QString& html, const QString& text);
    void move_content(const QJsonValue& content, const QJsonValue& place, bool copy);
    void reshape(int element, const QJsonValue& left, const QJsonValue& top, const QJsonValue& width,
        const QJsonValue& height);

    void display_changed() override;
    void flush();
    void load_page();
    void run_script(const QString& script, std::function<void(const QVariant&)> done = {});
    // The engine's selection for the page's part ([anchor, focus, reveal]),
    // or null where the browser holds it already (force: also then, as
    // patches may have taken the browser's away).
    QString selection_json(bool force);
    void check_settled();

    DesignEngine* m_engine; // null once detached
    editing::Editor* m_editor;
    ChangeLog m_log;
    QWebEngineProfile* m_profile;
    ViewPage* m_page;
    PageSchemeHandler* m_schemes;
    QWebChannel* m_channel;
    ViewBridge* m_bridge;
    std::unique_ptr<QPrinter> m_printer;
    int m_generation = 0;
    bool m_loading = false;
    bool m_flush_scheduled = false;
    int m_scripts_running = 0;
    std::deque<std::pair<QString, std::function<void(const QVariant&)>>> m_waiting; // scripts for the page being loaded
    std::optional<Places> m_exchanged; // the selection the browser was last told or reported
    bool m_tags_shown = false;
    bool m_rebuilt_page = false; // the shown page holds markup the browser rebuilds beyond its place
};

} // namespace platform::dhtml::qt
