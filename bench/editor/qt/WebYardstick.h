#pragma once

#include <QString>
#include <QWebEngineView>
#include <memory>

namespace bench {

class YardstickPage;

// A script that puts a page's caret in the middle of the middle text of its
// body (of the texts of more than three characters besides blanks), in view.
QString middle_caret_script();

// The yardstick of the design view: a plain browser view (QWebEngineView) with
// the page loaded from its file and in design mode (document.designMode "on"),
// the browser editing the page by itself.
class WebYardstick {
public:
    explicit WebYardstick(QSize size);
    ~WebYardstick();

    // Loads the page and turns design mode on; returns once it is loaded.
    void open(const QString& file);
    // The caret in the middle of the middle text of the body, in view.
    void place_caret_in_middle();
    // The widget that takes the keys.
    QWidget* input_widget() const;
    // Returns once the browser has painted two frames after the call.
    void wait_for_frames();

private:
    QVariant run(const QString& script);

    std::unique_ptr<QWebEngineView> m_view;
    YardstickPage* m_page; // owned by the view
};

} // namespace bench
