#pragma once
// Sizes, counts, durations and dates in the current language's conventions (main thread).
#include <cstdint>
#include <string>

namespace fmt {

// What the size units stand for: powers of 1024 labelled KB, MB, GB (as du and the terminal tools
// count) or powers of 1000 labelled kB, MB, GB (SI, as the desktop's file manager shows). Set from
// the settings or the command line; read by every size below, on any thread.
enum class Units : int { Binary = 0, Si = 1 };
void set_units(Units units);
Units units();

std::string bytes(std::int64_t n);         // up to 2 decimals: "1.46 GB", "512 KB", "0 B"
std::string bytes_short(std::int64_t n);   // up to 1 decimal: "1.5 GB"
std::string count(std::int64_t n);         // "12,345"
std::string files(std::int64_t n);         // "1 file", "2,000 files" (the language's plural form)
// "1.46 GB  ·  2,000 files": one line in the language's direction, the size isolated.
std::string size_and_files(std::int64_t size, std::int64_t file_count);
// `part` as a share of `whole` with one decimal: "12.4 %"; "<0.1 %" for a share too small to show
// and ">99.9 %" for one short of the whole (neither rounds to a figure it is not); "" when
// `whole` is not positive.
std::string percent(std::int64_t part, std::int64_t whole);
// "12.4 % of work": the share of `part` in the folder `whole_name` of `whole` bytes, isolated
// in right-to-left languages like every sentence with arguments; "" when `whole` is not positive.
std::string share_of(std::int64_t part, std::int64_t whole, const std::string& whole_name);
std::string seconds(double x);             // "3.0 s"
std::string date(std::int64_t t);          // by the language's pattern; "" for 0
std::string date_time(std::int64_t t);     // the date, then the local time "14:05:09"; "" for 0

}  // namespace fmt
