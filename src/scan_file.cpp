#include "scan_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "build_config.h"
#include "i18n.h"
#include "json_stack.h"
#include "junk_patterns.h"
#include "read_budget.h"
#include "safe_output.h"
#include "strutil.h"

// Reading: the bytes come through a Source (plain, gzip, zstd) into a buffered input stream of
// the shape RapidJSON's SAX reader wants; the reader runs with kParseIterativeFlag (its own heap
// stack, so any nesting depth) and without kParseValidateEncodingFlag, so names that are not
// valid UTF-8 arrive as the bytes the file holds. The handler keeps one frame per open folder and
// builds each folder's FileNode when its array closes, with the scanner's own steps: files below
// COLLAPSE_THRESHOLD go into the folder's "Small files" totals (only the first is kept until a
// second one shows that a group is needed), hard links are looked up by (dev, ino) only when an
// entry says it has several links. Memory therefore follows the nodes the tree keeps plus one
// frame per level, whatever the file's size.

using json_stack::ThrowingAllocator;

namespace scan_file {

// ---- Writing: the format's text, the sink it goes through, the target ----

namespace {

// JSON text appended to a string. Strings are raw bytes: quote and backslash escaped, control
// characters and DEL (0x7F, which ncdu refuses raw) as \u00XX, every other byte (including bytes
// that are not UTF-8) as it is.
void put_number(std::string& out, std::uint64_t v) {
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
    out.append(tmp, static_cast<std::size_t>(r.ptr - tmp));
}

void put_number(std::string& out, std::int64_t v) {
    char tmp[24];
    auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
    out.append(tmp, static_cast<std::size_t>(r.ptr - tmp));
}

void put_string(std::string& out, const std::string& s) {
    static const char HEX[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != 0x7f && c != '"' && c != '\\') continue;
        out.append(s, run, i - run);
        run = i + 1;
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else {
            const char esc[6] = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 15]};
            out.append(esc, 6);
        }
    }
    out.append(s, run, s.size() - run);
    out.push_back('"');
}

// One entry's info object as written.
struct OutInfo {
    const std::string* name = nullptr;
    std::int64_t asize = 0, dsize = 0;
    bool has_dev = false;
    std::uint64_t dev = 0;
    // A hard-linked file has all three; a converted entry has what its file had.
    bool has_ino = false, hlnkc = false, has_nlink = false;
    std::uint64_t ino = 0, nlink = 1;
    bool read_error = false;
    const char* excluded = nullptr;
    bool notreg = false;
    // Owner, mode and time are written together, as `ncdu -e` writes them: ncdu takes an entry
    // with any of them as extended and fills in the others with 0.
    bool extended = false;
    std::uint32_t uid = 0, gid = 0, mode = 0;
    bool has_mtime = false;   // a time without the rest (a tree that keeps no modes)
    std::int64_t mtime = 0;
    std::int64_t group_files = 0;
    bool repaired = false;
};

void put_field(std::string& out, const char* key) {
    out.append(",\"");
    out.append(key);
    out.append("\":");
}

void put_object(std::string& out, const OutInfo& in) {
    // The order of the keys is ncdu's.
    out.append("{\"name\":");
    put_string(out, *in.name);
    if (in.asize > 0) {
        put_field(out, "asize");
        put_number(out, in.asize);
    }
    if (in.dsize > 0) {
        put_field(out, "dsize");
        put_number(out, in.dsize);
    }
    if (in.has_dev) {
        put_field(out, "dev");
        put_number(out, in.dev);
    }
    if (in.extended) {
        put_field(out, "uid");
        put_number(out, static_cast<std::uint64_t>(in.uid));
        put_field(out, "gid");
        put_number(out, static_cast<std::uint64_t>(in.gid));
        put_field(out, "mode");
        put_number(out, static_cast<std::uint64_t>(in.mode));
    }
    if (in.extended || in.has_mtime) {
        put_field(out, "mtime");
        put_number(out, in.mtime);
    }
    if (in.has_ino) {
        put_field(out, "ino");
        put_number(out, in.ino);
    }
    if (in.hlnkc) out.append(",\"hlnkc\":true");
    if (in.has_nlink) {
        put_field(out, "nlink");
        put_number(out, in.nlink);
    }
    if (in.read_error) out.append(",\"read_error\":true");
    if (in.excluded) {
        put_field(out, "excluded");
        put_string(out, in.excluded);
    }
    if (in.notreg) out.append(",\"notreg\":true");
    if (in.group_files > 0) {
        put_field(out, GROUP_FILES_KEY);
        put_number(out, in.group_files);
    }
    if (in.repaired) {
        put_field(out, REPAIRED_KEY);
        out.append("true");
    }
    out.push_back('}');
}

// The pieces of the layout around the info objects: a folder opens an array that starts with its
// info object, every other entry follows as an element of its folder's array.
void put_folder_open(std::string& out, const OutInfo& info) {
    out.append(",\n[");
    put_object(out, info);
}

void put_entry(std::string& out, const OutInfo& info) {
    out.append(",\n");
    put_object(out, info);
}

// The file's head; `timestamp` is when the scan was made (now, unless a converted file says).
void put_begin(std::string& out, std::int64_t timestamp, bool read_at_save = false) {
    out.append("[1,2,{\"progname\":\"kelvora\",\"progver\":");
    put_string(out, KELVORA_VERSION);
    out.append(",\"timestamp\":");
    put_number(out, timestamp);
    if (read_at_save) {
        put_field(out, READ_AT_SAVE_KEY);
        out.append("true");
    }
    out.append("}");
}

