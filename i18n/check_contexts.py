#!/usr/bin/env python3
"""Every context the sources mark texts in (QV_TR, QV_TRN) is one the windows look texts up in
(EngineContexts in src/ui/Translation.cpp): a text of a context left out would stay English.
Usage: check_contexts.py SRC_FOLDER"""
import os
import re
import sys

MARK = re.compile(r'QV_TRN?\(\s*"(\w+)"')


def main(src):
    marked = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if name.endswith(('.cpp', '.h')) and name != 'Translatable.h':
                path = os.path.join(folder, name)
                with open(path, encoding='utf-8') as f:
                    for context in MARK.findall(f.read()):
                        marked.setdefault(context, path)
    with open(os.path.join(src, 'ui', 'Translation.cpp'), encoding='utf-8') as f:
        text = f.read()
    body = text[text.index('EngineContexts() {'):]
    body = body[:body.index('return contexts;')]
    known = set(re.findall(r'QStringLiteral\("(\w+)"\)', body))
    missing = sorted(set(marked) - known)
    for context in missing:
        print('context "%s" (marked in %s) is not among the windows\' contexts' % (
            context, marked[context]))
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
