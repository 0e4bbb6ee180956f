// "Exit" ends the program cleanly at any moment: each scenario runs in a process of its own, which must end by
// itself with status 0 and no sanitizer report.
#include <gtest/gtest.h>
#include <QProcess>
#include <chrono>
#include <string>

#include "quit_scenario.h"

using windows::kQuitMoments;
using windows::runQuitScenario;

namespace {
std::string selfPath;

class QuitAt : public ::testing::TestWithParam<const char*> {};

TEST_P(QuitAt, EndsTheProcessWithStatusZeroAndNoSanitizerReport) {
    QProcess child;
    child.start(QString::fromStdString(selfPath), {"--quit-at", GetParam()});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(60000)) << "still running a minute later";
    const auto finished = std::chrono::steady_clock::now().time_since_epoch();
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(err.contains("Sanitizer")) << err.toStdString();
    EXPECT_FALSE(err.contains("runtime error")) << err.toStdString();
    const qsizetype at = out.indexOf("quit-at ");
    ASSERT_GE(at, 0) << "the moment never came: " << out.toStdString();
    const long long quitAt = out.mid(at + 8).section('\n', 0, 0).toLongLong();
    const double ms = (std::chrono::nanoseconds(finished).count() - quitAt) / 1e6;
    // Reported, not asserted: bench/ measures it.
    std::printf("[ quit ] %s: the process ended %.1f ms after Exit\n", GetParam(), ms);
}

INSTANTIATE_TEST_SUITE_P(EveryMoment, QuitAt, ::testing::ValuesIn(kQuitMoments), [](const auto& info) {
    std::string name = info.param;
    std::erase(name, '-');
    return name;
});
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--quit-at") return runQuitScenario(argv[2], 1, argv);
    selfPath = argv[0];
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
