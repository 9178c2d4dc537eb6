// The windowed game on a private X display whose session bus takes the connection and never
// answers (as a hung desktop session does): SDL registers on the session bus as it starts and
// would wait for its answer for ever, so the game probes the bus first and leaves a silent one
// alone. It still reaches its menu's first frame, and says why it went on without the bus.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

#include "ChildProcess.h"
#include "app/XvfbDisplay.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(SilentBus, TheWindowedGameReachesItsFirstFrameWithoutTheBus) {
    std::string why;
    const std::unique_ptr<XvfbDisplay> display = XvfbDisplay::Start(640, 360, &why);
    if (!display) GTEST_SKIP() << why;
    test::TempDir dir;
    // A listening socket that nobody accepts on: connections are taken, nothing is answered.
    const int bus = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = (dir / "bus").string();
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    ASSERT_EQ(bind(bus, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(bus, 8), 0);

    bool reached = false;
    const test::ChildRun run =
        test::RunChildUntil(AB_APP_BINARY, {"--profile", (dir / "profile.sqlite").string()},
                            {{"DISPLAY", display->display()},
                             {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path},
                             {"XDG_DATA_HOME", (dir / "xdg").string()}},
                            "game: first menu frame", std::chrono::seconds(90), reached);
    close(bus);
    EXPECT_TRUE(reached) << run.err;
    EXPECT_NE(run.err.find("session bus: no answer to the handshake in time"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("notifications: the session bus did not answer at start"),
              std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace ab
