#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The main of the test programs that drive the real window, editor and
// clipboard: widgets need an application. Its folders are fresh ones, so
// nothing of the user's leaks in.
int main(int argc, char** argv) {
    // ctest lists the tests without the test environment: no display is needed either way.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime, config, data;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