// A buffered descriptor: text is appended to text() and written out by written() in pieces of
// about CAP bytes, compressed on the way when asked (gzip by zlib, zstd at ncdu's level). The
// first failure is kept and later writes are dropped. With `writeback` (a file that is synced at
// the end) the kernel is asked to start writing each piece to the disk at once, so that the final
// sync waits for the last pieces only, not for the whole file.
class Sink {
public:
    Sink(int fd, bool writeback, Compression compression = Compression::None)
        : m_fd(fd), m_writeback(writeback), m_compression(compression) {
        m_buf.reserve(CAP + 4096);
        if (compression == Compression::Gzip) {
            std::memset(&m_gz, 0, sizeof m_gz);
            if (deflateInit2(&m_gz, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) m_error = ENOMEM;
            else m_gz_open = true;
        } else if (compression == Compression::Zstd) {
            m_zs = ZSTD_createCCtx();
            if (!m_zs || ZSTD_isError(ZSTD_CCtx_setParameter(m_zs, ZSTD_c_compressionLevel, ZSTD_LEVEL))) m_error = ENOMEM;
        }
    }
    ~Sink() {
        if (m_gz_open) deflateEnd(&m_gz);
        ZSTD_freeCCtx(m_zs);
    }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    std::string& text() { return m_buf; }
    void written() {
        if (m_buf.size() >= CAP) flush(false);
    }
    void put(const std::string& s) {
        m_buf.append(s);
        written();
    }
    // Writes what is buffered; `last` also ends the compressed stream. False after any failure.
    bool flush(bool last) {
        if (m_error == 0) {
            switch (m_compression) {
            case Compression::None: write_out(m_buf.data(), m_buf.size()); break;
            case Compression::Gzip: deflate_out(last); break;
            case Compression::Zstd: zstd_out(last); break;
            }
        }
        m_buf.clear();
        return m_error == 0;
    }
    int error() const { return m_error; }

private:
    static constexpr std::size_t CAP = 1 << 20;
    static constexpr int ZSTD_LEVEL = 4;   // what `ncdu -c` uses

    void write_out(const char* data, std::size_t size) {
        std::size_t at = 0;
        while (at < size && m_error == 0) {
            ssize_t n = ::write(m_fd, data + at, size - at);
            if (n < 0) {
                if (errno == EINTR) continue;
                m_error = errno;
                break;
            }
            at += static_cast<std::size_t>(n);
        }
        // Only a hint: a failure here shows again, and is reported, when the file is synced.
        if (m_writeback && at > 0) ::sync_file_range(m_fd, m_offset, static_cast<off_t>(at), SYNC_FILE_RANGE_WRITE);
        m_offset += static_cast<off_t>(at);
    }
    void deflate_out(bool last) {
        m_gz.next_in = reinterpret_cast<Bytef*>(m_buf.data());
        m_gz.avail_in = static_cast<uInt>(m_buf.size());
        m_packed.resize(CAP + 4096);
        int rc = Z_OK;
        do {
            m_gz.next_out = reinterpret_cast<Bytef*>(m_packed.data());
            m_gz.avail_out = static_cast<uInt>(m_packed.size());
            rc = deflate(&m_gz, last ? Z_FINISH : Z_NO_FLUSH);
            if (rc == Z_STREAM_ERROR) {
                m_error = EIO;
                return;
            }
            write_out(m_packed.data(), m_packed.size() - m_gz.avail_out);
        } while (m_error == 0 && (m_gz.avail_out == 0 || (last && rc != Z_STREAM_END)));
    }
    void zstd_out(bool last) {
        ZSTD_inBuffer in{m_buf.data(), m_buf.size(), 0};
        m_packed.resize(ZSTD_CStreamOutSize());
        for (;;) {
            ZSTD_outBuffer out{m_packed.data(), m_packed.size(), 0};
            const std::size_t left = ZSTD_compressStream2(m_zs, &out, &in, last ? ZSTD_e_end : ZSTD_e_continue);
            if (ZSTD_isError(left)) {
                m_error = EIO;
                return;
            }
            write_out(m_packed.data(), out.pos);
            if (m_error != 0) return;
            if (last ? left == 0 : in.pos == in.size) return;
        }
    }

    int m_fd;
    bool m_writeback;
    Compression m_compression;
    off_t m_offset = 0;
    std::string m_buf;
    std::vector<char> m_packed;
    z_stream m_gz;
    bool m_gz_open = false;
    ZSTD_CCtx* m_zs = nullptr;
    int m_error = 0;
};

class Writer {
public:
    explicit Writer(Sink& sink) : m_sink(sink) {}
    void begin(std::int64_t timestamp = static_cast<std::int64_t>(std::time(nullptr)), bool read_at_save = false) {
        put_begin(m_sink.text(), timestamp, read_at_save);
        m_sink.written();
    }
    void open_folder(const OutInfo& info) {
        put_folder_open(m_sink.text(), info);
        m_sink.written();
    }
    void entry(const OutInfo& info) {
        put_entry(m_sink.text(), info);
        m_sink.written();
    }
    void close_folder() {
        m_sink.text().push_back(']');
        m_sink.written();
    }
    void end() {
        m_sink.text().append("]\n");
        m_sink.written();
    }

private:
    Sink& m_sink;
};

const char* excluded_word(SkipReason why) {
    switch (why) {
    case SkipReason::None: return nullptr;
    case SkipReason::System: return "kernfs";
    case SkipReason::Repeated: return "frmlnk";
    case SkipReason::OtherFilesystem:
    case SkipReason::Remote: break;
    }
    return "otherfs";
}

// Where a file is written: by the rules of safe_output (a new file renamed over the name, or a
// pipe or device of the user's written in place), ended by finish().
class Target {
public:
    bool open(const std::string& path, std::string& error) { return m_out.open(path, error); }
    // Ends the file; false with `error` when anything failed (a new file is removed and the name
    // keeps what it held).
    bool finish(Sink& sink, bool ok, std::string& error) {
        if (!sink.flush(true) && ok) {
            error = std::strerror(sink.error());
            ok = false;
        }
        if (!ok) {
            m_out.abandon();
            return false;
        }
        return m_out.commit(error);
    }
    int fd() const { return m_out.fd(); }
    bool synced() const { return !m_out.direct(); }   // a new file, synced before it is renamed

private:
    safe_output::Output m_out;
};

}  // namespace

namespace {

constexpr std::size_t CHUNK = 256 * 1024;
constexpr std::uint64_t MAX_MINOR = 10000;
// What gdu counts for a folder of a file it reads.
constexpr std::int64_t GDU_FOLDER_SIZE = 4096;

// ---- Byte sources ----

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to `cap` bytes; 0 at the end. On failure returns 0 and sets problem().
    virtual std::size_t read(char* out, std::size_t cap) = 0;
    // Bytes taken from the file (or memory) so far, and whether read() unpacks them.
    virtual std::uint64_t raw_bytes() const = 0;
    virtual bool unpacks() const { return false; }
    Problem problem = Problem::None;
    std::string detail;

protected:
    // Records the failure; returns read()'s 0.
    std::size_t fail(Problem p, const std::string& d) {
        problem = p;
        detail = d;
        return 0;
    }
};

// Raw bytes from a descriptor or from memory. A pipe (`stream`) is waited on with poll, so that
// a cancellation is seen within POLL_MS even while no writer has come yet; its first bytes can
// be read ahead (read_head) to tell the format, and are then handed out first.
class RawSource : public ByteSource {
public:
    RawSource(int fd, const char* data, std::size_t size, bool stream = false, const ScanProgress* progress = nullptr)
        : m_fd(fd), m_data(data), m_left(size), m_stream(stream), m_progress(progress) {}
    std::size_t read(char* out, std::size_t cap) override {
        if (m_head_at < m_head.size()) {
            const std::size_t n = std::min(cap, m_head.size() - m_head_at);
            std::memcpy(out, m_head.data() + m_head_at, n);
            m_head_at += n;
            return n;
        }
        return read_more(out, cap);
    }
    // Reads up to `cap` bytes ahead (fewer only at the end) and copies them to `out`.
    std::size_t read_head(unsigned char* out, std::size_t cap) {
        m_head.resize(cap);
        std::size_t got = 0;
        while (got < cap) {
            const std::size_t n = read_more(m_head.data() + got, cap - got);
            if (n == 0) break;
            got += n;
        }
        m_head.resize(got);
        std::memcpy(out, m_head.data(), got);
        return got;
    }

private:
    static constexpr int POLL_MS = 100;
    std::size_t read_more(char* out, std::size_t cap) {
        if (m_fd < 0) {
            std::size_t n = std::min(cap, m_left);
            std::memcpy(out, m_data, n);
            m_data += n;
            m_left -= n;
            m_taken += n;
            return n;
        }
        for (;;) {
            if (m_stream) {
                if (m_progress && m_progress->is_cancelled()) return fail(Problem::Cancelled, "");
                pollfd p{m_fd, POLLIN, 0};
                const int ready = ::poll(&p, 1, POLL_MS);
                if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
                if (ready < 0) return fail(Problem::Unreadable, std::strerror(errno));
            }
            ssize_t n = ::read(m_fd, out, cap);
            if (n >= 0) {
                m_taken += static_cast<std::uint64_t>(n);
                return static_cast<std::size_t>(n);
            }
            if (errno == EINTR || (m_stream && (errno == EAGAIN || errno == EWOULDBLOCK))) continue;
            return fail(Problem::Unreadable, std::strerror(errno));
        }
    }
    std::uint64_t raw_bytes() const override { return m_taken; }

    int m_fd;
    const char* m_data;
    std::size_t m_left;
    bool m_stream;
    const ScanProgress* m_progress;
    std::string m_head;
    std::size_t m_head_at = 0;
    std::uint64_t m_taken = 0;
};

// gzip (several members in a row are one stream, as gzip -d treats them).
class GzipSource : public ByteSource {
public:
    explicit GzipSource(std::unique_ptr<ByteSource> in) : m_in(std::move(in)), m_buf(CHUNK) {
        std::memset(&m_z, 0, sizeof m_z);
        m_ok = inflateInit2(&m_z, 15 + 16) == Z_OK;
        if (!m_ok) problem = Problem::Compressed;
    }
    ~GzipSource() override {
        if (m_ok) inflateEnd(&m_z);
    }
    std::size_t read(char* out, std::size_t cap) override {
        if (!m_ok || m_done) return 0;
        m_z.next_out = reinterpret_cast<Bytef*>(out);
        m_z.avail_out = static_cast<uInt>(cap);
        while (m_z.avail_out == cap) {
            if (m_z.avail_in == 0) {
                std::size_t n = m_in->read(m_buf.data(), m_buf.size());
                if (m_in->problem != Problem::None) return fail(m_in->problem, m_in->detail);
                if (n == 0) {
                    if (!m_member_ended) return fail(Problem::Truncated, "");
                    m_done = true;
                    break;
                }
                m_z.next_in = reinterpret_cast<Bytef*>(m_buf.data());
                m_z.avail_in = static_cast<uInt>(n);
            }
            if (m_member_ended) {
                // Another member follows the one that ended.
                if (inflateReset(&m_z) != Z_OK) return fail(Problem::Compressed, "");
                m_member_ended = false;
            }
            int rc = inflate(&m_z, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                m_member_ended = true;
            } else if (rc != Z_OK && rc != Z_BUF_ERROR) {
                return fail(Problem::Compressed, "");
            }
        }
        return cap - m_z.avail_out;
    }
    std::uint64_t raw_bytes() const override { return m_in->raw_bytes(); }
    bool unpacks() const override { return true; }

private:
    std::unique_ptr<ByteSource> m_in;
    std::vector<char> m_buf;
    z_stream m_z;
    bool m_ok = false;
    bool m_member_ended = false;
    bool m_done = false;
};

