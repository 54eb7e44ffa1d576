#!/usr/bin/env python3
"""Fills the English catalog's plural forms from the source texts, as the game writes them in
English: "%n card(s)" is "%n card" for one and "%n cards" for more. Forms already filled stay."""
import re
import sys

MESSAGE = re.compile(
    r'(<message numerus="yes">\s*<source>(?P<source>[^<]*)</source>\s*)'
    r'<translation type="unfinished">\s*<numerusform></numerusform>\s*'
    r'<numerusform></numerusform>\s*</translation>', re.S)


def fill(match):
    source = match.group('source')
    one, many = source.replace('(s)', ''), source.replace('(s)', 's')
    indent = ' ' * 8
    return (match.group(1) + '<translation>\n' + indent + '    <numerusform>' + one +
            '</numerusform>\n' + indent + '    <numerusform>' + many + '</numerusform>\n' +
            indent + '</translation>')


def main(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    filled = MESSAGE.sub(fill, text)
    if filled != text:
        with open(path, 'w', encoding='utf-8') as f:
            f.write(filled)


if __name__ == '__main__':
    main(sys.argv[1])
