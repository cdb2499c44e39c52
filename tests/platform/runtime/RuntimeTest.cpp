#include "platform/PlatformFixtures.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/FolderStorage.h"
#include "platform/runtime/LocalStore.h"

#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LocalStoreTest : testing::Test {
    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path / "settings";
    std::filesystem::path file = folder / "Game.json";
    HeadlessHost host{{.storage = std::make_shared<FolderStorage>(folder)}};
    ConsoleLines console;
};

TEST_F(LocalStoreTest, ValuesReachTheNextRunOnlyWhenFlushed) {
    LocalStore store("Game");
    store.set("name", "Zo\xC3\xAB \"<b>\"\n");
    store.set("broken", "a\xFFz");
    store.set("rate", 47.5);
    store.set("flag", true);
    EXPECT_EQ(LocalStore("Game").get("rate"), StoreValue{});

    ASSERT_TRUE(store.flush());
    const LocalStore reopened("Game");
    for (const char* key : {"name", "rate", "flag"})
        EXPECT_EQ(reopened.get(key), store.get(key)) << key;
    EXPECT_EQ(reopened.get("broken"), StoreValue("a\xEF\xBF\xBDz"));

    store.clear();
    EXPECT_EQ(LocalStore("Game").get("rate"), StoreValue{});
    EXPECT_THAT(console, IsEmpty());
}

TEST_F(LocalStoreTest, ABadFileGivesNothingAndOneLineAndCanBeSavedOver) {
    const std::string huge = R"({"rate": 50, "name": ")" + std::string(FolderStorage::MAX_FILE_SIZE, 'x') + "\"}";
    const std::string bad[] = {"",  R"({"rate": 5)", "[50]", R"({"rate": 50, "z": {}})", std::string(100'000, '['),
                               huge};
    std::filesystem::create_directories(folder);
    for (const std::string& content : bad) {
        SCOPED_TRACE(content.substr(0, 30));
        std::ofstream(file) << content;
        console.clear();
        LocalStore store("Game");
        EXPECT_EQ(store.get("rate"), StoreValue{});
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(console, ElementsAre(HasSubstr("Cannot read Game.json")));
    }
}

TEST_F(LocalStoreTest, AFolderThatCannotBeWrittenIsReported) {
    std::ofstream(folder) << "a file where the folder should be";
    LocalStore store("Game");
    store.set("rate", 50.0);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(console, ElementsAre(HasSubstr("Cannot save Game.json")));
    EXPECT_EQ(store.get("rate"), StoreValue(50.0));
}

TEST_F(LocalStoreTest, AKillWhileWritingLeavesTheOldFileOrTheNew) {
    FolderStorage storage(folder);
    const std::string versions[] = {std::string(500'000, 'a'), std::string(500'000, 'b')};
    storage.write("Game.json", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (unsigned i = 0; writer == 0; ++i)
            storage.write("Game.json", versions[i % 2]);
        usleep(1000 + 370 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto content = storage.read("Game.json");
        ASSERT_TRUE(content == versions[0] || content == versions[1]);
    }
}

TEST(RuntimeTest, TheAccelerometerReportsAtMost30TimesASecondAndNotInTheBackground) {
    HeadlessHost host;
    int reports = 0;
    const Handle listener = runtime().accelerometerUpdated.connect([&](const Acceleration&) { ++reports; });
    for (const bool isActive : {true, false}) {
        host.setActive(isActive);
        for (int millisecond = 0; millisecond < 1000; ++millisecond) {
            host.tilt(0.5);
            host.advanceClock(1);
        }
        EXPECT_EQ(reports, 30);
    }
}

TEST(RuntimeTest, OnlyWebAddressesAreOpenedAndAFailureCostsALine) {
    HeadlessHost host;
    ConsoleLines console;
    for (const char* address : {"https://example.org/a b;c", "file:///etc/passwd", "--help"})
        runtime().openWebPage(address);
    host.setHasBrowser(false);
    runtime().openWebPage("https://example.org");
    EXPECT_THAT(host.openedPages(), ElementsAre("https://example.org/a b;c"));
    EXPECT_EQ(console.size(), 3U);
}

TEST(RuntimeTest, ASeedGivesItsOwnEvenlySpreadNumbers) {
    RandomSource one(7), twin(7), other(8);
    EXPECT_NE(RandomSource(one).next(), other.next());
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int drawn = one.below(4);
        ASSERT_EQ(drawn, twin.below(4));
        ++counts.at(drawn);
    }
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(RuntimeTest, AssetsAreFoundWholeByTheirPaths) {
    EXPECT_TRUE(asset("atlases/Gear.xml").starts_with("<TextureAtlas"));
    EXPECT_TRUE(asset("atlases/Gear.xml").ends_with("</TextureAtlas>\n"));
    EXPECT_THROW(asset("Gear.xml"), Error);
}

} // namespace
} // namespace platform
