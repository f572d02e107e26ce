#!/usr/bin/env python3
"""Gives each enumeration constant of a widl-built type library the help string that the IDL
attaches to it as [custom(KELVARIN_HELP, "...")]: widl writes no help string there.

    typelib-help.py LIBRARY.idl IN.tlb OUT.tlb

The constants' records already hold a help-string slot (widl writes one for their custom data),
so the new texts are appended to the library's string table and every file offset behind that
table moves up by the same amount.
"""
import re
import struct
import sys

HEADER = 0x54
SEGMENTS = 15
STRING_SEGMENT = 8  # typeinfo, impinfo, impfiles, ref, guidhash, guid, namehash, name, string, ...
NAME_SEGMENT = 7
TKIND_ENUM = 0


def fail(message):
    sys.exit(f"typelib-help: {message}")


def constants_help(idl_path):
    text = open(idl_path, encoding="utf-8").read()
    return dict((name, help) for help, name in
                re.findall(r'\[custom\(KELVARIN_HELP, "([^"]*)"\)\]\s*(\w+)\s*=', text))


def main(idl_path, in_path, out_path):
    wanted = constants_help(idl_path)
    data = bytearray(open(in_path, "rb").read())
    i32 = lambda at: struct.unpack_from("<i", data, at)[0]
    if data[:4] != b"MSFT":
        fail(f"{in_path} is no MSFT type library")
    typeinfos = i32(0x20)
    directory = HEADER + (4 if i32(0x14) & 0x100 else 0) + 4 * typeinfos
    segment = lambda n: (i32(directory + 16 * n), i32(directory + 16 * n + 4))
    strings_at, strings_length = segment(STRING_SEGMENT)
    names_at, _ = segment(NAME_SEGMENT)
    strings_end = strings_at + strings_length

    # Existing strings are reused, as widl itself does.
    offsets = {}
    at = 0
    while at < strings_length:
        length = struct.unpack_from("<H", data, strings_at + at)[0]
        offsets[bytes(data[strings_at + at + 2:strings_at + at + 2 + length])] = at
        at += (2 + length + 3) & ~3
    appended = bytearray()

    def string_offset(text):
        raw = text.encode("latin-1")
        if raw not in offsets:
            offsets[raw] = strings_length + len(appended)
            entry = struct.pack("<H", len(raw)) + raw
            appended.extend(entry + b"W" * (-len(entry) % 4))
        return offsets[raw]

    typeinfo_at, _ = segment(0)
    documented = set()
    patches = []  # (file offset, string offset) of each help-string slot
    for t in range(typeinfos):
        base = typeinfo_at + i32(HEADER + (4 if i32(0x14) & 0x100 else 0) + 4 * t)
        if i32(base) & 0xF != TKIND_ENUM:
            continue
        records_at = i32(base + 4)
        variables = (i32(base + 0x18) >> 16) & 0xFFFF
        records_length = i32(records_at)
        arrays = records_at + 4 + records_length
        for v in range(variables):
            name_at = names_at + i32(arrays + 4 * (variables + v))
            name = bytes(data[name_at + 12:name_at + 12 + (i32(name_at + 8) & 0xFF)]).decode()
            record = records_at + 4 + i32(arrays + 4 * (2 * variables + v))
            if name not in wanted:
                continue
            if (i32(record) & 0xFFFF) < 0x1C:
                fail(f"the record of {name} has no help-string slot")
            patches.append((record + 0x18, string_offset(wanted[name])))
            documented.add(name)
    missing = sorted(set(wanted) - documented)
    if missing:
        fail("no enumeration constant named " + ", ".join(missing))

    # Every offset behind the string table moves up by what was appended to it.
    delta = len(appended)
    for n in range(SEGMENTS):
        at, length = segment(n)
        if n == STRING_SEGMENT:
            struct.pack_into("<i", data, directory + 16 * n + 4, length + delta)
        elif at >= strings_end:
            struct.pack_into("<i", data, directory + 16 * n, at + delta)
    for t in range(typeinfos):
        base = typeinfo_at + i32(HEADER + (4 if i32(0x14) & 0x100 else 0) + 4 * t)
        if i32(base + 4) >= strings_end:
            struct.pack_into("<i", data, base + 4, i32(base + 4) + delta)
    # Written at their places before the insertion moves them.
    for slot, offset in patches:
        struct.pack_into("<i", data, slot, offset)
    data[strings_end:strings_end] = appended
    open(out_path, "wb").write(data)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
