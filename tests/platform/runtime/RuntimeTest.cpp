/*
 * Tests the key-value store, its folder storage and some smaller runtime services. The store tests
 * plant or flush a file in a scratch folder, then judge the outcome through a second store, the
 * raw file and the captured console lines. A store reaches its storage through the current host,
 * so a host stands before a store is built. The limits on size and nesting are tried on both
 * sides, since a file that is accepted also has to be savable. Two tests fork real processes,
 * because a killed writer cannot be imitated within one.
 */
#include "platform/PlatformFixtures.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/FolderStorage.h"
#include "platform/runtime/LocalStore.h"

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LocalStoreTest : testing::Test {
    ScratchFolder scratch;
    // Only the path is made here. Tests that plant a file create the folder first, and the others
    // leave that to the first flush.
    std::filesystem::path folder = scratch.path / "settings";
    std::filesystem::path file = folder / "Game.json";
    HeadlessHost host{{.storage = std::make_shared<FolderStorage>(folder)}};
    ConsoleLines console;
};

TEST_F(LocalStoreTest, ValuesReachTheNextRunOnlyWhenFlushed) {
    LocalStore store("Game");
    store.set("name", "Zo\xC3\xAB \"<b>\"\n");
    // The byte FF never occurs in UTF-8, so this value cannot be stored as it stands.
    store.set("broken", "a\xFFz");
    store.set("rate", 47.5);
    store.set("flag", true);
    // A second store reads what the storage holds, so it shows that set() alone has changed
    // nothing there.
    EXPECT_EQ(LocalStore("Game").get("rate"), StoreValue{});

    ASSERT_TRUE(store.flush());
    const LocalStore reopened("Game");
    for (const char* key : {"name", "rate", "flag"})
        EXPECT_EQ(reopened.get(key), store.get(key)) << key;
    // The bad byte comes back as U+FFFD, so three bytes become five: a, EF BF BD, z.
    EXPECT_EQ(reopened.get("broken"), StoreValue("a\xEF\xBF\xBDz"));

    // No flush follows, so clear() itself has to empty what the next store reads.
    store.clear();
    EXPECT_EQ(LocalStore("Game").get("rate"), StoreValue{});
    EXPECT_THAT(console, IsEmpty());
}

TEST_F(LocalStoreTest, AFileThatCannotBeReadIsSetAsideWithOneLineAndTheStoreOpensEmpty) {
    // The x's alone take the whole limit, so the text around them puts the file past it.
    const std::string huge = R"({"rate": 50, "name": ")" + std::string(FolderStorage::MAX_FILE_SIZE, 'x') + "\"}";
    const std::string deep = R"({"rate": 50, "z": )" + std::string(400'000, '[') + std::string(400'000, ']') + "}";
    // Where a case holds "rate": 50, a store that kept what it had parsed before the damage would
    // fail the check for an unset rate. The 65 brackets are one more than the 64 that the saving
    // test below has accepted.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut short", R"({"rate": 50, "name": "Ad)"},
        {"broken UTF-8", "{\"rate\": 50, \"name\": \"a\xFFz\"}"},
        {"not an object", "[50]"},
        {"too large", huge},
        {"nested too deeply", deep},
        {"never closed", std::string(100'000, '[')},
        {"a level too deep", R"({"rate": 50, "z": )" + std::string(65, '[') + std::string(65, ']') + "}"},
    };
    std::filesystem::create_directories(folder);
    const std::filesystem::path damaged = folder / "Game.json.damaged";
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the store opens.
        std::ofstream(file) << content;
        // A file already lies where the damaged one goes, so moving it aside has to replace the
        // older one.
        std::ofstream(damaged) << "an older damaged file";
        console.clear();
        LocalStore store("Game");
        EXPECT_EQ(store.get("rate"), StoreValue{});
        EXPECT_THAT(console, ElementsAre(AllOf(HasSubstr("Cannot read Game.json"), HasSubstr(damaged.string()))));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(contentOf(damaged) == content) << "it is moved whole";

        // With the damaged file out of the way, saving works again, and a store with no values
        // writes an empty object.
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(contentOf(file), "{}\n");
    }
}

TEST(LocalStore, SaysSoWhenAFileThatCannotBeReadCannotBeSetAsideEither) {
    const auto storage = std::make_shared<MemoryStorage>();
    storage->files["Game.json"] = "[50]";
    // Set before the store opens, so that the move fails while reading is still possible.
    storage->isWritable = false;
    const HeadlessHost host({.storage = storage});
    const ConsoleLines console;
    EXPECT_EQ(LocalStore("Game").get("rate"), StoreValue{});
    EXPECT_THAT(console, ElementsAre(HasSubstr("nor move it aside")));
    EXPECT_EQ(storage->files.at("Game.json"), "[50]");
}

TEST_F(LocalStoreTest, ADamagedFileThatCannotBeSetAsideIsNotSavedOver) {
    // A file cannot be renamed over a directory, and the entry inside keeps this one from being
    // removed as an empty directory.
    std::filesystem::create_directories(folder / "Game.json.damaged" / "in the way");
    std::ofstream(file) << "[50]";
    LocalStore store("Game");
    store.set("rate", 50.0);
    // The file is still the only copy of its content, so the flush has to fail and leave it alone,
    // at the cost of the new rate.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(contentOf(file), "[50]");
    EXPECT_THAT(console, ElementsAre(HasSubstr("nor move it aside"), HasSubstr("Cannot save Game.json")));
}

TEST_F(LocalStoreTest, WhatIsNotSetIsWrittenBackAsTheFileHadIt) {
    const std::string original = R"({"rate": 45, "name": "Ada", "flag": true, "nothing": null,
        "list": [1, [2, {"x": null}]], "object": {"a": 1.5}, "big": 12345678901234567890})";
    std::filesystem::create_directories(folder);
    std::ofstream(file) << original;

    LocalStore store("Game");
    EXPECT_EQ(store.get("rate"), StoreValue(45.0));
    // Lists and objects both read as a ForeignValue, which tells nothing of their content. That
    // the content survives is seen only in the written file.
    EXPECT_EQ(store.get("list"), StoreValue(ForeignValue()));
    EXPECT_EQ(store.get("object"), StoreValue(ForeignValue()));
    // A stored null reads like a missing key, yet it has to be in the file again after the flush.
    EXPECT_EQ(store.get("nothing"), StoreValue());
    store.set("name", "Bo");
    store.set("rate", 45.0);
    ASSERT_TRUE(store.flush());

    nlohmann::json expected = nlohmann::json::parse(original);
    expected["name"] = "Bo";
    const std::string written = contentOf(file);
    EXPECT_EQ(nlohmann::json::parse(written), expected);
    // The parsed comparison takes 45 and 45.0 as equal and could miss a rounded big integer, so
    // the digits are looked for in the text itself.
    EXPECT_THAT(written, HasSubstr("12345678901234567890"));
    EXPECT_THAT(written, HasSubstr("\"rate\": 45\n")) << "set as it was stored, it is written as it was";
    EXPECT_THAT(console, IsEmpty());
}

