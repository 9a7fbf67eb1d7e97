/*
 * Shows the gallery form on the Qt backend and checks the widget each of its controls becomes, the
 * container that widget sits in, and what it shows. It then saves screenshots of the gallery, the
 * test window, an owned dialog and a message box. The fixture's constructor runs before each test
 * and writes two small PNG pictures and an ext folder under the c/Calyra folder of TESSARY_ROOT.
 * show_gallery() must run before any of the gallery's widgets are read.
 */
#include "platform/forms/Services.h"
#include "tests/platform/forms/qt/GalleryWindow.h"
#include "tests/platform/forms/qt/QtFixture.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace forms_qt_test {
namespace {

class QtGallery : public QtFixture {
protected:
    QtGallery()
    {
        // Needs TESSARY_ROOT to be set. Its c folder plays drive C, so C:\Calyra in these tests is
        // this folder, as program_path in the mapping tests shows.
        std::string calyra = std::string(std::getenv("TESSARY_ROOT")) + "/c/Calyra/";
        // A 64 by 64 blue square with a white T is saved as logo.png. painter.end() comes before
        // save so that the drawing is finished in the pixmap.
        QPixmap logo(64, 64);
        logo.fill(QColor(0x2a, 0x6f, 0xb0));
        QPainter painter(&logo);
        painter.setPen(Qt::white);
        painter.drawText(logo.rect(), Qt::AlignCenter, "T");
        painter.end();
        logo.save(QString::fromStdString(calyra + "logo.png"));
        // A plain 24 by 24 square, saved as open.png.
        QPixmap open(24, 24);
        open.fill(QColor(0xe0, 0xa0, 0x20));
        open.save(QString::fromStdString(calyra + "open.png"));
        // Does nothing when ext already exists, so repeated runs pass.
        std::filesystem::create_directories(calyra + "ext");
    }

    GalleryWindow& gallery() { return form<GalleryWindow>(); }

    void show_gallery()
    {
        // The form is shown through app().dispatch, and settle() follows so that the test reads
        // the widgets after the show has been handled.
        app().dispatch([] { form<GalleryWindow>().show(); });
        settle();
    }

    static void save_screenshot(QWidget* widget, const QString& name)
    {
        // mkpath creates SCREENSHOT_DIR with any missing parents and succeeds when it already
        // exists. A failed save fails the test and names the file.
        QDir().mkpath(SCREENSHOT_DIR);
        EXPECT_TRUE(widget->grab().save(QStringLiteral(SCREENSHOT_DIR "/") + name)) << name.toStdString();
    }
};

TEST_F(QtGallery, EveryKindShowsAsAWidgetInItsContainer)
{
    show_gallery();
    QWidget* window = window_of(gallery());
    // 640 by 460 is the outer size in pixels, frame included, at 15 twips per pixel.
    EXPECT_EQ(window->frameGeometry().size(), QSize(640, 460));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // fixed single
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    // A contained control becomes a child of its container's widget: here the frame's group box
    // and the cool bar.
    EXPECT_EQ(widget_of(gallery().Text1)->parentWidget(), widget_of(gallery().Frame1));
    EXPECT_EQ(widget_of(gallery().Picture3)->parentWidget(), widget_of(gallery().CoolBar1));
    EXPECT_EQ(qobject_cast<QGroupBox*>(widget_of(gallery().Frame1))->title(), "Fields");
    EXPECT_EQ(qobject_cast<QLabel*>(widget_of(gallery().Label1))->text(), "Name :");
    EXPECT_FALSE(qobject_cast<QPushButton*>(widget_of(gallery().Command8))->icon().isNull());
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(widget_of(gallery().Text4))->toPlainText(),
        "<html>\n<body>\n<p>Hello</p>\n</body>\n</html>");
    auto* folders = qobject_cast<QListWidget*>(widget_of(gallery().Dir1));
    ASSERT_NE(folders, nullptr);
    ASSERT_GE(folders->count(), 2);
    EXPECT_EQ(folders->item(0)->text(), "C:\\");
    EXPECT_EQ(widget_of(gallery().Timer1), nullptr); // a timer shows nothing
    EXPECT_EQ(widget_of(gallery().c), nullptr);

    // A label that sizes itself to its text writes its size back.
    EXPECT_GT(gallery().Label2.Width(), 0);
    // The model keeps twips and the widget keeps pixels, at 15 twips per pixel, so a Width of 900
    // is a 60-pixel label.
    EXPECT_EQ(widget_of(gallery().Label2)->width(), gallery().Label2.Width() / 15);

    auto* tags = window->findChild<QAction*>("mnuTags");
    ASSERT_NE(tags, nullptr);
    EXPECT_TRUE(tags->isChecked());
    auto* zoom_in = window->findChild<QAction*>("mnuZoomIn");
    ASSERT_NE(zoom_in, nullptr);
    // The shortcut follows the caption after a tab, which is how menu texts show it.
    EXPECT_EQ(zoom_in->text(), "In\tF6");

    save_screenshot(window, "gallery.png");
}

TEST_F(QtGallery, FolderListGoesIntoAFolderOnActivation)
{
    show_gallery();
    auto* folders = qobject_cast<QListWidget*>(widget_of(gallery().Dir1));
    ASSERT_NE(folders, nullptr);
    // Folder rows are indented by two spaces, so an exact match must include them.
    QList<QListWidgetItem*> found = folders->findItems("  Calyra", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Emitting itemActivated directly acts as the user's activation without needing the row's
    // position on screen.
    emit folders->itemActivated(found.front());
    // Path() is the drive path, which maps to the c/Calyra folder under the root.
    EXPECT_EQ(gallery().Dir1.Path(), "C:\\Calyra");
    EXPECT_EQ(folders->currentItem()->text(), "  Calyra");
}

TEST_F(QtGallery, ScreenshotsOfTheTestWindowsADialogAndAMessageBox)
{
    start();
    // F5 in Text1 opens the owned dialog, so all three windows are up for their screenshots.
    QTest::keyClick(widget_of(main_window().Text1), Qt::Key_F5);
    settle();
    save_screenshot(window_of(main_window()), "forms-test-window.png");
    save_screenshot(window_of(dialog()), "owned-dialog.png");
    bool shot = false;
    // message_box blocks in a modal loop, so this zero-delay timer runs inside that loop. It finds
    // the box as the active modal widget, saves it, and presses No so that message_box returns.
    // shot proves the lambda ran, since a failed ASSERT there returns only from the lambda.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        save_screenshot(box, "message-box.png");
        shot = true;
        box->button(QMessageBox::No)->click();
    });
    message_box("Do you want to save this Document?", Buttons::yes_no_cancel, Icon::question);
    EXPECT_TRUE(shot);
}

} // namespace
} // namespace forms_qt_test