// zstd (several frames in a row are one stream). The window is limited to zstd's default maximum,
// so a file cannot make the reader reserve more than that.
class ZstdSource : public ByteSource {
public:
    explicit ZstdSource(std::unique_ptr<ByteSource> in) : m_in(std::move(in)), m_buf(CHUNK) {
        m_z = ZSTD_createDStream();
        if (!m_z || ZSTD_isError(ZSTD_initDStream(m_z))) problem = Problem::Compressed;
        m_input = ZSTD_inBuffer{m_buf.data(), 0, 0};
    }
    ~ZstdSource() override { ZSTD_freeDStream(m_z); }
    std::size_t read(char* out, std::size_t cap) override {
        if (!m_z || problem != Problem::None || m_done) return 0;
        ZSTD_outBuffer output{out, cap, 0};
        while (output.pos == 0) {
            if (m_input.pos == m_input.size) {
                std::size_t n = m_in->read(m_buf.data(), m_buf.size());
                if (m_in->problem != Problem::None) return fail(m_in->problem, m_in->detail);
                if (n == 0) {
                    if (m_in_frame) return fail(Problem::Truncated, "");
                    m_done = true;
                    break;
                }
                m_input = ZSTD_inBuffer{m_buf.data(), n, 0};
            }
            std::size_t rc = ZSTD_decompressStream(m_z, &output, &m_input);
            if (ZSTD_isError(rc)) return fail(Problem::Compressed, "");
            m_in_frame = rc != 0;
        }
        return output.pos;
    }
    std::uint64_t raw_bytes() const override { return m_in->raw_bytes(); }
    bool unpacks() const override { return true; }

private:
    std::unique_ptr<ByteSource> m_in;
    std::vector<char> m_buf;
    ZSTD_DStream* m_z = nullptr;
    ZSTD_inBuffer m_input;
    bool m_in_frame = false;
    bool m_done = false;
};

bool is_ncdu_binary(const unsigned char* b, std::size_t n) {
    return n >= sizeof NCDU_BINARY_SIGNATURE && std::memcmp(b, NCDU_BINARY_SIGNATURE, sizeof NCDU_BINARY_SIGNATURE) == 0;
}
bool is_gzip(const unsigned char* b, std::size_t n) { return n >= 2 && b[0] == 0x1f && b[1] == 0x8b; }
bool is_zstd(const unsigned char* b, std::size_t n) {
    return n >= 4 && b[0] == 0x28 && b[1] == 0xb5 && b[2] == 0x2f && b[3] == 0xfd;
}

// ---- The input stream RapidJSON reads ----

// Buffered bytes of a source. Peek gives '\0' at the end, which RapidJSON takes as the end of the
// input. The stream ends early, with the reason kept, when a value runs for more than
// MAX_VALUE_BYTES past the last handler event (TooLong), when compressed data unpacks beyond
// read_budget's ratio (Inflated) and when the progress is cancelled, which is looked at every
// CHUNK bytes: whatever the parser is doing (one huge folder, a value being skipped), a Cancel
// is seen within a bounded amount of work.
class InputStream {
public:
    using Ch = char;
    InputStream(ByteSource& src, const ScanProgress& progress) : m_src(src), m_progress(progress), m_buf(CHUNK + 1) {
        m_cur = m_end = m_buf.data();
        refill();
    }

    Ch Peek() {
        if (m_cur == m_end && !refill()) return '\0';
        return *m_cur;
    }
    Ch Take() {
        if (m_cur == m_end && !refill()) return '\0';
        return *m_cur++;
    }
    std::size_t Tell() const { return m_before + static_cast<std::size_t>(m_cur - m_buf.data()); }
    // Not used by the non-destructive reader; required by the stream concept.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

    void mark_event() { m_last_event = Tell(); }
    bool too_long() const { return m_too_long; }
    bool inflated() const { return m_inflated; }
    bool cancelled() const { return m_cancelled; }
    bool at_end() const { return m_eof; }

private:
    bool refill() {
        if (m_eof) return false;
        m_before += static_cast<std::size_t>(m_end - m_buf.data());
        m_cur = m_end = m_buf.data();
        if (m_before - m_last_event > MAX_VALUE_BYTES) {
            m_too_long = m_eof = true;
            return false;
        }
        if (m_progress.is_cancelled()) {
            m_cancelled = m_eof = true;
            return false;
        }
        std::size_t n = m_src.read(m_buf.data(), CHUNK);
        if (n == 0) {
            m_eof = true;
            return false;
        }
        if (m_src.unpacks() && !read_budget::ratio_fits(m_before + n, m_src.raw_bytes())) {
            m_inflated = m_eof = true;
            return false;
        }
        m_end = m_buf.data() + n;
        return true;
    }

    ByteSource& m_src;
    const ScanProgress& m_progress;
    std::vector<char> m_buf;
    char* m_cur = nullptr;
    char* m_end = nullptr;
    std::size_t m_before = 0;
    std::size_t m_last_event = 0;
    bool m_eof = false;
    bool m_too_long = false;
    bool m_inflated = false;
    bool m_cancelled = false;
};

// ---- The handler that builds the tree ----

enum class Key : std::uint8_t {
    Unknown, Name, Asize, Dsize, Dev, Ino, Nlink, Hlnkc, ReadError, Excluded, Notreg, Mode, Mtime, GroupFiles,
    Repaired, Progname, Progver, Timestamp, Items, Uid, Gid,
};

Key key_of(const char* s, std::size_t n) {
    auto is = [&](const char* k) { return std::strlen(k) == n && std::memcmp(s, k, n) == 0; };
    switch (n ? s[0] : 0) {
    case 'n': return is("name") ? Key::Name : is("nlink") ? Key::Nlink : is("notreg") ? Key::Notreg : Key::Unknown;
    case 'a': return is("asize") ? Key::Asize : Key::Unknown;
    case 'd': return is("dsize") ? Key::Dsize : is("dev") ? Key::Dev : Key::Unknown;
    case 'i': return is("ino") ? Key::Ino : is("items") ? Key::Items : Key::Unknown;
    case 'h': return is("hlnkc") ? Key::Hlnkc : Key::Unknown;
    case 'r': return is("read_error") ? Key::ReadError : Key::Unknown;
    case 'e': return is("excluded") ? Key::Excluded : Key::Unknown;
    case 'm': return is("mode") ? Key::Mode : is("mtime") ? Key::Mtime : Key::Unknown;
    case 'k': return is(GROUP_FILES_KEY) ? Key::GroupFiles : is(REPAIRED_KEY) ? Key::Repaired : Key::Unknown;
    case 'p': return is("progname") ? Key::Progname : is("progver") ? Key::Progver : Key::Unknown;
    case 't': return is("timestamp") ? Key::Timestamp : Key::Unknown;
    case 'u': return is("uid") ? Key::Uid : Key::Unknown;
    case 'g': return is("gid") ? Key::Gid : Key::Unknown;
    default: return Key::Unknown;
    }
}

// One info object as read.
struct Info {
    std::string name;
    bool has_name = false;
    std::int64_t dsize = 0;
    bool has_dsize = false;
    bool has_items = false;   // gdu 5.37 and later: the folder's sizes are totals of what is below
    bool has_dev = false;
    std::uint64_t dev = 0;
    bool has_ino = false;
    std::uint64_t ino = 0;
    std::uint64_t nlink = 1;
    bool has_nlink = false;
    bool hlnkc = false;
    bool read_error = false;
    bool notreg = false;
    std::int64_t asize = 0;
    bool has_asize = false;
    bool has_uid = false, has_gid = false, has_mtime = false;
    std::uint32_t uid = 0, gid = 0;
    std::string excluded_word;     // the reason as written, for a conversion
    SkipReason excluded = SkipReason::None;
    bool excluded_other = false;   // excluded for a reason that is no skipped folder (a pattern)
    bool has_mode = false;
    std::uint32_t mode = 0;
    std::int64_t mtime = 0;
    std::int64_t group_files = 0;
    bool repaired = false;
    void clear() { *this = Info{}; }
};

