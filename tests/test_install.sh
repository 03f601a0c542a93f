#!/usr/bin/env bash
# The installation as a user gets it: a DESTDIR install holds every file, the desktop entry, the
# AppStream metadata and the manual page pass their validators, --help and the manual page list
# the same options, the bash completion completes them, and the Debian package holds the same
# files with its dependencies and runs from a scratch folder.
#   test_install.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
id=io.github.kelvora.Kelvora
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelvora-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed (tools/deps.sh installs it)"; exit 0; }; }
for tool in appstreamcli desktop-file-validate groff cpack dpkg-deb; do need "$tool"; done

# ---- The installed files ----
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install"; }
root=$scratch/root/usr
files=(bin/kelvora share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man1/kelvora.1.gz
       share/bash-completion/completions/kelvora share/icons/hicolor/scalable/apps/$id.svg
       share/icons/hicolor/symbolic/apps/$id-symbolic.svg)
for size in 16 24 32 48 64 128 256 512; do files+=(share/icons/hicolor/${size}x${size}/apps/$id.png); done
for f in "${files[@]}"; do [ -s "$root/$f" ] || fail "installed: $f"; done
for size in 16 48 512; do
    dims=$(file -b "$root/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -o '[0-9]* x [0-9]*')
    [ "$dims" = "$size x $size" ] || fail "the ${size}px icon is $dims"
done
grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is not SVG"
[ $failures -eq 0 ] && pass "every file installed"

# ---- Validators ----
out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
grep -qx 'Exec=kelvora %F' "$root/share/applications/$id.desktop" || fail "Exec takes the file manager's folders"
grep -qx 'MimeType=inode/directory;' "$root/share/applications/$id.desktop" || fail "Open with on folders"
grep -qx "StartupWMClass=$id" "$root/share/applications/$id.desktop" || fail "StartupWMClass"
# The one pedantic note is the upper-case letter of the reverse-DNS id, which names the desktop file.
out=$(appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
notes=$(echo "$out" | grep -E '^[EWIP]:' | grep -v 'cid-contains-uppercase-letter')
[ -z "$notes" ] || fail "appstreamcli notes: $notes"
grep -q "<release version=\"$("$root/bin/kelvora" --version | cut -d' ' -f2)\" date=\"[0-9-]*\"" \
    "$root/share/metainfo/$id.metainfo.xml" || fail "the release is this version, with its date"
gunzip -c "$root/share/man/man1/kelvora.1.gz" >"$scratch/kelvora.1"
warnings=$(groff -ww -man -z "$scratch/kelvora.1" 2>&1)
[ -z "$warnings" ] || fail "groff -ww: $warnings"
if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$scratch/kelvora.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l: $warnings"
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXPORT FORMAT' FILES ENVIRONMENT 'EXIT STATUS' EXAMPLES; do
    grep -q "^\.SH \"\?$section\"\?$" "$scratch/kelvora.1" || fail "the manual page has no $section"
done
[ $failures -eq 0 ] && pass "validators"

# ---- --help and the manual page name the same options ----
help_opts=$(DISPLAY= "$root/bin/kelvora" --help | grep -oE '^  (-[a-zA-Z], )?--[a-z-]+' | grep -oE -- '--?[a-zA-Z-]+' | sort -u)
man_opts=$(groff -man -Tascii -P-cbou "$scratch/kelvora.1" 2>/dev/null |
    awk '/^OPTIONS/{on=1; next} /^[A-Z]/{on=0} on' | grep -oE '^       (-[a-zA-Z], )?--[a-z-]+' | grep -oE -- '--?[a-zA-Z-]+' | sort -u)
[ -n "$help_opts" ] || fail "--help lists no options"
[ "$help_opts" = "$man_opts" ] || fail "--help lists [$(echo $help_opts)], the manual page [$(echo $man_opts)]"
[ $failures -eq 0 ] && pass "--help and the manual page list the same options: $(echo $help_opts)"

# ---- The completion ----
if [ -r /usr/share/bash-completion/bash_completion ]; then
    mkdir -p "$scratch/work/photos" && : >"$scratch/work/scan.json"
    complete_words() {   # the words offered for the command line "$@" with the cursor at its end
        (cd "$scratch/work" && bash -c '
            . /usr/share/bash-completion/bash_completion
            . "$0"
            COMP_WORDS=("$@"); COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
            COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
            _kelvora kelvora "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
            printf "%s\n" "${COMPREPLY[@]}" | sort' "$root/share/bash-completion/completions/kelvora" "$@")
    }
    [ "$(complete_words kelvora --exp)" = "--export" ] || fail "completion of --exp: $(complete_words kelvora --exp)"
    [ "$(complete_words kelvora --excl)" = "$(printf -- '--exclude\n--exclude-from')" ] ||
        fail "completion of --excl: $(complete_words kelvora --excl)"
    [ "$(complete_words kelvora --exclude-from '')" = "$(printf 'photos\nscan.json')" ] || fail "completion after --exclude-from"
    [ "$(complete_words kelvora --export '')" = "$(printf 'photos\nscan.json')" ] || fail "completion after --export"
    [ "$(complete_words kelvora ph)" = "photos" ] || fail "completion of a folder: $(complete_words kelvora ph)"
    for o in $help_opts; do
        complete_words kelvora - | grep -qx -- "$o" || fail "the completion does not offer $o"
    done
    [ $failures -eq 0 ] && pass "bash completion"
else
    echo "SKIP: the completion test needs bash-completion's /usr/share/bash-completion/bash_completion"
fi

# ---- The Debian package ----
(cd "$build" && cpack -G DEB -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$scratch"/pkg/kelvora_*_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    fail "no kelvora_<version>_<arch>.deb"
else
    version=$("$root/bin/kelvora" --version | cut -d' ' -f2)
    arch=$(dpkg --print-architecture)
    [ "$(basename "$deb")" = "kelvora_${version}_${arch}.deb" ] || fail "package file name $(basename "$deb")"
    info=$(dpkg-deb -I "$deb")
    for field in "Package: kelvora" "Version: $version" "Architecture: $arch" "Section: utils"; do
        echo "$info" | grep -q "^ $field\$" || fail "control field '$field' in: $info"
    done
    depends=$(echo "$info" | sed -n 's/^ Depends: //p')
    for dep in libgtk-3-0 libc6 libzstd1 zlib1g $(sed -n 's/^KELVORA_RUN_DEPS=(\(.*\))/\1/p' "$(dirname "$0")/../tools/deps.sh"); do
        echo "$depends" | grep -qE "(^|, )$dep( |,|$)" || fail "Depends lacks $dep: $depends"
    done
    listing=$(dpkg-deb -c "$deb")
    for f in "${files[@]}"; do echo "$listing" | grep -q " \./usr/$f\$" || fail "the package lacks /usr/$f"; done
    dpkg-deb -x "$deb" "$scratch/unpacked"
    got=$(DISPLAY= "$scratch/unpacked/usr/bin/kelvora" --version 2>&1)
    [ "$got" = "kelvora $version" ] || fail "the packed binary's --version: $got"
    [ $failures -eq 0 ] && pass "the package $(basename "$deb")"
fi

if [ $failures -ne 0 ]; then echo "$failures check(s) failed"; exit 1; fi
echo "all installation checks passed"
