#!/usr/bin/env python3
"""Lists the game texts quoted with their text ids in written notes, and writes them as a C++
table for the game text test.

Usage: quoted_texts.py OUTPUT.inc NOTES...

The notes write a text's bytes as \\xNN for the byte NN, "{|}~" for the format codes 0x7B..0x7E
and Latin-1 letters such as "£" for their single byte. The forms found:
  - an id followed by its words:              text 1112 "Off edge of map!"
  - words followed by their id:               "Park Open" (1698)
  - a range of ids and the list of its words:  texts 2051..2058 "March", "April", ...
  - a base id and numbered words:             text 1134 + mode: 0 "Normal Mode", 1 "..."
  - a base id and a table of numbered rows a few lines below it.
Some quotes hold only the words of a text whose arguments the sentence names around them (PARTIAL);
the test checks that those words stand in the text, and every other quote is the whole text.
"""
import re
import sys

# Below this, numbered words in the notes are track pieces, counts or indexes, not text ids.
LOWEST_ID = 700
TEXT_COUNT = 2953

ID_WORDS = re.compile(r'(?<![\w.x+])(\d{3,4}) \(?"((?:[^"\\]|\\.)*)"')
WORDS_ID = re.compile(r'"((?:[^"\\]|\\.)*)" \((?:texts? |tooltip )?(\d{3,4})(?:, (\d{3,4}))?\)')
RANGE = re.compile(r'texts? (\d{3,4}) ?(?:\.\.|-) ?(\d{3,4})')
BASE = re.compile(r'(?<![\w.])(\d{3,4}) \+ (?=[a-z(])')
WORDS = re.compile(r'"((?:[^"\\]|\\.)*)"')
PAIR_IDS = re.compile(r'"((?:[^"\\]|\\.)*)" and "((?:[^"\\]|\\.)*)" \(texts (\d{3,4}), (\d{3,4})\)')
# A parenthesised list of words, perhaps after a few words and a colon: (kind: "a", "b", "c")
LISTED = re.compile(r'^[^"(]*\((?:[^"():]*: )?((?:"[^"]*",? ?(?:or |and )?)+)')
# Or after a colon: min(value, 5): "a", "b"
LISTED_AFTER_COLON = re.compile(r'^[^"]*?: ((?:"[^"]*",? ?(?:or |and )?)+)')
NUMBERED = re.compile(r'(?<![\w.])(0x[0-9A-Fa-f]+|\d{1,2}) "((?:[^"\\]|\\.)*)"')
ROW = re.compile(r'^(?:\| |\s*- )(\d{1,2})(?: \|(?: [^|"]* \|)?|:) "((?:[^"\\]|\\.)*)"')

# Bases whose lists do not start at index 0 or whose words are pieces of one text.
LISTLESS_BASES = {1586, 2414, 2531, 1911}

# Quotes that are only the words of a longer text (its arguments or second line around them).
PARTIAL = {
    913, 1230, 1231, 1425, 1426, 1468, 1469, 1470, 1471, 1472, 1473, 1687, 1688, 1689, 1690,
    1706, 1748, 1749, 1750, 1753, 1754, 1937, 1938, 1947, 1992, 1993, 1994, 1996, 1997, 1998,
    1999, 2000, 2001, 2034, 2039, 2041, 2042, 2035, 2038, 2339, 2340, 2342, 2367, 2452, 2423,
    2453, 2454, 2462, 2493, 2793, 2794, 2799, 2836, 2837, 2849, 2850, 2871, 2872, 1440, 1441,
    2033, 1446, 2063, 2064, 826,
}
PARTIAL_RANGES = [(1515, 1585), (2456, 2461), (2858, 2864)]


def partial(text_id):
    return text_id in PARTIAL or any(a <= text_id <= b for a, b in PARTIAL_RANGES)


def found_quotes(lines):
    base = None
    base_age = 99
    for number, line in enumerate(lines, 1):
        base_age += 1
        for match in ID_WORDS.finditer(line):
            yield int(match.group(1)), match.group(2), number
        for match in WORDS_ID.finditer(line):
            if not match.group(3):  # two ids name two quotes: PAIR_IDS
                yield int(match.group(2)), match.group(1), number
        for match in RANGE.finditer(line):
            first, last = int(match.group(1)), int(match.group(2))
            words = WORDS.findall(line)
            if len(words) == last - first + 1:
                for offset, text in enumerate(words):
                    yield first + offset, text, number
            base, base_age = first, 0
        for match in PAIR_IDS.finditer(line):
            yield int(match.group(3)), match.group(1), number
            yield int(match.group(4)), match.group(2), number
        bases = list(BASE.finditer(line))
        for index, match in enumerate(bases):
            if int(match.group(1)) in LISTLESS_BASES:
                continue
            base, base_age = int(match.group(1)), 0
            end = bases[index + 1].start() if index + 1 < len(bases) else len(line)
            after = line[match.end():end]
            numbered = NUMBERED.findall(after)
            if numbered:
                for position, text in numbered:
                    yield base + int(position, 0), text, number
                continue
            listed = LISTED.search(after) or LISTED_AFTER_COLON.search(after)
            if listed:
                for position, text in enumerate(WORDS.findall(listed.group(1))):
                    yield base + position, text, number
        row = ROW.match(line)
        if row and base is not None and base_age <= 6:
            yield base + int(row.group(1)), row.group(2), number
            base_age = 0


def text_bytes(words):
    """The bytes of a quoted text in the game's character set."""
    words = words.replace('\\|', '|')
    result = bytearray()
    i = 0
    while i < len(words):
        if words.startswith('\\x', i):
            result.append(int(words[i + 2:i + 4], 16))
            i += 4
        elif words.startswith('\\n', i):
            result.append(0x05)
            i += 2
        else:
            result += words[i].encode('latin-1')
            i += 1
    return bytes(result)


def cpp_literal(data):
    out = '"'
    after_escape = False
    for byte in data:
        if 0x20 <= byte < 0x7F and chr(byte) not in '"\\':
            # A hex escape would swallow a following hex digit: start a new literal.
            if after_escape and chr(byte) in '0123456789abcdefABCDEF':
                out += '" "'
            out += chr(byte)
            after_escape = False
        else:
            out += f'\\x{byte:02X}'
            after_escape = True
    return out + '"'


def main():
    output, sources = sys.argv[1], sys.argv[2:]
    quotes = {}
    for path in sources:
        with open(path, encoding='utf-8') as source:
            for text_id, words, _ in found_quotes(source.read().split('\n')):
                if LOWEST_ID <= text_id < TEXT_COUNT and words:
                    quotes.setdefault(text_id, set()).add(text_bytes(words))
    with open(output, 'w', encoding='ascii') as out:
        out.write('// Written by tools/quoted_texts.py: the game texts quoted with their ids.\n')
        for text_id in sorted(quotes):
            # One id quoted twice: the shorter quote is words of the longer one.
            for data in sorted(quotes[text_id], key=len):
                whole = not partial(text_id) and data == max(quotes[text_id], key=len)
                kind = 'QuoteWhole' if whole else 'QuotePart'
                out.write(f'{{{text_id}, {cpp_literal(data)}, {kind}}},\n')


if __name__ == '__main__':
    main()
