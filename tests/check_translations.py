#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks every i18n/tickaro_LANG.ts: each message translated (none unfinished, none
vanished or obsolete), its placeholders (%1 ... %9, %n), its shortcut letter (&) and the
"tickaro: " before a line the program writes kept, every number that counts a noun a %n,
as many plural forms as the language has, and the catalogue in step with the sources
(lupdate into a copy finds nothing new and nothing gone). Languages listed in
i18n/in-progress.txt are held only to having no vanished entry until they are done; while
any language is listed, a catalogue out of step with the sources (a text another change
brought, not yet in the catalogues) is reported as pending, not as a failure: the
translations are still being written, and their last pass takes the new texts in. With
the list empty, every check is strict.
Each problem is printed as LANG: CONTEXT "SOURCE": what is wrong."""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms per language, as Qt's lrelease counts them.
PLURALS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "ru": 3, "uk": 3, "pl": 3, "ja": 1, "zh_CN": 1}
PLACEHOLDER = re.compile(r"%(?:L?n|[1-9])")
# A shortcut letter: one "&" before a letter, digit or sign; "&&" is a plain ampersand.
MNEMONIC = re.compile(r"&(?!&)(?=[^\s])")


def mnemonics(text):
    return len(MNEMONIC.findall(text.replace("&&", "")))


def messages(path):
    """(context, source, comment) -> message element."""
    found = {}
    for context in ET.parse(path).getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            found[(name, message.findtext("source"), message.findtext("comment") or "")] = message
    return found


def check_file(path, language, in_progress, problems):
    expected_forms = PLURALS.get(language)
    if expected_forms is None:
        problems.append(f"{language}: no plural rule known to this check; add the language to PLURALS")
        return
    root = ET.parse(path).getroot()
    if root.get("language") not in (language, language.replace("_", "-")) and not root.get(
        "language", ""
    ).startswith(language):
        problems.append(f"{language}: the file says language=\"{root.get('language')}\"")
    for (context, source, _), message in messages(path).items():
        where = f'{language}: {context} "{source}"'
        translation = message.find("translation")
        kind = translation.get("type")
        if kind in ("vanished", "obsolete"):
            problems.append(f"{where}: {kind} (no longer in the sources; run update_translations)")
            continue
        if in_progress:
            continue
        if kind == "unfinished":
            problems.append(f"{where}: unfinished")
            continue
        numerus = message.get("numerus") == "yes"
        forms = [f.text or "" for f in translation.findall("numerusform")] if numerus else [translation.text or ""]
        if numerus and len(forms) != expected_forms:
            problems.append(f"{where}: {len(forms)} plural forms, the language has {expected_forms}")
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            if not form.strip():
                problems.append(f"{where}: empty translation")
                continue
            got = sorted(set(PLACEHOLDER.findall(form)))
            if got != wanted:
                problems.append(f"{where}: placeholders {got} in \"{form}\", the source has {wanted}")
            # The program's name before a line it writes is what finds its own lines among
            # another program's (the command line reads a timer's last "tickaro: " line).
            if source.startswith("tickaro: ") and not form.startswith("tickaro: "):
                problems.append(f"{where}: \"{form}\" does not begin with \"tickaro: \" as the source does")
            if mnemonics(source) != mnemonics(form):
                problems.append(
                    f"{where}: {mnemonics(form)} shortcut letters (&) in \"{form}\", the source has {mnemonics(source)}"
                )


def check_in_step(lupdate, sources, forms, path, language, problems):
    """What is out of step goes to `problems`: the failures, or the pending notes."""
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / path.name
        shutil.copy(path, copy)
        run = subprocess.run(
            [lupdate, "-silent", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h,ui", sources, forms,
             "-ts", str(copy)],
            capture_output=True, text=True)
        if run.returncode != 0:
            problems.append(f"{language}: lupdate failed: {run.stderr.strip()}")
            return
        before, after = messages(path), messages(copy)
        for key in sorted(after.keys() - before.keys()):
            problems.append(f'{language}: {key[0]} "{key[1]}": in the sources but not in the catalogue '
                            "(run update_translations)")
        for key in sorted(before.keys() - after.keys()):
            problems.append(f'{language}: {key[0]} "{key[1]}": in the catalogue but no longer in the sources '
                            "(run update_translations)")


# A number that counts a noun: a language's word after it changes with the number (Polish
# 2 "bajty", 5 "bajtów"), which Qt's %n gives and %1 does not.
COUNTED = re.compile(
    r"%[1-9] (bytes?|runs?|ends?|commands?|laps?|rounds?|phases?|seconds?|minutes?|hours?|days?|characters?|"
    r"sequences?|presets?|records?|times)\b")


def check_counted(path, problems):
    """Each number that counts a noun is a %n: one to a text, the others in texts of their own."""
    for (context, source, _), message in messages(path).items():
        counted = COUNTED.search(source or "")
        if counted:
            problems.append(f'{context} "{source}": the number before "{counted.group(1)}" is '
                            f'{counted.group(0).split()[0]}; make it %n (one to a text, another number in a '
                            "text of its own) so that each language takes its plural form")


def check_desktop_files(desktop, metainfo, languages, problems):
    """The desktop entry and the metainfo speak every language of the catalogues."""
    entry = pathlib.Path(desktop).read_text(encoding="utf-8")
    groups = re.split(r"^\[(.+)\]$", entry, flags=re.M)[1:]
    for language in languages:
        for group, body in zip(groups[::2], groups[1::2]):
            keys = ["Name"] if group.startswith("Desktop Action") else ["GenericName", "Comment", "Keywords"]
            for key in keys:
                if not re.search(rf"^{key}\[{re.escape(language)}\]=.+$", body, flags=re.M):
                    problems.append(f"{language}: the desktop entry's [{group}] has no {key}[{language}]=")
    root = ET.parse(metainfo).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    english_paragraphs = [p for p in root.find("description").findall("p") if p.get(lang) is None]
    for language in languages:
        if not any(s.get(lang) == language for s in root.findall("summary")):
            problems.append(f"{language}: the metainfo has no <summary xml:lang=\"{language}\">")
        listed = root.find("languages")
        if listed is None or language not in {entry.text for entry in listed.findall("lang")}:
            problems.append(f"{language}: the metainfo's <languages> does not list it")
        paragraphs = [p for p in root.find("description").findall("p") if p.get(lang) == language]
        if len(paragraphs) != len(english_paragraphs):
            problems.append(f"{language}: the metainfo's description has {len(paragraphs)} paragraphs in the "
                            f"language, {len(english_paragraphs)} in English")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--forms", required=True)
    parser.add_argument("--desktop")
    parser.add_argument("--metainfo")
    parser.add_argument("i18n")
    args = parser.parse_args()
    i18n = pathlib.Path(args.i18n)
    progress_file = i18n / "in-progress.txt"
    in_progress = set()
    if progress_file.exists():
        in_progress = {line.strip() for line in progress_file.read_text().splitlines()
                       if line.strip() and not line.startswith("#")}
    problems = []
    files = sorted(i18n.glob("tickaro_*.ts"))
    if not files:
        problems.append(f"no tickaro_*.ts in {i18n}")
    pending = []
    for path in files:
        language = path.stem[len("tickaro_"):]
        check_file(path, language, language in in_progress, problems)
        check_in_step(args.lupdate, args.sources, args.forms, path, language, pending if in_progress else problems)
    if files:
        check_counted(files[0], problems)
    if args.desktop and args.metainfo:
        check_desktop_files(args.desktop, args.metainfo, [p.stem[len("tickaro_"):] for p in files], problems)
    for problem in problems:
        print(problem)
    for note in pending:
        print("pending: " + note)
    skipped = sorted(in_progress & {p.stem[len("tickaro_"):] for p in files})
    if skipped:
        print(f"in progress, held only to having no vanished entry: {' '.join(skipped)}")
    print(f"{len(files)} catalogues, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
