# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists a PE file's resources as pefile reads them: the format, then one line per resource,
"type name hex-bytes", where name is the upper-case name or "#" and the numeric id."""
import sys

import pefile


def main(path):
    pe = pefile.PE(path)
    magic = pe.OPTIONAL_HEADER.Magic
    lines = ["format " + {0x10B: "PE32", 0x20B: "PE32+"}.get(magic, hex(magic))]
    resources = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
    for type_entry in resources:
        for name_entry in type_entry.directory.entries:
            name = str(name_entry.name) if name_entry.name is not None else "#%d" % name_entry.id
            language = name_entry.directory.entries[0]
            data = pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
            lines.append("%d %s %s" % (type_entry.id, name, data.hex()))
    sys.stdout.buffer.write(("\n".join(lines) + "\n").encode("latin-1"))


if __name__ == "__main__":
    main(sys.argv[1])
