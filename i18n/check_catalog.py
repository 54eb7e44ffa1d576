#!/usr/bin/env python3
"""Checks translated catalogs: every entry finished and filled, each translation with the
source's %1..%9 and, in a text with a count, %n; a menu's or button's access key (&) kept.
Prints each fault with its context and source; exit 1 when there is any."""
import re
import sys
import xml.etree.ElementTree as ET

ARGS = re.compile(r'%([1-9])')


def faults_of(path):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            where = '%s: %s "%s"' % (path, name, source)
            if translation is None or translation.get('type') in ('unfinished', 'vanished',
                                                                    'obsolete'):
                faults.append('%s: unfinished' % where)
                continue
            forms = [f.text or '' for f in translation.findall('numerusform')]
            if message.get('numerus') != 'yes':
                forms = [translation.text or '']
            if not forms or any(not f.strip() for f in forms):
                faults.append('%s: empty translation' % where)
                continue
            wanted = sorted(set(ARGS.findall(source)))
            for form in forms:
                if sorted(set(ARGS.findall(form))) != wanted:
                    faults.append('%s: "%s" has not the arguments %s' % (
                        where, form, ', '.join('%' + a for a in wanted) or 'none'))
            if '%n' in source and not any('%n' in f for f in forms):
                faults.append('%s: no form shows the count %%n' % where)
            if re.search(r'&[^&\s]', source.replace('&&', '')):
                for form in forms:
                    if not re.search(r'&[^&\s]', form.replace('&&', '')):
                        faults.append('%s: "%s" has no access key (&)' % (where, form))
    return faults


def main(paths):
    faults = [f for p in paths for f in faults_of(p)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