// A file below COLLAPSE_THRESHOLD kept until it is known whether its folder needs a group.
struct PendingSmall {
    std::string name;   // display name
    std::string raw;    // the name's bytes when they are not valid UTF-8, otherwise empty
    std::int64_t size = 0, apparent = 0, mtime = 0;
    std::uint32_t mode = 0;
    bool repaired = false;
};

struct Frame {
    std::string name;           // display name
    NodePlacePtr place;         // with the name's bytes
    bool raw_name = false;      // those bytes are not valid UTF-8 (`name` is their repaired form)
    junk::Trail trail;          // what the junk test needs of the folder's path
    std::uint64_t dev = 0;
    std::int64_t own = 0, own_apparent = 0, mtime = 0;
    bool repaired = false, junk = false, denied = false;
    SkipReason skipped = SkipReason::None;
    std::vector<FileNodePtr> children;
    std::int64_t total = 0, files = 0, newest = 0;
    scanner::SmallFiles small;
    bool has_pending = false;
    PendingSmall pending;
    std::uint64_t level_bytes = 0;   // what the level counts in the read's budget while open
};

// What the tree keeps of one node (the node, its place, two copies of its name, its handle in
// the folder) and what one open level holds (its frame with the vector's spare room, its place,
// the parser's own stack), for the read's memory budget.
constexpr std::uint64_t NODE_BYTES = sizeof(FileNode) + sizeof(NodePlace) + 2 * 16 + sizeof(FileNodePtr);
constexpr std::uint64_t LEVEL_BYTES = 2 * sizeof(Frame) + sizeof(NodePlace) + 16 + 32;
constexpr std::uint64_t SEEN_BYTES = 48;   // one hard link in the set of those counted
constexpr std::int64_t CANCEL_EVERY = 4096;   // entries between two looks at the cancel flag

class Builder {
public:
    // With `pass`, nothing is built: every entry is written to `pass` as it is read (a conversion).
    Builder(InputStream& in, ScanProgress& progress, const scanner::Options& options, read_budget::Budget budget,
            Writer* pass = nullptr)
        : m_in(in), m_progress(progress), m_dedupe(options.dedupe_hard_links), m_small_name(tr("Small files")),
          m_budget(budget), m_pass(pass) {}

    // ---- RapidJSON SAX handler ----
    bool Null() { return scalar(Scalar::Other); }
    bool Bool(bool b) {
        m_bool = b;
        return scalar(Scalar::Bool);
    }
    bool Int(int i) { return signed_number(i); }
    bool Uint(unsigned u) { return unsigned_number(u); }
    bool Int64(std::int64_t i) { return signed_number(i); }
    bool Uint64(std::uint64_t u) { return unsigned_number(u); }
    bool Double(double d) {
        m_double = d;
        return scalar(Scalar::Double);
    }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return fail(Problem::Number); }
    bool String(const char* s, rapidjson::SizeType n, bool) {
        m_str = s;
        m_str_len = n;
        return scalar(Scalar::String);
    }
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        m_in.mark_event();
        if (m_skip == 0) m_key = key_of(s, n);
        return true;
    }
    bool StartObject() { return open(false); }
    bool EndObject(rapidjson::SizeType) { return close(false); }
    bool StartArray() { return open(true); }
    bool EndArray(rapidjson::SizeType) { return close(true); }

    Problem problem = Problem::None;
    Source source;
    FileNodePtr root;
    std::int32_t denied = 0, skipped = 0;
    std::array<std::int32_t, SKIP_REASON_COUNT> skipped_by{};
    std::int64_t entries = 0;
    bool finished() const { return m_state == State::Done; }
    bool passed() const { return m_passed_root; }

