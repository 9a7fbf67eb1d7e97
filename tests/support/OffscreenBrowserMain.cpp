// The main of the tests of windows that hold the design view's browser: they
// run on the offscreen platform, chosen here before the QApplication exists
// (test discovery runs the program too), with the web engine readied before
// any of its classes is made. This main replaces gtest_main's.

#include "platform/dhtml/qt/WebEngineSetup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::dhtml::qt::prepare_web_engine();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
