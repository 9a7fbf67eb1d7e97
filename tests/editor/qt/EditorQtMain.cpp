// The editor's windows on the Qt backend, on the offscreen platform: the platform
// is chosen here, before the QApplication exists (test discovery runs this
// program too). This main replaces gtest_main's.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