/// A file of exactly SIZE bytes: HEAD, then item 0, 1, 2 and on, then TAIL, with spaces where an item would not fit.
std::string fileOfSize(std::size_t size, const std::string& head, const std::function<std::string(int)>& item,
                       const std::string& tail) {
    // With a head of 10 bytes, items of 2, a tail of 2 and a size of 17, two items fit (10 + 4 + 2
    // = 16) and one space fills the rest. item(i) is called twice for an item that is added, so it
    // must give the same text both times, and that text must not be empty or the loop would not
    // end.
    std::string text = head;
    for (int i = 0; text.size() + item(i).size() + tail.size() <= size; ++i)
        text += item(i);
    // Head and tail together must not exceed the size, or this unsigned subtraction wraps. The
    // spaces stand just before the tail, so JSON must allow white space there.
    return text + std::string(size - text.size() - tail.size(), ' ') + tail;
}

std::function<std::string(int)> always(std::string item) {
    return [item = std::move(item)](int) { return item; };
}

/// The longest text under "name" that its room holds: the key, its colon and the value's quotes take 9.
const std::string LONGEST_NAME(LocalStore::ROOM_FOR_AN_OWN_VALUE - 9, 'n');

TEST_F(LocalStoreTest, AnyFileThatReadsAsHealthySavesAgainWholeWithTheChangeInIt) {
    // As large as leaves the owner's two keys their room.
    const std::size_t full = IStorage::MAX_FILE_SIZE - 2 * LocalStore::ROOM_FOR_AN_OWN_VALUE;
    // Naming its keys makes the store keep room for them when it judges whether a file can be
    // read.
    const std::vector<std::string> ownKeys{"name", "rate"};
    // Values that a JSON library would write otherwise than they stand.
    const std::string raw = R"([1e9, 1E9, -0, 1.0e-7, 12345678901234567890, "\u00e9\"x"])";
    const std::string head = R"({"raw":)" + raw + ",";
    const std::pair<const char*, std::string> cases[] = {
        {"a short list that took a line a number",
         fileOfSize(300'000, head + R"("name":"Ada","list":[0)", always(",1"), "]}")},
        {"as many numbers as fit", fileOfSize(full, head + R"("name":"Ada","list":[1e9)", always(",1E9,-0"), "]}")},
        {"as many members as fit, with no space",
         fileOfSize(
             full, head + R"("name":"Ada")", [](int i) { return ",\"" + std::to_string(i) + "\":1"; }, "}")},
        {"a byte order mark and a key given twice",
         fileOfSize(full, "\xEF\xBB\xBF" + head + R"("name":"Zed","name":"Ada","list":[)", always(R"("\u00e9\"x",)"),
                    "0]}")},
        {"escapes in the keys, space around every mark, and lists within lists as deep as may be",
         std::string("\t{ ") + R"("n\u0061me" : "Ada" ,)" + "\r\n \"raw\"\n:\t" + raw + " ,\n" +
             R"( "k\"\\\/\b\f\n\r\t\u0001\ud83d\ude00" : )" + std::string(64, '[') + std::string(64, ']') + " }\n"},
    };
    std::filesystem::create_directories(folder);
    for (const auto& [what, content] : cases) {
        SCOPED_TRACE(what);
        std::ofstream(file) << content;
        LocalStore store("Game", ownKeys);
        ASSERT_EQ(store.get("name"), StoreValue("Ada"));
        store.set("name", LONGEST_NAME);
        store.set("rate", 45.0);
        ASSERT_TRUE(store.flush());

        const std::string written = contentOf(file);
        EXPECT_LE(written.size(), IStorage::MAX_FILE_SIZE);
        EXPECT_EQ(LocalStore("Game", ownKeys).get("name"), StoreValue(LONGEST_NAME));
        nlohmann::json expected = nlohmann::json::parse(content);
        expected["name"] = LONGEST_NAME;
        expected["rate"] = 45.0;
        EXPECT_EQ(nlohmann::json::parse(written), expected);
        // Parsing would take 1e9 and 1E9 as the same number, so only a search of the text shows
        // that the spelling was kept.
        EXPECT_TRUE(written.find(raw) != std::string::npos) << "every value is written as the file had it";
    }
    EXPECT_THAT(console, IsEmpty());
}

