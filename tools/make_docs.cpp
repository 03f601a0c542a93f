// Makes the manual page and the bash completion from the program's table of options, the one
// description of the command line that --help also reads, so that none of the three can list an
// option the others do not. The build runs it:
//
//   make_docs TEMPLATE.1.in OUT.1 OUT.bash VERSION DATE
//
// TEMPLATE holds the manual's prose; its lines @SYNOPSIS@ and @OPTIONS@ are replaced, and
// @VERSION@ and @DATE@ wherever they stand.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "command_line.h"
#include "program_args.h"

namespace {

using command_line::Option;
using command_line::ValueKind;

// `text` as roff: backslashes doubled, a line never starting with a control character, and the
// typographic characters of the English texts as groff's named glyphs (anything else outside
// ASCII as its code point), so that the page renders without warnings in any locale.
std::string roff(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\\') out += "\\e";
            else if (c == '-') out += "\\-";
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // One UTF-8 sequence: its code point.
        int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned cp = c & (len == 4 ? 0x07 : len == 3 ? 0x0F : 0x1F);
        for (int k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        switch (cp) {
        case 0x201C: out += "\\(lq"; break;
        case 0x201D: out += "\\(rq"; break;
        case 0x2018: out += "\\(oq"; break;
        case 0x2019: out += "\\(cq"; break;
        case 0x2026: out += "\\&..."; break;
        case 0x2014: out += "\\(em"; break;
        case 0x2013: out += "\\(en"; break;
        case 0x00D7: out += "\\(mu"; break;
        default: {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\[u%04X]", cp);
            out += buf;
        }
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// A word of a synopsis: options and the program bold, value names italic, brackets plain.
std::string synopsis_word(const std::string& word) {
    std::string out, core;
    std::size_t a = 0, b = word.size();
    while (a < b && word[a] == '[') out += word[a++];
    std::string tail;
    while (b > a && word[b - 1] == ']') tail += word[--b];
    core = word.substr(a, b - a);
    const bool bold = core == "kelvora" || (!core.empty() && core[0] == '-');
    out += (bold ? "\\fB" : "\\fI") + roff(core) + "\\fR";
    return out + tail;
}

std::string synopsis() {
    std::string out;
    bool first = true;
    for (const command_line::Form& f : command_line::forms()) {
        if (!first) out += ".br\n";
        first = false;
        std::istringstream words(f.syntax);
        std::string word, line;
        while (words >> word) line += (line.empty() ? "" : " ") + synopsis_word(word);
        out += line + "\n";
    }
    return out;
}

std::string option_list() {
    std::string out;
    for (const Option& o : command_line::options()) {
        if (!o.help) continue;
        out += ".TP\n";
        if (o.short_name) out += "\\fB" + roff(o.short_name) + "\\fR, ";
        out += "\\fB" + roff(o.name) + "\\fR";
        if (o.value) out += " \\fI" + roff(o.value) + "\\fR";
        out += "\n" + roff(o.help) + "\n";
    }
    return out;
}

// The completion: option names after "-", a value where an option takes one (files or folders
// where that is what it is), and folders and saved scans as operands.
std::string completion() {
    std::string names, files, folders, others;
    for (const Option& o : command_line::options()) {
        if (!o.help && o.for_gtk) continue;   // GTK's debugging aids are not offered
        names += std::string(names.empty() ? "" : " ") + o.name;
        if (o.short_name) names += std::string(" ") + o.short_name;
        std::string& group = o.kind == ValueKind::File ? files : o.kind == ValueKind::Folder ? folders : others;
        if (o.value) {
            group += std::string(group.empty() ? "" : "|") + o.name;
            if (o.short_name) group += std::string("|") + o.short_name;
        }
    }
    std::string out =
        "# bash completion for kelvora, made from the program's table of options (tools/make_docs.cpp)\n"
        "_kelvora() {\n"
        "    local cur prev words cword split\n"
        "    _init_completion -s || return\n"
        "    case \"$prev\" in\n";
    if (!files.empty()) out += "        " + files + ")\n            _filedir\n            return ;;\n";
    if (!folders.empty()) out += "        " + folders + ")\n            _filedir -d\n            return ;;\n";
    if (!others.empty()) out += "        " + others + ")\n            return ;;\n";
    out +=
        "    esac\n"
        "    $split && return\n"
        "    if [[ $cur == -* ]]; then\n"
        "        COMPREPLY=($(compgen -W '" + names + "' -- \"$cur\"))\n"
        "        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace\n"
        "        return\n"
        "    fi\n"
        "    _filedir   # a folder to scan or a saved scan to open\n"
        "} &&\n"
        "    complete -F _kelvora kelvora\n";
    return out;
}

std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int rc = program_args::screen(argc, argv,
                                            "usage: make_docs TEMPLATE.1.in OUT.1 OUT.bash VERSION DATE\n"
                                            "Writes the manual page (from TEMPLATE.1.in) and the bash completion from the\n"
                                            "command line's table of options.\n");
        rc >= 0)
        return rc;
    if (argc != 6) return program_args::refuse(argv[0], "expected TEMPLATE.1.in OUT.1 OUT.bash VERSION DATE");
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::string page, line;
    while (std::getline(in, line)) {
        if (line == "@SYNOPSIS@") page += synopsis();
        else if (line == "@OPTIONS@") page += option_list();
        else page += line + "\n";
    }
    page = replace_all(replace_all(page, "@VERSION@", argv[4]), "@DATE@", argv[5]);
    std::ofstream man(argv[2]), bash(argv[3]);
    man << page;
    bash << completion();
    if (!man || !bash) {
        std::fprintf(stderr, "cannot write %s or %s\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}
