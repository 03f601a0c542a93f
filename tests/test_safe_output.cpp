// Files this program writes where the user says, and the folders it keeps for itself, against real
// files: exports and saved scans never written through a planted link, into someone else's FIFO or
// a device, nor waiting for a reader; their modes follow the umask (a replaced file keeps its own);
// archives are the owner's alone; the state and configuration folders are closed to others; and a
// root run with a user's HOME leaves that home untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "history.h"
#include "paths.h"
#include "safe_output.h"
#include "scan_file.h"
#include "scanner.h"
#include "shell_ops.h"
#include "temp_tree.h"
#include "test_env.h"

namespace fs = std::filesystem;

namespace {

using testenv::entries_of;
using testenv::exists_l;
using testenv::read_file;

const char* const SHARED = "Not written: a pipe or device that belongs to someone else or lies in a shared folder is never written to";
const char* const NO_READER = "Not written: nothing reads from this pipe";
const char* const NOT_A_FILE = "Not written: this is neither a file, a pipe nor a character device";

mode_t mode_of(const std::string& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode;
}

void write_file(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

// The two writers of user-named files, each over the same small folder, each plain and in both
// compressed forms (chosen by the name's ending, so every target below carries `ending`).
struct Writer {
    const char* name;
    bool (*write)(const std::string& folder, const std::string& target, std::string& error);
    const char* ending;
};

bool export_to(const std::string& folder, const std::string& target, std::string& error) {
    ScanProgress progress;
    return scan_file::export_folder(folder, target, progress, scanner::Options{}, error);
}

bool save_to(const std::string& folder, const std::string& target, std::string& error) {
    ScanProgress progress;
    const FileNodePtr root = scanner::scan(folder, progress, scanner::Options{});
    return scan_file::save_tree(root, target, error);
}

const Writer WRITERS[] = {{"export", export_to, ".json"},   {"export", export_to, ".json.gz"},
                          {"export", export_to, ".json.zst"}, {"save", save_to, ".json"},
                          {"save", save_to, ".json.gz"},     {"save", save_to, ".json.zst"}};

std::string label_of(const Writer& w) { return std::string(w.name) + w.ending; }

// What a written target holds, unpacked by the real gzip and zstd when it is compressed.
std::string text_of(const Writer& w, const std::string& path) {
    const std::string ending = w.ending;
    if (ending == ".json") return read_file(path);
    const testenv::RunResult r = testenv::run({ending == ".json.gz" ? "gzip" : "zstd", "-dc", path});
    EXPECT_EQ(r.status, 0) << path << ": " << r.output;
    return r.output;
}

class Targets : public ::testing::Test {
protected:
    void SetUp() override {
        m_tree.file("scanned/a.txt", 100);
        m_scanned = m_tree.path("scanned");
        m_private = m_tree.dir("private");
        ::chmod(m_private.c_str(), 0700);
        m_shared = m_tree.dir("shared");
        ::chmod(m_shared.c_str(), 01777);
    }
    // Runs `w` against `target` on a thread of its own and fails the test when it has not
    // returned within five seconds (a writer waiting for a reader that never comes).
    bool run_bounded(const Writer& w, const std::string& target, std::string& error) {
        bool ok = false, done = false;
        std::thread t([&] {
            ok = w.write(m_scanned, target, error);
            done = true;
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (!done) {
            ADD_FAILURE() << w.name << " still waits on " << target;
            // Let it finish: a reader comes, so the thread can be joined.
            int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK);
            t.join();
            if (fd >= 0) ::close(fd);
            return ok;
        }
        t.join();
        return ok;
    }
    testenv::TempTree m_tree;
    std::string m_scanned, m_private, m_shared;
};

TEST_F(Targets, APlantedLinkIsReplacedNeverWrittenThrough) {
    std::size_t made = 0;
    for (const Writer& w : WRITERS) {
        SCOPED_TRACE(label_of(w));
        const std::string victim = m_tree.path("victim-" + label_of(w));
        write_file(victim, "precious");
        const std::string target = m_shared + "/out-" + label_of(w);
        fs::create_symlink(victim, target);
        std::string error;
        ASSERT_TRUE(w.write(m_scanned, target, error)) << error;
        EXPECT_EQ(read_file(victim), "precious");
        EXPECT_TRUE(S_ISREG(mode_of(target)));
        EXPECT_NE(text_of(w, target).find("a.txt"), std::string::npos);
        // Nothing else is left beside it.
        EXPECT_EQ(entries_of(m_shared).size(), ++made);
    }
}

TEST_F(Targets, FifosAndDevicesOfOthersOrInSharedFoldersAreRefusedAtOnce) {
    struct Case {
        const char* what;
        std::string path;
        const char* error;
    };
    std::size_t made = 0;   // entries made in the shared folder by the cases
    for (const Writer& w : WRITERS) {
        // Each writer gets targets of its own, named with its ending (the compressed forms are
        // told by the name).
        const std::string tag = "-" + label_of(w);
        std::vector<Case> cases;
        const std::string shared_fifo = m_shared + "/fifo" + tag;
        ASSERT_EQ(::mkfifo(shared_fifo.c_str(), 0666), 0);
        ++made;
        cases.push_back({"a FIFO in a sticky folder", shared_fifo, SHARED});
        const std::string lonely = m_private + "/lonely" + tag;
        ASSERT_EQ(::mkfifo(lonely.c_str(), 0600), 0);
        cases.push_back({"a FIFO of the user's nobody reads", lonely, NO_READER});
        cases.push_back({"a folder", m_tree.dir("folder" + tag), nullptr});
        if (testenv::is_root()) {
            const std::string others = m_private + "/others-fifo" + tag;
            ASSERT_EQ(::mkfifo(others.c_str(), 0666), 0);
            ASSERT_EQ(::chown(others.c_str(), 65534, 65534), 0);
            cases.push_back({"another user's FIFO", others, SHARED});
            const std::string null_dev = m_shared + "/null" + tag;
            ASSERT_EQ(::mknod(null_dev.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
            ++made;
            cases.push_back({"a device in a sticky folder", null_dev, SHARED});
            const std::string block = m_private + "/block" + tag;
            ASSERT_EQ(::mknod(block.c_str(), S_IFBLK | 0600, ::makedev(7, 250)), 0);
            cases.push_back({"a block device", block, NOT_A_FILE});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(label_of(w) + ": " + c.what);
            const mode_t before = mode_of(c.path);
            std::string error;
            EXPECT_FALSE(run_bounded(w, c.path, error));
            if (c.error) {
                EXPECT_EQ(error, c.error);
            } else {
                EXPECT_EQ(error, std::strerror(EISDIR));
                EXPECT_TRUE(entries_of(c.path).empty());
            }
            EXPECT_EQ(mode_of(c.path), before);
        }
        // Nothing was made beside them either.
        EXPECT_EQ(entries_of(m_shared).size(), made);
    }
}

TEST_F(Targets, TheUsersOwnPipeAndDevNullAreWrittenInPlace) {
    for (const Writer& w : WRITERS) {
        SCOPED_TRACE(label_of(w));
        const std::string fifo = m_private + "/pipe-" + label_of(w);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // The reading end is open before the writer comes (a writer that came first would be
        // refused at once), then read to its end on a thread.
        const int rfd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(rfd, 0);
        ::fcntl(rfd, F_SETFL, 0);
        std::string got;
        std::thread reader([&] {
            // Until the writer has come and gone: before it comes, a read finds no writer (0).
            char buf[4096];
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            for (;;) {
                const ssize_t n = ::read(rfd, buf, sizeof buf);
                if (n > 0) got.append(buf, static_cast<std::size_t>(n));
                else if (!got.empty() || std::chrono::steady_clock::now() > until) break;
                else std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            ::close(rfd);
        });
        std::string error;
        EXPECT_TRUE(w.write(m_scanned, fifo, error)) << error;
        reader.join();
        // What came through the pipe is the whole export, packed as the name says.
        const std::string through = m_tree.path("through-" + label_of(w));
        write_file(through, got);
        EXPECT_NE(text_of(w, through).find("a.txt"), std::string::npos);
        EXPECT_TRUE(S_ISFIFO(mode_of(fifo)));
        EXPECT_TRUE(w.write(m_scanned, "/dev/null", error)) << error;
        EXPECT_TRUE(S_ISCHR(mode_of("/dev/null")));
    }
}

// ---- Modes ----

class Umask {
public:
    explicit Umask(mode_t m) : m_old(::umask(m)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

TEST_F(Targets, ModesFollowTheUmaskAndAReplacedFileKeepsItsOwn) {
    struct Case {
        mode_t umask;
        int existing;   // mode of a file already at the name; -1 when there is none
        mode_t expected;
    };
    const Case cases[] = {{022, -1, 0644}, {077, -1, 0600}, {002, -1, 0664}, {022, 0600, 0600}, {077, 0640, 0640}};
    int n = 0;
    for (const Writer& w : WRITERS) {
        for (const Case& c : cases) {
            const std::string target = m_private + "/mode" + std::to_string(n++) + w.ending;
            SCOPED_TRACE(label_of(w) + " " + target);
            if (c.existing >= 0) {
                write_file(target, "old");
                ::chmod(target.c_str(), static_cast<mode_t>(c.existing));
            }
            Umask um(c.umask);
            std::string error;
            ASSERT_TRUE(w.write(m_scanned, target, error)) << error;
            EXPECT_EQ(mode_of(target) & 07777, c.expected);
        }
    }
}

TEST(ArchiveMode, AnArchiveIsTheOwnersAloneWhateverTheUmask) {
    testenv::TempTree tree;
    tree.file("private/diary.txt", 100);
    Umask um(0);
    const std::string archive = shell_ops::compress_folder(tree.path("private"), {});
    ASSERT_FALSE(archive.empty());
    EXPECT_EQ(mode_of(archive) & 07777, 0600u);
}

// ---- The folders the program keeps for itself ----

TEST(OwnFolders, StateAndConfigurationFoldersAreClosedToOthers) {
    testenv::TempTree tree;
    const std::string config = tree.dir("config"), state = tree.dir("state");
    ::mkdir((config + "/Kelvora").c_str(), 0777);
    ::mkdir((state + "/Kelvora").c_str(), 0777);
    ::chmod((config + "/Kelvora").c_str(), 0777);
    ::chmod((state + "/Kelvora").c_str(), 0777);
    testenv::expect_child_passed(testenv::run_child_test("OwnFolders.DISABLED_Child",
                                                         {{"XDG_CONFIG_HOME", config}, {"XDG_STATE_HOME", state}}));
    EXPECT_EQ(mode_of(config + "/Kelvora") & 07777, 0700u);
    EXPECT_EQ(mode_of(state + "/Kelvora") & 07777, 0700u);
    EXPECT_EQ(mode_of(state + "/Kelvora/history") & 07777, 0700u);
}

TEST(OwnFolders, DISABLED_Child) {
    if (!testenv::in_child()) GTEST_SKIP() << "runs only in a child";
    EXPECT_EQ(config_dir(), std::string(std::getenv("XDG_CONFIG_HOME")) + "/Kelvora");
    // The scan history writes below the state folder.
    const history::Store store(history::Store::default_dir());
    EXPECT_FALSE(store.write("snapshot bytes", "/some/root", 1).empty());
}

// ---- Root with a user's HOME (sudo -E) ----

TEST(RootInAUsersHome, NothingIsCreatedOrWrittenThere) {
    if (!testenv::mount_namespaces_usable())
        GTEST_SKIP() << "needs root and unshare -m (root's own home is a fresh tmpfs in a private mount namespace)";
    testenv::TempTree tree;
    const std::string home = tree.dir("ann");
    ::chown(home.c_str(), 65534, 65534);
    tree.file("folder/file.txt", 10);
    const std::string out = tree.path("export.json");
    const std::map<std::string, std::string> env = {{"HOME", home},           {"XDG_CONFIG_HOME", home + "/.config"},
                                                    {"XDG_STATE_HOME", ""},   {"XDG_DATA_HOME", home + "/.local/share"},
                                                    {"XDG_CACHE_HOME", ""},   {"XDG_RUNTIME_DIR", ""}};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--version"}, std::vector<std::string>{"--export", out, tree.path("folder")}}) {
        std::vector<std::string> argv = {"unshare", "-m", "--propagation", "private", "sh", "-c",
                                         "mount -t tmpfs kelvora-root /root && exec \"$0\" \"$@\"", KELVORA_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        const testenv::RunResult r = testenv::run(argv, env);
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.output;
        EXPECT_EQ(entries_of(home), std::vector<std::string>{}) << args[0];
    }
    EXPECT_NE(read_file(out).find("file.txt"), std::string::npos);
}

}  // namespace