private:
    enum class State : std::uint8_t { Start, Top, Meta, Info, Folder, Done };
    enum class Scalar : std::uint8_t { Other, Bool, Unsigned, Signed, Double, String };

    bool fail(Problem p) {
        if (problem == Problem::None) problem = p;
        return false;
    }
    bool signed_number(std::int64_t i) {
        if (i >= 0) return unsigned_number(static_cast<std::uint64_t>(i));
        m_signed = i;
        return scalar(Scalar::Signed);
    }
    bool unsigned_number(std::uint64_t u) {
        m_unsigned = u;
        return scalar(Scalar::Unsigned);
    }

    // A whole number in 0..max (a count, a size, an identity).
    bool take_unsigned(Scalar kind, std::uint64_t max, std::uint64_t& out) {
        if (kind != Scalar::Unsigned) return fail(kind == Scalar::Signed || kind == Scalar::Double ? Problem::Number : Problem::Layout);
        if (m_unsigned > max) return fail(Problem::Number);
        out = m_unsigned;
        return true;
    }

    bool scalar(Scalar kind) {
        m_in.mark_event();
        if (m_skip > 0) return true;
        switch (m_state) {
        case State::Start: return fail(Problem::Layout);
        case State::Top: return top_scalar(kind);
        case State::Meta: return meta_scalar(kind);
        case State::Info: return info_scalar(kind);
        case State::Folder: return fail(Problem::Layout);   // a folder holds arrays and objects only
        case State::Done: return true;
        }
        return true;
    }

    bool top_scalar(Scalar kind) {
        const std::size_t at = m_top_index++;
        if (at == 0) {
            if (kind != Scalar::Unsigned && kind != Scalar::Signed && kind != Scalar::Double) return fail(Problem::Layout);
            if (kind != Scalar::Unsigned || m_unsigned != 1) return fail(Problem::Version);
            source.major = 1;
            return true;
        }
        if (at == 1) {
            if (kind != Scalar::Unsigned && kind != Scalar::Signed && kind != Scalar::Double) return fail(Problem::Layout);
            if (kind != Scalar::Unsigned || m_unsigned > MAX_MINOR) return fail(Problem::Version);
            source.minor = static_cast<int>(m_unsigned);
            return true;
        }
        if (at == 2) return true;                     // metadata that is no object (null): ignored, as ncdu does
        if (at == 3) return fail(Problem::Layout);   // the root folder
        return true;                                  // later elements are not known: ignored
    }

    // Readers must not depend on the metadata: values of another type are ignored.
    bool meta_scalar(Scalar kind) {
        switch (m_key) {
        case Key::Progname:
            if (kind == Scalar::String) source.program = su::sanitize_utf8(std::string(m_str, m_str_len));
            break;
        case Key::Progver:
            if (kind == Scalar::String) source.version = su::sanitize_utf8(std::string(m_str, m_str_len));
            break;
        case Key::Timestamp:
            if (kind == Scalar::Unsigned && m_unsigned <= static_cast<std::uint64_t>(INT64_MAX))
                source.timestamp = static_cast<std::int64_t>(m_unsigned);
            else if (kind == Scalar::Double && m_double > 0 && m_double < 9.2e18)
                source.timestamp = static_cast<std::int64_t>(m_double);
            break;
        default: break;
        }
        return true;
    }

    bool info_scalar(Scalar kind) {
        std::uint64_t u = 0;
        switch (m_key) {
        case Key::Name:
            if (kind != Scalar::String) return fail(Problem::Layout);
            m_info.name.assign(m_str, m_str_len);
            m_info.has_name = true;
            return true;
        case Key::Asize:
            if (kind != Scalar::Double && kind != Scalar::Signed && kind != Scalar::Unsigned) return fail(Problem::Layout);
            if (!take_unsigned(kind, INT64_MAX, u)) return false;
            m_info.asize = static_cast<std::int64_t>(u);
            m_info.has_asize = true;
            return true;
        case Key::Uid:
        case Key::Gid:
            // Readers need them only for a conversion; a value of another kind is dropped there.
            if (kind == Scalar::Unsigned && m_unsigned <= UINT32_MAX) {
                (m_key == Key::Uid ? m_info.uid : m_info.gid) = static_cast<std::uint32_t>(m_unsigned);
                (m_key == Key::Uid ? m_info.has_uid : m_info.has_gid) = true;
            }
            return true;
        case Key::Dsize:
            if (!take_unsigned(kind, INT64_MAX, u)) return false;
            m_info.dsize = static_cast<std::int64_t>(u);
            m_info.has_dsize = true;
            return true;
        case Key::Items:
            m_info.has_items = true;
            return take_unsigned(kind, INT64_MAX, u);
        case Key::Dev:
            m_info.has_dev = true;
            return take_unsigned(kind, UINT64_MAX, m_info.dev);
        case Key::Ino:
            m_info.has_ino = true;
            return take_unsigned(kind, UINT64_MAX, m_info.ino);
        case Key::Nlink:
            m_info.has_nlink = true;
            return take_unsigned(kind, UINT64_MAX, m_info.nlink);
        case Key::Mode:
            if (!take_unsigned(kind, UINT32_MAX, u)) return false;
            m_info.has_mode = true;
            m_info.mode = static_cast<std::uint32_t>(u);
            return true;
        case Key::GroupFiles:
            if (!take_unsigned(kind, INT64_MAX, u)) return false;
            m_info.group_files = static_cast<std::int64_t>(u);
            return true;
        case Key::Mtime:
            // A fractional time is truncated, as ncdu reads it.
            if (kind == Scalar::Signed) m_info.mtime = m_signed;
            else if (kind == Scalar::Unsigned && m_unsigned <= static_cast<std::uint64_t>(INT64_MAX))
                m_info.mtime = static_cast<std::int64_t>(m_unsigned);
            else if (kind == Scalar::Double && m_double > -9.2e18 && m_double < 9.2e18)
                m_info.mtime = static_cast<std::int64_t>(m_double);
            else if (kind == Scalar::Unsigned || kind == Scalar::Double) return fail(Problem::Number);
            else return fail(Problem::Layout);
            m_info.has_mtime = true;
            return true;
        case Key::Hlnkc:
        case Key::ReadError:
        case Key::Notreg:
        case Key::Repaired:
            if (kind != Scalar::Bool) return fail(Problem::Layout);
            if (m_key == Key::Hlnkc) m_info.hlnkc = m_bool;
            else if (m_key == Key::ReadError) m_info.read_error = m_bool;
            else if (m_key == Key::Repaired) m_info.repaired = m_bool;
            else m_info.notreg = m_bool;
            return true;
        case Key::Excluded:
            // A string naming the reason; older files hold true.
            if (kind == Scalar::Bool) {
                m_info.excluded_other = m_bool;
            } else if (kind == Scalar::String) {
                const std::string why(m_str, m_str_len);
                m_info.excluded_word = why;
                if (why == "otherfs" || why == "othfs") m_info.excluded = SkipReason::OtherFilesystem;
                else if (why == "kernfs") m_info.excluded = SkipReason::System;
                else if (why == "frmlnk") m_info.excluded = SkipReason::Repeated;
                else m_info.excluded_other = true;
            } else {
                return fail(Problem::Layout);
            }
            return true;
        default: return true;
        }
    }

    bool open(bool array) {
        m_in.mark_event();
        if (m_skip > 0) {
            ++m_skip;
            return true;
        }
        switch (m_state) {
        case State::Start:
            if (!array) return fail(Problem::Layout);
            m_state = State::Top;
            return true;
        case State::Top: {
            const std::size_t at = m_top_index;
            if (at < 2) return fail(Problem::Layout);
            if (at == 2) {
                if (array) {
                    m_skip = 1;   // metadata that is no object: ignored
                    return true;
                }
                m_state = State::Meta;
                m_key = Key::Unknown;
                return true;
            }
            if (at == 3) {
                if (!array) return fail(Problem::Layout);   // the root must be a folder
                m_expect_info = true;
                m_state = State::Folder;
                return true;
            }
            m_skip = 1;   // later elements are not known: ignored
            return true;
        }
        case State::Meta:
            m_skip = 1;   // a nested value in the metadata
            return true;
        case State::Info:
            if (m_key != Key::Unknown) return fail(Problem::Layout);
            m_skip = 1;
            return true;
        case State::Folder:
            if (m_expect_info) {
                if (array) return fail(Problem::Layout);   // the info object must come first
                m_info_of_folder = true;
            } else if (array) {
                m_expect_info = true;   // a sub-folder: its info object comes next
                return true;
            } else {
                m_info_of_folder = false;
            }
            m_info.clear();
            m_key = Key::Unknown;
            m_state = State::Info;
            return true;
        case State::Done: return fail(Problem::Layout);
        }
        return true;
    }

    bool close(bool array) {
        m_in.mark_event();
        if (m_skip > 0) {
            if (--m_skip == 0 && m_state == State::Top) ++m_top_index;
            return true;
        }
        switch (m_state) {
        case State::Meta:
            m_state = State::Top;
            ++m_top_index;
            return true;
        case State::Info:
            m_state = State::Folder;
            if (m_info_of_folder) {
                m_expect_info = false;
                return open_folder();
            }
            return add_file();
        case State::Folder:
            if (m_expect_info) return fail(Problem::Layout);   // "[]": a folder without its info object
            return close_folder();
        case State::Top:
            if (!array || m_top_index < 4) return fail(Problem::Layout);
            m_state = State::Done;
            return true;
        default: return fail(Problem::Layout);
        }
    }

    // The name rules: never empty, never a NUL; "/" only in the root's, which is a path.
    bool check_name(bool is_root) {
        const std::string& n = m_info.name;
        if (!m_info.has_name || n.empty() || n.find('\0') != std::string::npos) return fail(Problem::Name);
        if (!is_root && n.find('/') != std::string::npos) return fail(Problem::Name);
        return true;
    }

    // The memory budget: nodes kept for good, and the levels open now.
    bool hold(std::size_t name_bytes) {
        return m_budget.hold(NODE_BYTES + 2 * name_bytes) || fail(Problem::TooLarge);
    }
    bool levels_changed(std::int64_t by) {
        m_level_bytes = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_level_bytes) + by);
        return m_budget.open_levels(m_level_bytes) || fail(Problem::TooLarge);
    }

    bool open_folder() {
        const bool is_root = m_pass ? m_pass_depth == 0 : m_stack.empty();
        if (!check_name(is_root)) return false;
        if (m_progress.is_cancelled()) return fail(Problem::Cancelled);
        if (m_pass) {
            // A conversion keeps nothing of the entries: no budget to keep.
            ++entries;
            if (is_root) m_pass->begin(source.timestamp > 0 ? source.timestamp : static_cast<std::int64_t>(std::time(nullptr)));
            ++m_pass_depth;
            m_pass->open_folder(converted(true));
            return true;
        }
        const std::uint64_t level_bytes = LEVEL_BYTES + m_info.name.size();
        if (!levels_changed(static_cast<std::int64_t>(level_bytes))) return false;
        ++entries;
        Frame fr;
        fr.level_bytes = level_bytes;
        if (is_root) {
            std::string path = m_info.name;
            while (path.size() > 1 && path.back() == '/') path.pop_back();
            // The path keeps its bytes; only a name flagged as repaired by its writer has lost them.
            fr.repaired = m_info.repaired;
            const std::string shown = su::sanitize_utf8(path);
            fr.name = shown == "/" ? shown : su::basename_of(shown);
            if (fr.name.empty()) fr.name = shown;
            fr.place = make_place(nullptr, path);
            fr.junk = junk::is_junk(fr.name, shown);
            fr.trail = junk::trail_of(shown);
            fr.dev = m_info.dev;
        } else {
            Frame& parent = m_stack.back();
            const bool valid = su::is_valid_utf8(m_info.name);
            fr.name = valid ? m_info.name : su::sanitize_utf8(m_info.name);
            fr.raw_name = !valid;
            fr.repaired = parent.repaired || m_info.repaired;
            fr.place = make_place(parent.place, std::move(m_info.name));
            fr.trail = junk::trail_below(parent.trail, fr.name);
            fr.junk = fr.trail.below || junk::is_junk_name(fr.name);
            fr.dev = m_info.has_dev ? m_info.dev : parent.dev;
        }
        fr.mtime = m_info.mtime;
        fr.newest = m_info.mtime;
        if (m_info.excluded != SkipReason::None) {
            fr.skipped = m_info.excluded;   // not entered: no size of its own, as the scanner does
            ++skipped;
            ++skipped_by[static_cast<std::size_t>(m_info.excluded)];
        } else {
            fr.own = own_size_of_folder();
            fr.own_apparent = apparent_of_entry(fr.own);
            if (m_info.read_error) {
                fr.denied = true;
                ++denied;
            }
        }
        fr.total = fr.own;
        m_progress.set_current(fr.place);   // the string is built only when the progress is read
        m_stack.push_back(std::move(fr));
        return true;
    }

    // What a folder itself takes. gdu writes no size for a folder (5.22) or, from 5.37 on, the
    // total of the files below it with an `items` count; the folder's own part is then what gdu
    // counts for every folder when it reads a file, so the tree shows gdu's figures.
    std::int64_t own_size_of_folder() const {
        const bool gdu = source.program == "gdu";
        if (m_info.has_items) return gdu ? GDU_FOLDER_SIZE : 0;
        if (!m_info.has_dsize && gdu) return GDU_FOLDER_SIZE;
        return m_info.dsize;
    }

    // The entry's apparent size; a file that writes only the size on disk (gdu's folders, an
    // older writer) counts that for both.
    std::int64_t apparent_of_entry(std::int64_t on_disk) const {
        if (!m_info.has_asize || (m_info.has_items && source.program == "gdu")) return on_disk;
        return m_info.asize;
    }

    // The entry being read as a conversion writes it: the fields it has, a folder with its own
    // size (as own_size_of_folder takes it), unknown keys left out.
    OutInfo converted(bool folder) const {
        OutInfo o;
        o.name = &m_info.name;
        o.asize = m_info.asize;
        o.dsize = m_info.dsize;
        if (folder && m_info.excluded == SkipReason::None && !m_info.excluded_other) {
            o.dsize = own_size_of_folder();
            if (o.dsize != m_info.dsize) o.asize = o.dsize;   // gdu's folders: its own figures
        }
        o.has_dev = m_info.has_dev;
        o.dev = m_info.dev;
        o.extended = m_info.has_uid || m_info.has_gid || m_info.has_mode;
        o.uid = m_info.uid;
        o.gid = m_info.gid;
        o.mode = m_info.mode;
        o.has_mtime = m_info.has_mtime;
        o.mtime = m_info.mtime;
        o.has_ino = m_info.has_ino;
        o.ino = m_info.ino;
        o.hlnkc = m_info.hlnkc;
        o.has_nlink = m_info.has_nlink;
        o.nlink = m_info.nlink;
        o.read_error = m_info.read_error;
        if (!m_info.excluded_word.empty()) o.excluded = m_info.excluded_word.c_str();
        else if (m_info.excluded_other) o.excluded = "pattern";
        o.notreg = m_info.notreg;
        o.group_files = m_info.group_files;
        o.repaired = m_info.repaired;
        return o;
    }

    // `raw`: the name's bytes when they are not valid UTF-8 (`name` is then their repaired form).
    FileNodePtr make_leaf(const Frame& folder, std::string name, std::string raw, std::int64_t size,
                          std::int64_t apparent, std::int64_t mtime, std::uint32_t mode, bool repaired) {
        auto f = std::make_shared<FileNode>();
        f->name = std::move(name);
        f->raw_name = !raw.empty();
        f->place = make_place(folder.place, f->raw_name ? std::move(raw) : f->name);
        f->size = size;
        f->apparent = apparent;
        f->file_count = 1;
        f->modified = mtime;
        f->created = mtime;
        f->category = scanner::file_category(f->name, mode);
        f->is_junk = junk::is_junk(folder.trail, f->name);
        f->path_repaired = repaired;
        f->seal();
        return f;
    }

    bool add_file() {
        if (!check_name(false)) return false;
        ++entries;
        if (entries % CANCEL_EVERY == 0 && m_progress.is_cancelled()) return fail(Problem::Cancelled);
        if (m_pass) {
            m_pass->entry(converted(false));
            m_progress.add(m_info.dsize, 1);
            return true;
        }
        Frame& fr = m_stack.back();
        if (m_info.excluded != SkipReason::None) {
            // An entry not entered for its file system: a skipped folder, as the scanner shows one.
            m_info_of_folder = true;
            --entries;   // counted again as the folder
            if (!open_folder()) return false;
            return close_folder();
        }
        if (m_info.excluded_other) return true;   // excluded by a pattern: not part of the scan
        if (m_info.group_files > 0) {
            // A "Small files" group saved by Kelvora: its files join this folder's group.
            fr.small.size += m_info.dsize;
            fr.small.apparent += apparent_of_entry(m_info.dsize);
            fr.small.count += m_info.group_files;
            fr.small.newest = std::max(fr.small.newest, m_info.mtime);
            fr.small.repaired = fr.small.repaired || fr.repaired || m_info.repaired;
            fr.small.by_category[(std::size_t)FileCategory::Other] += m_info.dsize;   // the file keeps no kinds
            fr.small.apparent_by_category[(std::size_t)FileCategory::Other] += apparent_of_entry(m_info.dsize);
            return true;
        }
        const std::int64_t apparent = apparent_of_entry(m_info.dsize);
        if (m_info.dsize <= 0) {
            // Nothing on disk: no node, as when scanning; a link's bytes still count in the
            // folder's apparent size, and a file of holes alone is a node.
            const bool regular = !m_info.notreg && (!m_info.has_mode || S_ISREG(m_info.mode));
            if (!regular || apparent <= 0) {
                fr.own_apparent = add_capped(fr.own_apparent, apparent);
                return true;
            }
        }
        if (m_dedupe && m_info.has_ino && (m_info.hlnkc || m_info.nlink > 1)) {
            const std::uint64_t dev = m_info.has_dev ? m_info.dev : fr.dev;
            if (!m_seen.insert(scanner::FileId{dev, m_info.ino}).second) return true;   // counted already
            if (!m_budget.hold(SEEN_BYTES)) return fail(Problem::TooLarge);
        }
        const bool valid = su::is_valid_utf8(m_info.name);
        const bool repaired = fr.repaired || m_info.repaired;
        std::string name = valid ? std::move(m_info.name) : su::sanitize_utf8(m_info.name);
        std::string raw = valid ? std::string() : std::move(m_info.name);
        const std::uint32_t mode = m_info.has_mode ? m_info.mode : 0;
        if (m_info.dsize >= scanner::COLLAPSE_THRESHOLD || apparent >= scanner::COLLAPSE_THRESHOLD) {
            if (!hold(name.size() + raw.size())) return false;
            fr.children.push_back(
                make_leaf(fr, std::move(name), std::move(raw), m_info.dsize, apparent, m_info.mtime, mode, repaired));
        } else {
            const auto category = (std::size_t)scanner::file_category(name, mode);
            fr.small.by_category[category] += m_info.dsize;
            fr.small.apparent_by_category[category] += apparent;
            if (fr.small.count == 0) {
                fr.has_pending = true;
                fr.pending =
                    PendingSmall{std::move(name), std::move(raw), m_info.dsize, apparent, m_info.mtime, mode, repaired};
            } else {
                fr.has_pending = false;
            }
            fr.small.size += m_info.dsize;
            fr.small.apparent += apparent;
            fr.small.count += 1;
            fr.small.newest = std::max(fr.small.newest, m_info.mtime);
            fr.small.repaired = fr.small.repaired || repaired;
        }
        fr.total = add_capped(fr.total, m_info.dsize);
        fr.files += 1;
        fr.newest = std::max(fr.newest, m_info.mtime);
        return true;
    }

    static std::int64_t add_capped(std::int64_t a, std::int64_t b) {
        return a > INT64_MAX - b ? INT64_MAX : a + b;
    }

    bool close_folder() {
        if (m_pass) {
            m_pass->close_folder();
            if (--m_pass_depth == 0) {
                m_passed_root = true;
                m_state = State::Top;
                ++m_top_index;
            }
            return true;
        }
        Frame fr = std::move(m_stack.back());
        m_stack.pop_back();
        if (!levels_changed(-static_cast<std::int64_t>(fr.level_bytes))) return false;
        if (!hold(fr.name.size()) || (fr.small.count > 0 && !hold(m_small_name.size()))) return false;
        if (fr.small.count == 1 && fr.has_pending) {
            fr.children.push_back(make_leaf(fr, std::move(fr.pending.name), std::move(fr.pending.raw),
                                            fr.pending.size, fr.pending.apparent, fr.pending.mtime, fr.pending.mode,
                                            fr.pending.repaired));
        } else if (fr.small.count > 0) {
            fr.children.push_back(scanner::small_files_group(fr.place, m_small_name, fr.mtime, fr.mtime, false, fr.small));
        }
        scanner::sort_children(fr.children);
        auto d = std::make_shared<FileNode>();
        d->name = std::move(fr.name);
        d->place = std::move(fr.place);
        d->is_directory = true;
        d->size = 0;
        d->file_count = 0;
        d->modified = fr.mtime;
        std::int64_t size = fr.own, apparent = fr.own_apparent;
        for (const FileNodePtr& c : fr.children) {
            size = add_capped(size, c->size);
            apparent = add_capped(apparent, c->apparent);
            d->file_count += c->file_count;
            d->modified = std::max(d->modified, c->modified);
        }
        d->size = size;
        d->apparent = apparent;
        d->created = fr.mtime;
        d->category = scanner::dominant_category(fr.children);
        d->children = std::move(fr.children);
        d->is_junk = fr.junk;
        // A folder read in part keeps what was read and stays browsable; one read not at all, or
        // not entered, is shown as the scanner shows an unreadable or skipped folder.
        d->is_denied = fr.skipped != SkipReason::None || (fr.denied && d->children.empty());
        d->is_timeout = fr.skipped != SkipReason::None;
        d->skip_reason = fr.skipped;
        d->path_repaired = fr.repaired;
        d->raw_name = fr.raw_name;
        d->seal();
        m_progress.add(fr.total - fr.own, fr.files);
        if (m_stack.empty()) {
            root = std::move(d);
            m_state = State::Top;
            ++m_top_index;
            return true;
        }
        m_stack.back().children.push_back(std::move(d));
        return true;
    }

    InputStream& m_in;
    ScanProgress& m_progress;
    const bool m_dedupe;
    const std::string m_small_name;
    State m_state = State::Start;
    std::size_t m_top_index = 0;
    int m_skip = 0;                // depth inside a value that is ignored
    bool m_expect_info = false;    // the open folder's next element must be its info object
    bool m_info_of_folder = false; // the info object being read describes a folder
    enum Key m_key = Key::Unknown;
    Info m_info;
    std::vector<Frame> m_stack;
    std::unordered_set<scanner::FileId, scanner::FileIdHash> m_seen;
    read_budget::Budget m_budget;
    std::uint64_t m_level_bytes = 0;
    Writer* const m_pass;
    std::size_t m_pass_depth = 0;   // folders open in a conversion
    bool m_passed_root = false;
    // The scalar being handed over.
    bool m_bool = false;
    std::uint64_t m_unsigned = 0;
    std::int64_t m_signed = 0;
    double m_double = 0;
    const char* m_str = nullptr;
    std::size_t m_str_len = 0;
};

