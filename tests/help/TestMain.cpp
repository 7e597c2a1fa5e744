// The help tests share one application object; it runs headless.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RiVodozazavudidavaz"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
