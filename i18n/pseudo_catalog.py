#!/usr/bin/env python3
"""Writes a catalog in which every text is its English source between "‹" and "›" (each line of
it, so that texts of several lines keep their shape): a window that shows a text without the
marks shows one that never went through the catalog.
Usage: pseudo_catalog.py ENGLISH_TS OUTPUT_TS"""
import sys
import xml.etree.ElementTree as ET


def marked(text):
    return '\n'.join('‹%s›' % line if line.strip() else line for line in text.split('\n'))


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set('language', 'en')
    for message in root.iter('message'):
        text = message.findtext('source') or ''
        translation = message.find('translation')
        translation.attrib.pop('type', None)
        forms = translation.findall('numerusform')
        if forms:
            for form in forms:
                form.text = marked(text.replace('(s)', ''))
        else:
            translation.text = marked(text)
    tree.write(output, encoding='utf-8', xml_declaration=True)


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