Opened read_budgeted(ByteSource& src, ScanProgress& progress, const scanner::Options& options, Writer* pass);

// With `pass`, a conversion: every entry is written to it as read, and no tree is built.
Opened read_source(ByteSource& src, ScanProgress& progress, const scanner::Options& options, Writer* pass) {
    Opened out;
    try {
        return read_budgeted(src, progress, options, pass);
    } catch (const std::bad_alloc&) {
        // Whatever was built is freed on the way out; what is left is the refusal.
        out.problem = Problem::TooLarge;
        return out;
    }
}

Opened read_budgeted(ByteSource& src, ScanProgress& progress, const scanner::Options& options, Writer* pass) {
    Opened out;
    InputStream in(src, progress);
    if (src.problem != Problem::None) {
        out.problem = src.problem;
        out.detail = src.detail;
        return out;
    }
    // White space alone counts as empty too.
    while (in.Peek() == ' ' || in.Peek() == '\n' || in.Peek() == '\r' || in.Peek() == '\t') in.Take();
    if (in.Peek() == '\0' && in.at_end()) {
        out.problem = src.problem != Problem::None ? src.problem : in.cancelled() ? Problem::Cancelled : Problem::Empty;
        out.detail = src.detail;
        return out;
    }
    Builder builder(in, progress, options, read_budget::Budget(), pass);
    rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>, ThrowingAllocator> reader;
    reader.Parse<rapidjson::kParseIterativeFlag>(in, builder);
    out.offset = in.Tell();
    out.entries = builder.entries;
    if (src.problem != Problem::None) {
        out.problem = src.problem;
        out.detail = src.detail;
    } else if (in.cancelled()) {
        out.problem = Problem::Cancelled;
    } else if (in.inflated()) {
        out.problem = Problem::Inflated;
    } else if (in.too_long()) {
        out.problem = Problem::TooLong;
    } else if (builder.problem != Problem::None) {
        out.problem = builder.problem;
    } else if (reader.HasParseError()) {
        const rapidjson::ParseErrorCode code = reader.GetParseErrorCode();
        const bool at_end = in.at_end() && in.Peek() == '\0';
        out.problem = at_end && code != rapidjson::kParseErrorDocumentRootNotSingular ? Problem::Truncated
                                                                                          : Problem::NotJson;
        out.offset = reader.GetErrorOffset();
    } else if (!builder.finished() || (!builder.root && !builder.passed())) {
        out.problem = Problem::Layout;
    }
    if (out.problem != Problem::None) return out;
    out.root = std::move(builder.root);
    out.source = std::move(builder.source);
    out.denied = builder.denied;
    out.skipped = builder.skipped;
    out.skipped_by = builder.skipped_by;
    return out;
}