TEST_F(LocalStoreTest, AFileIsReadOnlyWhileItFitsWithEachOfTheOwnersKeysTakingItsRoom) {
    // A file {MEMBER} whose one member takes `size` bytes. Saved without space, it is the braces, that member and each
    // of the owner's two keys, with a comma between each two; an owner's key takes its room, or its member as read
    // where that is longer and the owner sets it to a value equal to the one read.
    constexpr std::size_t room = LocalStore::ROOM_FOR_AN_OWN_VALUE;
    struct Case {
        const char* what;
        // Builds a member of exactly the given size: the fixed text of the first takes 8 bytes and
        // that of the second 10, and the filler makes up the rest.
        std::function<std::string(std::size_t)> member;
        // The largest member with which the file is still read; one byte more and it is set aside.
        std::size_t edge;
        StoreValue rate;
    };
    // The 4 is two braces and two commas between three members. The 3 is two braces and one comma,
    // as "rate" is itself the long member there and only "name" still needs its room. "rate" is as
    // long as "name", so LONGEST_NAME fills the room of either key exactly.
    const Case cases[]{
        {"a value that the owner does not set",
         [](std::size_t size) { return R"("pad":")" + std::string(size - 8, 'x') + '"'; },
         IStorage::MAX_FILE_SIZE - 2 * room - 4, LONGEST_NAME},
        {"an own number with a long tail, set equal",
         [](std::size_t size) { return R"("rate":45.)" + std::string(size - 10, '0'); },
         IStorage::MAX_FILE_SIZE - room - 3, 45.0},
    };
    const std::vector<std::string> ownKeys{"name", "rate"};
    std::filesystem::create_directories(folder);
    for (const auto& [what, member, edge, rate] : cases)
        for (const auto& [size, isRead] : {std::pair{edge, true}, {edge + 1, false}}) {
            SCOPED_TRACE(std::string(what) + (isRead ? ", at the edge" : ", past it"));
            const std::string content = '{' + member(size) + '}';
            std::ofstream(file) << content;
            console.clear();
            LocalStore store("Game", ownKeys);
            if (!isRead) {
                EXPECT_THAT(console, ElementsAre(HasSubstr("too little room")));
                EXPECT_EQ(store.get("pad"), StoreValue{});
                EXPECT_EQ(store.get("rate"), StoreValue{});
                EXPECT_TRUE(contentOf(folder / "Game.json.damaged") == content) << "moved aside whole";
                continue;
            }
            store.set("name", LONGEST_NAME);
            store.set("rate", rate);
            ASSERT_TRUE(store.flush());
            // The saved file takes the limit to the byte, so the edge is neither too strict nor
            // too generous.
            EXPECT_EQ(contentOf(file).size(), IStorage::MAX_FILE_SIZE);
            EXPECT_EQ(LocalStore("Game", ownKeys).get("name"), StoreValue(LONGEST_NAME));
            EXPECT_THAT(console, IsEmpty());
        }
}

