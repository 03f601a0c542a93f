#!/usr/bin/env python3
"""Adds or replaces translation keys in src/i18n_data.cpp.

    tools/i18n_add.py NEW.json [MORE.json ...]
    tools/i18n_add.py --remove "Some key" [...]
    tools/i18n_add.py --union OTHER.cpp [...]

--union takes every key of another copy of the tables that this one lacks, with its texts: after
a merge in which both sides added keys, check out one side's src/i18n_data.cpp and give the
other's (git show :3:src/i18n_data.cpp > /tmp/theirs.cpp); a key both sides have with different
texts is an error.

A JSON file maps each English key to its texts in the 21 other languages:

    {"Undo": {"ar": "تراجع", "cs": "Zpět", ..., "zh": "撤销"}}

A key that is already in the tables gets the new texts; a new key is put at its place in byte
order in KEYS and in every VALUES_xx array (a line in each, nothing else moves). Every text
must carry exactly the printf conversions of its key (checked here, and again by the tests).

A counted text joins its forms with "|": the key holds the English ones ("%s file|%s files"),
each text as many as its language has plural categories (PLURAL_FORMS, the rules in
src/i18n.cpp), every form with the conversions of the key's forms.
Running the same file twice changes nothing, so a file can be applied again after a merge.
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "src", "i18n_data.cpp")

ENTRY = re.compile(r'^\s*"((?:[^"\\]|\\.)*)",\s*$')
BLOCK_START = re.compile(r"^const char\* const (KEYS|VALUES_([a-z]{2}))\[\] = \{\s*$")
CONVERSION = re.compile(r"%[-+ #0-9.]*[a-zA-Z%]")
PLURAL_SEPARATOR = "|"
# Forms of a counted text per language: the CLDR categories that whole numbers reach, in the
# order of I18n::plural_categories (src/i18n.cpp; the table tests check the tables against it).
PLURAL_FORMS = {"ar": 6, "cs": 3, "da": 2, "de": 2, "el": 2, "en": 2, "es": 3, "fi": 2, "fr": 3, "he": 3,
                "hu": 2, "it": 3, "ja": 1, "ko": 1, "nl": 2, "pl": 3, "pt": 3, "ro": 3, "ru": 3, "sv": 2,
                "tr": 2, "zh": 1}


def unescape(s):
    out, i = [], 0
    while i < len(s):
        c = s[i]
        if c == "\\" and i + 1 < len(s):
            n = s[i + 1]
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(n, "\\" + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape(s):
    return s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")


def conversions(s):
    return [c for c in CONVERSION.findall(s) if c != "%%"]


def read_tables(path=DATA):
    lines = open(path, encoding="utf-8").read().split("\n")
    blocks = []   # (name, start line index, end line index (the "};"), entries)
    i = 0
    while i < len(lines):
        m = BLOCK_START.match(lines[i])
        if not m:
            i += 1
            continue
        name = m.group(2) or "KEYS"
        j = i + 1
        entries = []
        while lines[j].strip() != "};":
            e = ENTRY.match(lines[j])
            if not e:
                sys.exit(f"{path}:{j + 1}: not a table entry: {lines[j]!r}")
            entries.append(unescape(e.group(1)))
            j += 1
        blocks.append((name, i, j, entries))
        i = j + 1
    return lines, blocks


def refuse(what):
    """A mistake on the command line: one line on standard error, status 2."""
    print(f"i18n_add.py: {what} (see 'i18n_add.py --help')", file=sys.stderr)
    sys.exit(2)


def main(argv):
    if "--help" in argv or "-h" in argv:
        print(__doc__)
        sys.exit(0)
    remove = []
    files = []
    unions = []
    args = iter(argv)
    for a in args:
        if a in ("--remove", "--union"):
            value = next(args, None)
            if value is None:
                refuse(f"option '{a}' needs a value")
            (remove if a == "--remove" else unions).append(value)
        elif a.startswith("-"):
            refuse(f"unknown option '{a}'")
        else:
            files.append(a)
    if not files and not remove and not unions:
        sys.exit(__doc__)

    lines, blocks = read_tables()
    by_name = {b[0]: b for b in blocks}
    keys = by_name["KEYS"][3]
    langs = [b[0] for b in blocks if b[0] not in ("KEYS",)]
    others = [l for l in langs if l != "en"]
    table = {l: dict(zip(keys, by_name[l][3])) for l in langs}
    if any(len(by_name[l][3]) != len(keys) for l in langs):
        sys.exit("the tables are not parallel to KEYS")

    for other in unions:
        _, other_blocks = read_tables(other)
        other_by_name = {b[0]: b for b in other_blocks}
        other_keys = other_by_name["KEYS"][3]
        if sorted(other_by_name) != sorted(by_name):
            sys.exit(f"{other}: other languages than the tables here")
        for l in langs:
            if len(other_by_name[l][3]) != len(other_keys):
                sys.exit(f"{other}: the tables are not parallel to KEYS")
        for i, key in enumerate(other_keys):
            if key in table["en"]:
                clash = [l for l in langs if table[l][key] != other_by_name[l][3][i]]
                if clash:
                    sys.exit(f"{other}: {key!r} differs in {', '.join(clash)}")
                continue
            keys.append(key)
            for l in langs:
                table[l][key] = other_by_name[l][3][i]

    for k in remove:
        if k not in keys:
            sys.exit(f"no such key: {k!r}")
        keys.remove(k)

    for f in files:
        new = json.load(open(f, encoding="utf-8"))
        for key, texts in new.items():
            missing = [l for l in others if l not in texts]
            if missing:
                sys.exit(f"{f}: {key!r} lacks {', '.join(missing)}")
            extra = [l for l in texts if l not in others]
            if extra:
                sys.exit(f"{f}: {key!r} has unknown languages {', '.join(extra)}")
            key_forms = key.split(PLURAL_SEPARATOR)
            if len(key_forms) not in (1, PLURAL_FORMS["en"]):
                sys.exit(f"{f}: {key!r} has {len(key_forms)} English forms")
            want = conversions(key_forms[0])
            if any(conversions(k) != want for k in key_forms):
                sys.exit(f"{f}: the forms of {key!r} differ in their conversions")
            for l in others:
                forms = texts[l].split(PLURAL_SEPARATOR)
                if len(key_forms) > 1 and len(forms) != PLURAL_FORMS[l]:
                    sys.exit(f"{f}: {key!r} in {l} has {len(forms)} forms, the language {PLURAL_FORMS[l]}")
                if len(key_forms) == 1 and len(forms) != 1:
                    sys.exit(f"{f}: {key!r} is not counted, but its text in {l} has forms")
                for form in forms:
                    if conversions(form) != want:
                        sys.exit(f"{f}: {key!r} in {l} has conversions {conversions(form)}, the key {want}")
            if key not in keys:
                keys.append(key)
            table["en"][key] = key
            for l in others:
                table[l][key] = texts[l]

    keys.sort(key=lambda k: k.encode("utf-8"))

    out = []
    last = 0
    for name, start, end, _ in blocks:
        out.extend(lines[last:start + 1])
        for k in keys:
            if name in ("KEYS", "en"):
                out.append(f'    "{escape(k)}",')
            else:
                out.append(f'    "{escape(table[name][k])}",')
        last = end
    out.extend(lines[last:])
    open(DATA, "w", encoding="utf-8").write("\n".join(out))
    print(f"{len(keys)} keys")


if __name__ == "__main__":
    main(sys.argv[1:])