Opened read_with_magic(std::unique_ptr<ByteSource> raw, const unsigned char* head, std::size_t head_len,
                       ScanProgress& progress, const scanner::Options& options, Writer* pass = nullptr) {
    std::unique_ptr<ByteSource> src;
    if (is_ncdu_binary(head, head_len)) {
        Opened out;
        out.problem = Problem::NcduBinary;
        return out;
    }
    if (is_gzip(head, head_len)) src = std::make_unique<GzipSource>(std::move(raw));
    else if (is_zstd(head, head_len)) src = std::make_unique<ZstdSource>(std::move(raw));
    else src = std::move(raw);
    return read_source(*src, progress, options, pass);
}

// Opens `path` ("-": standard input) and reads it through read_with_magic. A regular file is read
// as it is; a pipe, a FIFO (and standard input of any kind but a folder) as a stream that is waited
// on; anything else is refused.
Opened read_path(const std::string& path, ScanProgress& progress, const scanner::Options& options,
                 Writer* pass = nullptr) {
    Opened out;
    const bool standard_input = path == "-";
    // O_NONBLOCK: a FIFO or device named here must not hang the open.
    const int fd = standard_input ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        out.problem = Problem::Unreadable;
        out.detail = std::strerror(errno);
        return out;
    }
    auto done = [&] {
        if (!standard_input) ::close(fd);
    };
    struct stat st;
    const bool examined = ::fstat(fd, &st) == 0;
    const bool regular = examined && S_ISREG(st.st_mode);
    const bool stream = examined && !regular &&
                        (S_ISFIFO(st.st_mode) || (standard_input && !S_ISDIR(st.st_mode) && !S_ISBLK(st.st_mode)));
    if (!regular && !stream) {
        done();
        out.problem = Problem::NotRegular;
        return out;
    }
    unsigned char head[sizeof NCDU_BINARY_SIGNATURE] = {};
    std::size_t head_len = 0;
    auto raw = std::make_unique<RawSource>(fd, nullptr, 0, stream, &progress);
    if (regular) {
        if (!standard_input) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        }
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        // Standard input may be a file read from its middle: its head is where it stands.
        const ssize_t got = ::pread(fd, head, sizeof head, standard_input ? ::lseek(fd, 0, SEEK_CUR) : 0);
        head_len = got > 0 ? static_cast<std::size_t>(got) : 0;
    } else {
        head_len = raw->read_head(head, sizeof head);
        if (raw->problem != Problem::None) {
            done();
            out.problem = raw->problem;
            out.detail = raw->detail;
            return out;
        }
    }
    out = read_with_magic(std::move(raw), head, head_len, progress, options, pass);
    done();
    if (out.problem == Problem::NcduBinary) out.detail = standard_input ? std::string() : path;
    return out;
}

}  // namespace

Opened read_buffer(const void* data, std::size_t size, ScanProgress& progress, const scanner::Options& options) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    return read_with_magic(std::make_unique<RawSource>(-1, static_cast<const char*>(data), size), bytes, size,
                           progress, options);
}

Opened read_file(const std::string& path, ScanProgress& progress, const scanner::Options& options) {
    return read_path(path, progress, options);
}

bool reads_once(const std::string& path) {
    struct stat st;
    return path == "-" || (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode));
}

bool looks_like_scan_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st;
    bool result = false;
    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
        result = true;   // a pipe cannot be scanned; what it brings is read as a scan
    } else if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        unsigned char head[64];
        const ssize_t n = ::pread(fd, head, sizeof head, 0);
        if (n > 0) {
            const auto len = static_cast<std::size_t>(n);
            if (is_gzip(head, len) || is_zstd(head, len) || is_ncdu_binary(head, len)) {
                result = true;
            } else {
                std::size_t i = 0;
                while (i < len && (head[i] == ' ' || head[i] == '\n' || head[i] == '\r' || head[i] == '\t')) ++i;
                result = i < len && head[i] == '[';
            }
        }
    }
    ::close(fd);
    return result;
}