TEST_F(LocalStoreTest, AFolderThatCannotBeWrittenIsReported) {
    // With a plain file at its path the folder cannot be created. Opening the store stays silent,
    // as the single expected line comes from the flush.
    std::ofstream(folder) << "a file where the folder should be";
    LocalStore store("Game");
    store.set("rate", 50.0);
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(console, ElementsAre(HasSubstr("Cannot save Game.json")));
    EXPECT_EQ(store.get("rate"), StoreValue(50.0));
}

TEST_F(LocalStoreTest, AKillWhileWritingLeavesTheOldFileOrTheNew) {
    FolderStorage storage(folder);
    // Each version is one letter repeated, so a cut or mixed file equals neither. The first is
    // written before any fork, so a reader always has a whole file to find.
    const std::string versions[] = {std::string(500'000, 'a'), std::string(500'000, 'b')};
    storage.write("Game.json", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child, for which fork() returned 0, enters this loop, and it stays there until
        // it is killed. The parent skips it.
        for (unsigned i = 0; writer == 0; ++i)
            storage.write("Game.json", versions[i % 2]);
        // The wait grows from 1000 to 8030 microseconds over the rounds, so the kill falls at
        // different points of a write.
        usleep(1000 + 370 * round);
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the file during the read.
        waitpid(writer, nullptr, 0);
        const auto content = storage.read("Game.json");
        ASSERT_TRUE(content == versions[0] || content == versions[1]);
    }
}

TEST_F(LocalStoreTest, ASaveRemovesTheDraftsThatKilledWritersLeftAndNoOthers) {
    // A child that ends at once supplies a process number that belonged to a real writer and is no
    // longer running.
    const pid_t killed = fork();
    ASSERT_GE(killed, 0);
    // _exit() skips the destructors and exit handlers that the child has copied from the test.
    if (killed == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its process number and would look alive.
    waitpid(killed, nullptr, 0);
    const auto draft = [](pid_t writer, const std::string& fileName = "Game.json") {
        return fileName + '.' + std::to_string(writer) + ".tmp";
    };
    // The flag tells whether the file has to survive the save. Only a draft of this very file
    // whose writer has ended may go.
    const std::pair<std::string, bool> files[] = {
        {draft(killed), false},
        {draft(getppid()), true}, // its writer still runs, and may be saving at this moment
        {draft(killed, "Other.json"), true},
        {"Game.json.x.tmp", true},
        {"Game.json.damaged", true},
    };
    std::filesystem::create_directories(folder);
    for (const auto& [name, isKept] : files)
        std::ofstream(folder / name) << "a draft";

    LocalStore store("Game");
    store.set("rate", 50.0);
    ASSERT_TRUE(store.flush());
    for (const auto& [name, isKept] : files)
        EXPECT_EQ(std::filesystem::exists(folder / name), isKept) << name;
    EXPECT_EQ(LocalStore("Game").get("rate"), StoreValue(50.0));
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
        // The count is not reset between the passes: the active second brings all 30 reports and
        // the background second adds none.
        EXPECT_EQ(reports, 30);
    }
}

TEST(RuntimeTest, OnlyWebAddressesAreOpenedAndAFailureCostsALine) {
    HeadlessHost host;
    ConsoleLines console;
    for (const char* address : {"https://example.org/a b;c", "file:///etc/passwd", "--help"})
        runtime().openWebPage(address);
    // Makes the next address, a proper one, fail in the host. Its line and those for the two
    // refused addresses make the three expected.
    host.setHasBrowser(false);
    runtime().openWebPage("https://example.org");
    EXPECT_THAT(host.openedPages(), ElementsAre("https://example.org/a b;c"));
    EXPECT_EQ(console.size(), 3U);
}

TEST(RuntimeTest, ASeedGivesItsOwnEvenlySpreadNumbers) {
    RandomSource one(7), twin(7), other(8);
    // The number is drawn from a copy, so "one" does not advance and stays in step with its twin.
    EXPECT_NE(RandomSource(one).next(), other.next());
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int drawn = one.below(4);
        ASSERT_EQ(drawn, twin.below(4));
        ++counts.at(drawn);
    }
    // 4000 draws over four values give 1000 each on average, and a tenth either way is allowed.
    for (const int count : counts)
        EXPECT_NEAR(count, 1000, 100);
}

TEST(RuntimeTest, AssetsAreFoundWholeByTheirPaths) {
    EXPECT_TRUE(asset("atlases/Gear.xml").starts_with("<TextureAtlas"));
    // Checking the end as well as the start shows that the text was not cut short.
    EXPECT_TRUE(asset("atlases/Gear.xml").ends_with("</TextureAtlas>\n"));
    EXPECT_THROW(asset("Gear.xml"), Error);
}

} // namespace
} // namespace platform
