#include "installer/setup/Form1.h"
#include "installer/setup/Form2.h"
#include "installer/setup/Form3.h"
#include "installer/setup/Form4.h"
#include "installer/setup/Form5.h"
#include "installer/setup/Form6.h"
#include "installer/setup/Setup.h"
#include "tests/support/qt/QtProgramTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace setup_windows_test {
namespace {

using namespace platform::forms;
using namespace installer::setup;

// Setup's pages on the Qt backend (offscreen), in a fresh run-time root, each
// shown on its own.
class SetupWindows : public tessary_test::QtProgramTest {
protected:
    SetupWindows()
        : QtProgramTest(std::string(k_program_name), "", OnRuntimeError::end_program)
    {
    }
};

TEST_F(SetupWindows, TheSplashShowsItsThreePictures)
{
    // No registering script beside the test: its message comes first.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    QWidget* splash = show_window<installer::setup::Form1>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->size(), QSize(850, 314));
    EXPECT_FALSE(splash->windowIcon().isNull());
    QWidget* picture = widget_of(form<installer::setup::Form1>().Image1);
    // Each picture is dark or blue at its top right and light at the bottom left,
    // where the red loading line stands.
    for (const char* number : { "103", "101", "102" }) {
        app().dispatch([number] { form<installer::setup::Form1>().Image1.set_Picture(number); });
        settle();
        QColor top_right = colour_at(picture, QPoint(800, 20));
        EXPECT_LT(top_right.red(), 100) << number;
        EXPECT_GT(colour_at(picture, QPoint(40, 250)).lightness(), 200) << number;
        save_screenshot(splash, QStringLiteral("setup-splash-%1.png").arg(number));
    }
    app().dispatch([] { form<installer::setup::Form1>().unload(); });
}

// Pages 2 to 5 show the banner, picture 104, at the top.
template<class F>
class BannerPage : public SetupWindows { };

using BannerPages = ::testing::Types<installer::setup::Form2, installer::setup::Form3, installer::setup::Form4,
    installer::setup::Form5>;
TYPED_TEST_SUITE(BannerPage, BannerPages);

TYPED_TEST(BannerPage, ShowsTheBannerAtTheTop)
{
    QWidget* page = this->template show_window<TypeParam>();
    ASSERT_NE(page, nullptr);
    QWidget* banner = this->widget_of(form<TypeParam>().Image1);
    EXPECT_EQ(banner->size(), QSize(600, 120));
    QColor colour = this->colour_at(banner, QPoint(300, 110));
    EXPECT_GT(colour.blue(), colour.red() + 40);
    EXPECT_FALSE(page->windowIcon().isNull());
    this->save_screenshot(page, QString::fromStdString("setup-" + form<TypeParam>().name() + ".png"));
    this->app().dispatch([] { form<TypeParam>().unload(); });
}

TEST_F(SetupWindows, TheFileFormatsPageHasNoBanner)
{
    QWidget* page = show_window<installer::setup::Form6>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->windowIcon().isNull());
    save_screenshot(page, "setup-Form6.png");
    app().dispatch([] { form<installer::setup::Form6>().unload(); });
}

} // namespace
} // namespace setup_windows_test