std::string problem_text(const Opened& opened) {
    I18n& i18n = I18n::instance();
    switch (opened.problem) {
    case Problem::None: return "";
    case Problem::Unreadable: return i18n.trf("The file could not be read: %s", opened.detail.c_str());
    case Problem::NotRegular: return tr("This is not a regular file.");
    case Problem::Empty: return tr("The file is empty.");
    case Problem::Cancelled: return "";   // asked for: nothing to tell
    case Problem::Compressed: return tr("The compressed data in the file is damaged.");
    case Problem::TooLarge: return tr("The scan in the file needs more memory than this computer can give it, so it was not opened.");
    case Problem::Inflated:
        static_assert(read_budget::RATIO == 1000, "the text names the ratio");
        return tr("The compressed data in the file unpacks to more than 1,000 times its size, which no saved scan does, so it was not opened.");
    case Problem::NcduBinary:
        return i18n.trf("It is ncdu's binary export, which only ncdu reads. ncdu converts it into the JSON export "
                        "format: %s",
                        ("ncdu -f " + su::shell_quote(opened.detail.empty() ? "FILE" : opened.detail) + " -o out.json").c_str());
    default: break;
    }
    const char* what = "";
    switch (opened.problem) {
    case Problem::Truncated: what = "The file ends before the scan in it does."; break;
    case Problem::NotJson: what = "The file is not a scan in the JSON export format."; break;
    case Problem::Version: what = "The file's format version is not supported."; break;
    case Problem::Layout: what = "An entry in the file is not laid out as the export format requires."; break;
    case Problem::Number: what = "A number in the file is negative or out of range."; break;
    case Problem::Name: what = "A name in the file is empty or holds “/”."; break;
    case Problem::TooLong: what = "A value in the file is too long."; break;
    default: break;
    }
    return std::string(tr(what)) + " " + i18n.trf("(at byte %s)", std::to_string(opened.offset).c_str());
}

Compression compression_for(const std::string& path) {
    if (su::ends_with(path, ".gz")) return Compression::Gzip;
    if (su::ends_with(path, ".zst")) return Compression::Zstd;
    return Compression::None;
}

bool save_tree(const FileNodePtr& root, const std::string& path, std::string& error) {
    if (!root) {
        error = std::strerror(EINVAL);
        return false;
    }
    Target target;
    if (!target.open(path, error)) return false;
    Sink sink(target.fd(), target.synced(), compression_for(path));
    Writer writer(sink);
    writer.begin();
    struct Level {
        const FileNode* node;
        std::size_t next;
        bool repaired;   // path_repaired of the folder: a child's own name was repaired if it differs
    };
    auto info_of = [](const FileNode& n, const std::string& name, bool parent_repaired) {
        OutInfo o;
        o.name = &name;
        o.has_mtime = true;
        o.mtime = n.modified;
        o.repaired = n.path_repaired && !parent_repaired;
        return o;
    };
    const std::string root_path = root->path();
    std::vector<Level> stack;
    auto open = [&](const FileNode& n, const std::string& name, bool parent_repaired) {
        OutInfo o = info_of(n, name, parent_repaired);
        std::int64_t own = n.size, own_apparent = n.apparent;
        for (const FileNodePtr& c : n.children) {
            own -= c->size;
            own_apparent -= c->apparent;
        }
        if (n.is_timeout) {
            o.excluded = excluded_word(n.skip_reason);
        } else {
            o.dsize = std::max<std::int64_t>(own, 0);
            o.asize = std::max<std::int64_t>(own_apparent, 0);
            o.read_error = n.is_denied;
        }
        writer.open_folder(o);
        stack.push_back(Level{&n, 0, n.path_repaired});
    };
    if (root->is_directory) {
        open(*root, root_path, false);
    } else {
        // A tree of one file (a scan of a file): a folder cannot be made up, so the file stands in
        // a folder named by its parent path.
        error = std::strerror(ENOTDIR);
        target.finish(sink, false, error);
        return false;
    }
    while (!stack.empty()) {
        Level& top = stack.back();
        if (top.next >= top.node->children.size()) {
            writer.close_folder();
            stack.pop_back();
            continue;
        }
        const FileNode& c = *top.node->children[top.next++];
        if (c.is_directory) {
            open(c, c.disk_name(), top.repaired);
            continue;
        }
        if (c.is_aggregate && !c.children.empty()) {
            // An opened group's files were read from the disk: they are written as the entries
            // of the folder they are (a reader groups them again).
            for (const FileNodePtr& f : c.children) {
                OutInfo o = info_of(*f, f->disk_name(), top.repaired);
                o.dsize = f->size;
                o.asize = f->apparent;
                writer.entry(o);
            }
            continue;
        }
        OutInfo o = info_of(c, c.is_aggregate ? c.name : c.disk_name(), top.repaired);
        o.dsize = c.size;
        o.asize = c.apparent;
        if (c.is_aggregate) {
            o.group_files = std::max<std::int64_t>(c.file_count, 1);
            o.repaired = false;   // its name is the program's own
        }
        writer.entry(o);
    }
    writer.end();
    return target.finish(sink, true, error);
}

bool export_folder(const std::string& folder, const std::string& path, ScanProgress& progress,
                   const scanner::Options& options, std::string& error, const std::function<void()>& tick,
                   bool read_at_save) {
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        error = std::strerror(ENOTDIR);
        return false;
    }
    Target target;
    if (!target.open(path, error)) return false;
    Sink sink(target.fd(), target.synced(), compression_for(path));
    Writer writer(sink);
    writer.begin(static_cast<std::int64_t>(std::time(nullptr)), read_at_save);
    // Each folder's text is made on the worker that read it; this thread only writes the texts
    // in order and closes the folders.
    scanner::FolderFormat format;
    auto fill = [](const scanner::RawEntry& e, OutInfo& o, bool has_dev) {
        o.name = &e.name;
        o.asize = e.apparent;
        o.dsize = e.disk;
        o.has_dev = has_dev;
        o.dev = e.dev;
        o.extended = true;
        o.uid = e.uid;
        o.gid = e.gid;
        o.mode = e.mode;
        o.mtime = e.mtime;
    };
    format.open = [&](const scanner::RawEntry& e, std::optional<std::uint64_t> parent_dev, std::string& out) {
        OutInfo o;
        fill(e, o, !parent_dev || e.dev != *parent_dev);
        if (e.skipped != SkipReason::None) {
            o.excluded = excluded_word(e.skipped);
            o.asize = o.dsize = 0;
        }
        o.read_error = e.read_error;
        put_folder_open(out, o);
    };
    format.entry = [&](const scanner::RawEntry& e, const scanner::RawEntry& in, std::string& out) {
        OutInfo o;
        if (e.excluded) {
            // As ncdu writes an entry its patterns leave out: the name alone (nothing was read).
            o.name = &e.name;
            o.excluded = "pattern";
            put_entry(out, o);
            return;
        }
        fill(e, o, e.dev != in.dev);
        o.has_ino = o.hlnkc = o.has_nlink = e.nlink > 1;
        o.ino = e.ino;
        o.nlink = e.nlink;
        o.notreg = !S_ISREG(e.mode);
        put_entry(out, o);
    };
    format.write = [&](std::string& text) {
        sink.put(text);
        if (tick) tick();
    };
    format.leave = [&] { writer.close_folder(); };
    bool ok = scanner::walk_formatted(folder, progress, options, format);
    if (!ok) error = std::strerror(ENOTDIR);
    else if (progress.is_cancelled()) {
        ok = false;
        error = std::strerror(ECANCELED);
    }
    writer.end();
    return target.finish(sink, ok, error);
}

bool convert_file(const std::string& in, const std::string& out, ScanProgress& progress, Opened& read,
                  std::string& error) {
    Target target;
    if (!target.open(out, error)) return false;
    Sink sink(target.fd(), target.synced(), compression_for(out));
    Writer writer(sink);
    read = read_path(in, progress, scanner::Options{}, &writer);
    if (read.problem != Problem::None) {
        error = read.problem == Problem::Cancelled ? std::strerror(ECANCELED) : problem_text(read);
        target.finish(sink, false, error);
        return false;
    }
    writer.end();
    return target.finish(sink, true, error);
}

}  // namespace scan_file
